#pragma once
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace ravel {

class Object;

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
    Vec3 lossyScale() const { return localToWorldMatrix().GetScale(); }

    Vec3 TransformPoint(const Vec3& local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }
    Vec3 TransformDirection(const Vec3& local) const;  // rotation only, unit length kept
    Vec3 forward() const { return TransformDirection(Vec3::Forward()); }
    Vec3 up() const { return TransformDirection(Vec3::Up()); }
    Vec3 right() const { return TransformDirection(Vec3::Right()); }

    // Moves by a world-space offset.
    void Translate(const Vec3& worldOffset) { SetPosition(position() + worldOffset); }

private:
    friend class Object;
    friend class ObjectCopier;
    // World rotation as a pure rotation matrix.
    Mat4 worldRotation() const;

    Object* owner_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace ravel
