/*
 * Converts between an object's local placement and world space by walking up its parents. Only
 * local position, Euler angles and scale are stored, so world values are recomputed on each call
 * and moving a parent needs no update of its children. The world setters work backwards, removing
 * the parent's part before storing the local value.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace ravel {

void Transform::SetLocalEulerAngles(const Vec3& e) {
    localEuler_ = {WrapDegrees360(e.x), WrapDegrees360(e.y), WrapDegrees360(e.z)};
}

Mat4 Transform::parentMatrix() const {
    const Object* p = owner_->parent();
    return p ? p->transform().localToWorldMatrix() : Mat4::Identity();
}

// Each ancestor multiplies on the left, so with parent P and grandparent G the result is G * P *
// local, and the object's own matrix applies to a point first.
Mat4 Transform::localToWorldMatrix() const {
    Mat4 m = localMatrix();
    for (const Object* p = owner_->parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
}

void Transform::SetPosition(const Vec3& world) {
    if (!owner_->parent()) {
        localPosition_ = world;
        return;
    }
    localPosition_ = parentMatrix().Inverse().MultiplyPoint3x4(world);
}

// Composes rotations only, leaving scale out, so the transpose can serve as the inverse in
// SetRotation and InverseTransformDirection.
Mat4 Transform::rotation() const {
    Mat4 r = Mat4::RotationEuler(localEuler_);
    for (const Object* p = owner_->parent(); p; p = p->parent())
        r = Mat4::RotationEuler(p->transform().localEuler_) * r;
    return r;
}

Vec3 Transform::eulerAngles() const { return EulerFromRotation(rotation()); }

void Transform::SetEulerAngles(const Vec3& world) {
    if (!owner_->parent()) {
        SetLocalEulerAngles(world);
        return;
    }
    SetRotation(Mat4::RotationEuler(world));
}

void Transform::SetRotation(const Mat4& world) {
    const Object* p = owner_->parent();
    // local = inverse(parent rotation) * world; a rotation's inverse is its transpose.
    localEuler_ = EulerFromRotation(p ? p->transform().rotation().TransposedRotation() * world : world);
}

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
    return rotation().TransposedRotation().MultiplyVector(world);
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 forward = (target - position()).Normalized();
    // A target at the object's own position gives no direction, so the rotation is left as it was.
    if (forward.SqrLength() == 0) return;
    constexpr float kParallel = 1e-6f;
    Vec3 right = Vec3::Cross(worldUp, forward);
    // When worldUp is nearly parallel to forward the cross product vanishes and gives no usable
    // right axis. The object's own up is tried next, then the world's forward axis.
    if (right.SqrLength() < kParallel) right = Vec3::Cross(up(), forward);
    if (right.SqrLength() < kParallel) right = Vec3::Cross(Vec3::Forward(), forward);
    right = right.Normalized();
    SetRotation(Mat4::FromBasis(right, Vec3::Cross(forward, right), forward));
}

void Transform::Turn(const Mat4& turn, Space relativeTo) {
    // In its own axes the turn comes first (rightmost); in the world's, last.
    if (relativeTo == Space::Self) localEuler_ = EulerFromRotation(Mat4::RotationEuler(localEuler_) * turn);
    else SetRotation(turn * rotation());
}

void Transform::Rotate(const Vec3& eulerDelta, Space relativeTo) { Turn(Mat4::RotationEuler(eulerDelta), relativeTo); }

void Transform::Rotate(const Vec3& axis, float degrees, Space relativeTo) {
    Turn(Mat4::RotationAxisAngle(axis, degrees), relativeTo);
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Mat4 turn = Mat4::RotationAxisAngle(axis, degrees);
    // Swings the offset from the pivot: turning (3, 0, 0) by 180 degrees about the y axis through
    // (1, 0, 0) takes the offset from (2, 0, 0) to (-2, 0, 0), giving (-1, 0, 0). The Turn below
    // then rotates the object itself by the same amount.
    SetPosition(point + turn.MultiplyVector(position() - point));
    Turn(turn, Space::World);
}

}  // namespace ravel
