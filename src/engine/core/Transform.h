#pragma once
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace ravel {

class Object;

// The axes a rotation is given in: the object's own or the world's.
enum class Space { Self, World };

// Placement of a scene object relative to its parent. The hierarchy itself
// (parent, ordered children) lives on Object; this reads it for world values.
//
// Euler angles are degrees, applied z about Z, then x about X, then y about Y
// (fixed axes), and read back wrapped into 0..360.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *owner_; }

    const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
    const Vec3& localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(const Vec3& e);
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) { localScale_ = s; }

    Mat4 localMatrix() const { return Mat4::TRS(localPosition_, localEuler_, localScale_); }
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    // The parent's local-to-world matrix (identity at the root).
    Mat4 parentMatrix() const;

    Vec3 position() const { return localToWorldMatrix().GetTranslation(); }
    void SetPosition(const Vec3& world);
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& world);
    // World rotation as a pure rotation matrix (parents' scale left out).
    Mat4 rotation() const;
    void SetRotation(const Mat4& world);
    Vec3 lossyScale() const { return localToWorldMatrix().GetScale(); }

    Vec3 TransformPoint(const Vec3& local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }
    // Directions: rotation only, length kept.
    Vec3 TransformDirection(const Vec3& local) const { return rotation().MultiplyVector(local); }
    Vec3 InverseTransformDirection(const Vec3& world) const;
    // Vectors: rotation and scale, no translation.
    Vec3 TransformVector(const Vec3& local) const { return localToWorldMatrix().MultiplyVector(local); }
    Vec3 InverseTransformVector(const Vec3& world) const { return worldToLocalMatrix().MultiplyVector(world); }
    Vec3 forward() const { return TransformDirection(Vec3::Forward()); }
    Vec3 up() const { return TransformDirection(Vec3::Up()); }
    Vec3 right() const { return TransformDirection(Vec3::Right()); }

    // Moves by a world-space offset.
    void Translate(const Vec3& worldOffset) { SetPosition(position() + worldOffset); }
    // Turns so +z points at the world point and +y leans toward worldUp. Nothing
    // happens when the target is the object's own position; an up along the line
    // of sight falls back to the object's current up, then to world +z.
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3::Up());
    // Turns by Euler angles (degrees, the order of SetLocalEulerAngles) or by
    // degrees about an axis, given in the object's own axes or the world's.
    void Rotate(const Vec3& eulerDelta, Space relativeTo = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space relativeTo = Space::Self);
    // Turns position and rotation by degrees about a world axis through a world point.
    void RotateAround(const Vec3& worldPoint, const Vec3& worldAxis, float degrees);

private:
    friend class Object;
    friend class ObjectCopier;
    // Applies a rotation matrix in the object's or the world's axes.
    void Turn(const Mat4& turn, Space relativeTo);

    Object* owner_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace ravel
