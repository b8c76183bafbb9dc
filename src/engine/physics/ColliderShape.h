#pragma once
#include <cmath>

#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace ravel {

struct Ray;

// A collider placed in the world: an oriented box or a sphere. Colliders build
// these from their object's world frame; the physics step keeps them for the
// step, a ray cast places each collider afresh.
struct ColliderShape {
    enum class Kind { Box, Sphere };

    // How two shapes meet. depth > 0: they overlap by that much along normal;
    // depth <= 0: they are apart by at least -depth (0: touching).
    struct Contact {
        float depth = 0;
        Vec3 normal{0, 1, 0};  // unit, from the first shape towards the second
        Vec3 point;            // the middle of the overlap (see ColliderShape.cpp)
    };

    // An object's world matrix split into what the shapes need: its translation,
    // its unit column axes and their lengths (the scale on each axis).
    struct Frame {
        Mat4 matrix;
        Vec3 axes[3];
        Vec3 scale;
        static Frame Of(const Mat4& m);
        Vec3 Place(const Vec3& local) const;  // matrix * local, as a point
    };

    Kind kind = Kind::Box;
    Vec3 centre;
    Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};  // box: unit (see Box)
    Vec3 half;                                                    // box: half extents along axes
    float radius = 0;                                             // sphere

    // A box of this local centre and size in the frame: it follows the frame's
    // rotation and each axis's scale. Its axes are the frame's columns, which a
    // parent's uneven scale over a turned child can skew; the box is then only
    // roughly placed.
    static ColliderShape Box(const Frame& f, const Vec3& centre, const Vec3& size);
    // A sphere of this local centre and radius in the frame, the radius scaled by
    // the largest scale axis.
    static ColliderShape Sphere(const Frame& f, const Vec3& centre, float radius);

    // World axis-aligned bounds.
    Vec3 Min() const { return centre - Extent(); }
    Vec3 Max() const { return centre + Extent(); }
    Vec3 Extent() const;

    void Translate(const Vec3& offset) { centre += offset; }

    // The point of the shape (surface or inside) nearest p.
    Vec3 ClosestPoint(const Vec3& p) const;

    // Once the shapes are known to be more than `enough` apart the answer is only
    // that: a depth below -enough, without a normal or point worth reading.
    // Without withPoint, two boxes' contact point is left unset (it costs a third of the work).
    static Contact Touch(const ColliderShape& a, const ColliderShape& b, float enough = INFINITY,
                         bool withPoint = true);
    // Where an overlap of a and b pushes, to turn what it pushes: between two
    // boxes the mean of the corners of each that lie within `slop` of the other
    // (a box flat on another pushes under its middle, a tilted one at its low
    // edge); c.point when no corner is inside, or with a sphere. Returns how many
    // corners it found: 3 or more is a face pressed on a face.
    static int CentreOfPressure(const ColliderShape& a, const ColliderShape& b, const Contact& c, float slop,
                                Vec3& centre);

    // Where the ray enters the shape, if it does. A ray starting inside misses.
    bool Raycast(const Ray& ray, float& distance, Vec3& normal) const;
};

}  // namespace ravel
