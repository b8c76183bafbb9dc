#pragma once
#include "engine/math/Vec3.h"

namespace ravel {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// A 4x4 matrix acting on column vectors, stored column-major (as OpenGL reads it).
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    static Mat4 Identity() { return {}; }
    static Mat4 Translation(const Vec3& t);
    static Mat4 Scaling(const Vec3& s);
    // Euler angles in degrees: z about Z, then x about X, then y about Y, about
    // fixed axes (R = Ry * Rx * Rz).
    static Mat4 RotationEuler(const Vec3& degrees);
    // A turn of degrees about axis (any length but zero), clockwise looking along
    // the axis in our left-handed space: +90 about Y turns +z into +x.
    static Mat4 RotationAxisAngle(const Vec3& axis, float degrees);
    // The rotation whose columns are right, up and forward (each unit length,
    // at right angles).
    static Mat4 FromBasis(const Vec3& right, const Vec3& up, const Vec3& forward);
    // Translation * Rotation * Scale.
    static Mat4 TRS(const Vec3& t, const Vec3& eulerDegrees, const Vec3& s);
    // OpenGL clip space from a right-handed view space looking down -z.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(const Vec4& v) const;
    bool operator==(const Mat4&) const = default;

    Vec3 MultiplyPoint(const Vec3& p) const;     // with perspective divide
    Vec3 MultiplyPoint3x4(const Vec3& p) const;  // affine: no divide
    Vec3 MultiplyVector(const Vec3& v) const;    // direction: no translation
    Mat4 Inverse() const;
    // The upper 3x3 transposed: the inverse of a pure rotation.
    Mat4 TransposedRotation() const;  // general inverse; a singular matrix gives identity

    Vec3 GetTranslation() const { return {m[12], m[13], m[14]}; }
    // Lengths of the three basis columns.
    Vec3 GetScale() const;
};

// Euler angles (degrees, each in 0..360) of a pure rotation matrix (upper 3x3),
// the inverse of Mat4::RotationEuler.
Vec3 EulerFromRotation(const Mat4& rotation);

// An angle in degrees wrapped into [0, 360).
float WrapDegrees360(float degrees);
// The shortest turn in degrees from one angle to the nearest of another and its
// multiples of 360, in (-180, 180]: exactly half a turn goes forward.
float DeltaAngle(float fromDegrees, float toDegrees);

}  // namespace ravel
