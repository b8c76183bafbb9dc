/*
 * Builds, combines and takes apart 4x4 matrices that act on column vectors, so in a product the
 * right-hand factor applies first. Storage is column by column, with the translation in m[12] to
 * m[14]. The builders write only the entries that differ from a default Mat4 and count on that
 * being the identity. RotationEuler and EulerFromRotation are a pair: the second reads angles from
 * the exact entries the first writes, so a change to the rotation order must be made in both.
 */
#include "engine/math/Mat4.h"

#include <cmath>
#include <numbers>

namespace ravel {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
}  // namespace

Mat4 Mat4::Translation(const Vec3& t) {
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::Scaling(const Vec3& s) {
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

// For y = 90 alone, sy is 1 and cy is 0, so the third column becomes (1, 0, 0): +z turns to +x.
Mat4 Mat4::RotationEuler(const Vec3& d) {
    const float x = d.x * kDegToRad, y = d.y * kDegToRad, z = d.z * kDegToRad;
    const float cx = std::cos(x), sx = std::sin(x);
    const float cy = std::cos(y), sy = std::sin(y);
    const float cz = std::cos(z), sz = std::sin(z);
    Mat4 r;
    // Ry * Rx * Rz written out.
    r.at(0, 0) = cy * cz + sy * sx * sz;
    r.at(0, 1) = -cy * sz + sy * sx * cz;
    r.at(0, 2) = sy * cx;
    r.at(1, 0) = cx * sz;
    r.at(1, 1) = cx * cz;
    r.at(1, 2) = -sx;
    r.at(2, 0) = -sy * cz + cy * sx * sz;
    r.at(2, 1) = sy * sz + cy * sx * cz;
    r.at(2, 2) = cy * cx;
    return r;
}

Mat4 Mat4::RotationAxisAngle(const Vec3& axis, float degrees) {
    // The formula holds only for a unit axis. For 90 degrees about +z, c is 0 and s and t are 1,
    // so the first column is (0, 1, 0): +x turns to +y.
    const Vec3 k = axis.Normalized();
    const float a = degrees * kDegToRad;
    const float c = std::cos(a), s = std::sin(a), t = 1 - c;
    Mat4 r;
    // Rodrigues: c I + s [k]x + (1 - c) k k^T.
    r.at(0, 0) = c + t * k.x * k.x;
    r.at(0, 1) = t * k.x * k.y - s * k.z;
    r.at(0, 2) = t * k.x * k.z + s * k.y;
    r.at(1, 0) = t * k.y * k.x + s * k.z;
    r.at(1, 1) = c + t * k.y * k.y;
    r.at(1, 2) = t * k.y * k.z - s * k.x;
    r.at(2, 0) = t * k.z * k.x - s * k.y;
    r.at(2, 1) = t * k.z * k.y + s * k.x;
    r.at(2, 2) = c + t * k.z * k.z;
    return r;
}

// The three vectors become the columns, the images of +x, +y and +z. They are not checked: the
// result is a pure rotation only if they are unit length and perpendicular.
Mat4 Mat4::FromBasis(const Vec3& right, const Vec3& up, const Vec3& forward) {
    Mat4 r;
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) = right[row];
        r.at(row, 1) = up[row];
        r.at(row, 2) = forward[row];
    }
    return r;
}

Mat4 Mat4::TRS(const Vec3& t, const Vec3& e, const Vec3& s) {
    Mat4 r = RotationEuler(e);
    // Scaling the columns equals multiplying by a scale matrix on the right, so a point is scaled
    // first, then rotated, then moved.
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) *= s.x;
        r.at(row, 1) *= s.y;
        r.at(row, 2) *= s.z;
    }
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

// Takes the full vertical angle in degrees and looks down -z: m[11] puts -z into w. Depth runs
// from -1 at n to 1 at f; with n = 1 and f = 3, z = -3 gives 6 - 3 = 3 over w = 3, which is 1. n
// and f must differ, and aspect must not be 0.
Mat4 Mat4::Perspective(float fovY, float aspect, float n, float f) {
    const float t = 1.0f / std::tan(fovY * kDegToRad * 0.5f);
    Mat4 r;
    r.m[0] = t / aspect;
    r.m[5] = t;
    r.m[10] = -(f + n) / (f - n);
    r.m[11] = -1;
    r.m[14] = -2 * f * n / (f - n);
    r.m[15] = 0;
    return r;
}

// Maps each range onto -1..1 and leaves w at 1. With l = 0 and rt = 800, m[0] is 0.0025 and m[12]
// is -1, so x = 800 lands on 1. The two ends of a range must differ.
Mat4 Mat4::Orthographic(float l, float rt, float b, float t, float n, float f) {
    Mat4 r;
    r.m[0] = 2 / (rt - l);
    r.m[5] = 2 / (t - b);
    r.m[10] = -2 / (f - n);
    r.m[12] = -(rt + l) / (rt - l);
    r.m[13] = -(t + b) / (t - b);
    r.m[14] = -(f + n) / (f - n);
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
            r.at(row, c) = s;
        }
    return r;
}

Vec4 Mat4::operator*(const Vec4& v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
            at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}

Vec3 Mat4::MultiplyPoint(const Vec3& p) const {
    Vec4 r = *this * Vec4{p.x, p.y, p.z, 1};
    // A point with w near 0 has no finite image, so it comes back undivided.
    if (std::fabs(r.w) < 1e-20f) return {r.x, r.y, r.z};
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

// Ignores the bottom row, so it matches MultiplyPoint only when that row is 0, 0, 0, 1, as in
// products of TRS matrices but not in a perspective matrix.
Vec3 Mat4::MultiplyPoint3x4(const Vec3& p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::MultiplyVector(const Vec3& v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

// The scale is read as the lengths of the first three columns, so signs are lost: a scale of -2
// reads back as 2.
Vec3 Mat4::GetScale() const {
    return {Vec3{m[0], m[1], m[2]}.Length(), Vec3{m[4], m[5], m[6]}.Length(), Vec3{m[8], m[9], m[10]}.Length()};
}

Mat4 Mat4::Inverse() const {
    // Cofactor expansion, in doubles for accuracy.
    double a[16], inv[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Reuses the cofactors already worked out above. For a TRS matrix the determinant is the
    // product of the three scales, so a scale of 0 on one axis ends in the identity below instead
    // of a division by zero.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    if (std::fabs(det) < 1e-30) return Identity();
    Mat4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(inv[i] / det);
    return r;
}

// The transpose is the inverse only for a pure rotation; translation is dropped and scale is not
// undone.
Mat4 Mat4::TransposedRotation() const {
    Mat4 r;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) r.at(row, col) = at(col, row);
    return r;
}

float WrapDegrees360(float d) {
    float r = std::fmod(d, 360.0f);
    // fmod keeps the sign, so -90 becomes 270. A tiny negative such as -0.000001 rounds to exactly
    // 360 after the addition, and the next line turns that into 0.
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

// Gives the shorter way round, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is
// 340 - 360 = -20.
float DeltaAngle(float from, float to) {
    const float d = WrapDegrees360(to - from);
    return d > 180.0f ? d - 360.0f : d;
}

Vec3 EulerFromRotation(const Mat4& r) {
    // See RotationEuler: m12 = -sin x, m02/m22 give y, m10/m11 give z.
    float sx = -r.at(1, 2);
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    float x = std::asin(sx);
    float y, z;
    // x comes out within -90..90 before wrapping. Close to either end cos x nears 0 and so do all
    // four entries used here, leaving atan2 with little but rounding noise.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(r.at(0, 2), r.at(2, 2));
        z = std::atan2(r.at(1, 0), r.at(1, 1));
    } else {
        // Gimbal lock: z folds into y.
        y = std::atan2(-r.at(2, 0), r.at(0, 0));
        // Only one combined turn can be recovered here: y holds y - z at x = 90 and y + z at x =
        // -90. Angles (90, 50, 20) come back as (90, 30, 0), which is the same rotation.
        z = 0;
    }
    return {WrapDegrees360(x * kRadToDeg), WrapDegrees360(y * kRadToDeg), WrapDegrees360(z * kRadToDeg)};
}

}  // namespace ravel
