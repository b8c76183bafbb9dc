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

Mat4 Transform::worldRotation() const {
    Mat4 r = Mat4::RotationEuler(localEuler_);
    for (const Object* p = owner_->parent(); p; p = p->parent())
        r = Mat4::RotationEuler(p->transform().localEuler_) * r;
    return r;
}

Vec3 Transform::eulerAngles() const { return EulerFromRotation(worldRotation()); }

void Transform::SetEulerAngles(const Vec3& world) {
    const Object* p = owner_->parent();
    if (!p) {
        SetLocalEulerAngles(world);
        return;
    }
    // local = inverse(parent rotation) * world; a rotation's inverse is its transpose.
    Mat4 parentRot = p->transform().worldRotation();
    Mat4 inv;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) inv.at(r, c) = parentRot.at(c, r);
    localEuler_ = EulerFromRotation(inv * Mat4::RotationEuler(world));
}

Vec3 Transform::TransformDirection(const Vec3& local) const { return worldRotation().MultiplyVector(local); }

}  // namespace ravel
