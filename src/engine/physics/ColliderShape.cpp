#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mat4.h"
#include "engine/physics/Ray.h"

namespace ravel {

namespace {

constexpr float kTiny = 1e-12f;

// The shape's extent along the unit axis l: it covers [c·l - r, c·l + r].
struct Interval {
    float mid;
    float radius;
};

Interval Project(const ColliderShape& s, const Vec3& l) {
    float r = s.radius;
    if (s.kind == ColliderShape::Kind::Box) {
        r = 0;
        for (int k = 0; k < 3; ++k) r += s.half[k] * std::fabs(Vec3::Dot(s.axes[k], l));
    }
    return {Vec3::Dot(s.centre, l), r};
}

// The middle of the overlap of the two shapes' extents along l (of the gap
// between them if they are apart).
float OverlapMiddle(const ColliderShape& a, const ColliderShape& b, const Vec3& l) {
    const Interval ia = Project(a, l), ib = Project(b, l);
    const float lo = std::max(ia.mid - ia.radius, ib.mid - ib.radius);
    const float hi = std::min(ia.mid + ia.radius, ib.mid + ib.radius);
    return (lo + hi) * 0.5f;
}

// Separating axes between two oriented boxes: the six face normals, then the
// nine edge-pair cross products, all measured through r[i][j] = a.axes[i] · b.axes[j].
// The axis of least overlap gives the normal; a face normal is preferred unless an
// edge axis is clearly better, which keeps face contacts (a box standing on the
// ground) from picking a skewed edge axis. Stops at the first axis that shows
// them more than `enough` apart.
ColliderShape::Contact BoxBox(const ColliderShape& a, const ColliderShape& b, float enough, bool withPoint) {
    float r[3][3], absR[3][3], t[3];
    const Vec3 d = b.centre - a.centre;
    for (int i = 0; i < 3; ++i) {
        t[i] = Vec3::Dot(d, a.axes[i]);
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vec3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]);
        }
    }
    ColliderShape::Contact c;
    float bestFace = INFINITY;
    int face = 0;  // 0..2: a's axes, 3..5: b's
    for (int i = 0; i < 3; ++i) {
        const float rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        const float o = a.half[i] + rb - std::fabs(t[i]);
        if (o < bestFace) {
            bestFace = o;
            face = i;
        }
        if (o < -enough) {
            c.depth = o;
            return c;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
        const float o = ra + b.half[j] - std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]);
        if (o < bestFace) {
            bestFace = o;
            face = 3 + j;
        }
        if (o < -enough) {
            c.depth = o;
            return c;
        }
    }
    float bestEdge = INFINITY;
    int edgeA = -1, edgeB = -1;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            // |a_i x b_j| = sin of their angle; parallel edges are covered by the faces.
            const float len = std::sqrt(std::max(0.0f, 1 - r[i][j] * r[i][j]));
            if (len < 1e-5f) continue;
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
            const float rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            const float o = (ra + rb - std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j])) / len;
            if (o < bestEdge) {
                bestEdge = o;
                edgeA = i;
                edgeB = j;
            }
            if (o < -enough) {
                c.depth = o;
                return c;
            }
        }
    }

    Vec3 t1, t2;
    if (edgeA >= 0 && bestEdge < bestFace - (0.05f * std::fabs(bestFace) + 1e-4f)) {
        c.depth = bestEdge;
        c.normal = Vec3::Cross(a.axes[edgeA], b.axes[edgeB]).Normalized();
        t1 = a.axes[edgeA];
        t2 = Vec3::Cross(c.normal, t1);
    } else {
        c.depth = bestFace;
        const Vec3* axes = face < 3 ? a.axes : b.axes;
        const int k = face % 3;
        c.normal = axes[k];
        t1 = axes[(k + 1) % 3];
        t2 = axes[(k + 2) % 3];
    }
    if (Vec3::Dot(c.normal, d) < 0) c.normal = -c.normal;
    if (!withPoint) return c;
    // The centre of the overlap in the frame of the normal and two tangents: for
    // boxes meeting face to face along their axes, the centre of the box where
    // they intersect.
    c.point = c.normal * OverlapMiddle(a, b, c.normal) + t1 * OverlapMiddle(a, b, t1) + t2 * OverlapMiddle(a, b, t2);
    return c;
}

ColliderShape::Contact BoxSphere(const ColliderShape& box, const ColliderShape& s) {
    const Vec3 d = s.centre - box.centre;
    float local[3];
    bool inside = true;
    for (int k = 0; k < 3; ++k) {
        local[k] = Vec3::Dot(d, box.axes[k]);
        if (std::fabs(local[k]) > box.half[k]) inside = false;
    }
    ColliderShape::Contact c;
    Vec3 surface;  // the point of the box's surface the sphere is pushed out from
    if (!inside) {
        surface = box.centre;
        for (int k = 0; k < 3; ++k) surface += box.axes[k] * std::clamp(local[k], -box.half[k], box.half[k]);
        const Vec3 out = s.centre - surface;
        const float dist = out.Length();
        c.normal = dist > kTiny ? out / dist : box.axes[1];
        c.depth = s.radius - dist;
    } else {
        // Centre inside the box: out through the nearest face.
        int k = 0;
        for (int i = 1; i < 3; ++i)
            if (box.half[i] - std::fabs(local[i]) < box.half[k] - std::fabs(local[k])) k = i;
        const float toFace = box.half[k] - std::fabs(local[k]);
        c.normal = local[k] < 0 ? -box.axes[k] : box.axes[k];
        c.depth = s.radius + toFace;
        surface = s.centre + c.normal * toFace;
    }
    // Halfway between the box's surface and the sphere's deepest point.
    c.point = (surface + s.centre - c.normal * s.radius) * 0.5f;
    return c;
}

ColliderShape::Contact SphereSphere(const ColliderShape& a, const ColliderShape& b) {
    const Vec3 d = b.centre - a.centre;
    const float dist = d.Length();
    ColliderShape::Contact c;
    c.normal = dist > kTiny ? d / dist : Vec3::Up();
    c.depth = a.radius + b.radius - dist;
    c.point = a.centre + c.normal * (a.radius - c.depth * 0.5f);
    return c;
}

}  // namespace

ColliderShape::Frame ColliderShape::Frame::Of(const Mat4& m) {
    Frame f;
    f.matrix = m;
    for (int k = 0; k < 3; ++k) {
        const Vec3 column{m.at(0, k), m.at(1, k), m.at(2, k)};
        const float len = column.Length();
        f.axes[k] = len > kTiny ? column / len : (k == 0 ? Vec3::Right() : k == 1 ? Vec3::Up() : Vec3::Forward());
        f.scale[k] = len;
    }
    return f;
}

Vec3 ColliderShape::Frame::Place(const Vec3& p) const {
    const float* m = matrix.m;
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

ColliderShape ColliderShape::Box(const Frame& f, const Vec3& localCentre, const Vec3& size) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.centre = f.Place(localCentre);
    for (int k = 0; k < 3; ++k) {
        s.axes[k] = f.axes[k];
        s.half[k] = f.scale[k] * std::fabs(size[k]) * 0.5f;
    }
    return s;
}

ColliderShape ColliderShape::Sphere(const Frame& f, const Vec3& localCentre, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.centre = f.Place(localCentre);
    s.radius = std::fabs(radius) * std::max({f.scale.x, f.scale.y, f.scale.z});
    return s;
}

Vec3 ColliderShape::Extent() const {
    if (kind == Kind::Sphere) return {radius, radius, radius};
    Vec3 e;
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) e[j] += std::fabs(axes[k][j]) * half[k];
    return e;
}

ColliderShape::Contact ColliderShape::Touch(const ColliderShape& a, const ColliderShape& b, float enough,
                                            bool withPoint) {
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b, enough, withPoint);
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return SphereSphere(a, b);
    if (a.kind == Kind::Box) return BoxSphere(a, b);
    Contact c = BoxSphere(b, a);
    c.normal = -c.normal;
    return c;
}

Vec3 ColliderShape::ClosestPoint(const Vec3& p) const {
    const Vec3 d = p - centre;
    if (kind == Kind::Sphere) {
        const float dist = d.Length();
        return dist <= radius ? p : centre + d * (radius / dist);
    }
    Vec3 q = centre;
    for (int k = 0; k < 3; ++k) q += axes[k] * std::clamp(Vec3::Dot(d, axes[k]), -half[k], half[k]);
    return q;
}

namespace {

// Adds up the corners of box that lie within slop of other (a box), towards
// which the contact's normal points. The corners are worked out in other's axes:
// d, the box's centre there, plus or minus each half axis's reach there
// (reach[i][k]: box's half axis i along other's axis k). Only the half of the
// corners facing other are tried: along the box axis nearest the normal, the
// sign that points at it.
void CornersInside(const ColliderShape& box, const ColliderShape& other, const float d[3], const float reach[3][3],
                   const Vec3& towards, float slop, Vec3& sum, int& count) {
    const float radius = box.half.Length();
    float limit[3];
    for (int k = 0; k < 3; ++k) {
        limit[k] = other.half[k] + slop;
        if (std::fabs(d[k]) > limit[k] + radius) return;  // no corner can be inside
    }
    int facing = 0;
    float best = -1, facingSign = 1;
    for (int i = 0; i < 3; ++i) {
        const float f = Vec3::Dot(box.axes[i], towards);
        if (std::fabs(f) > best) {
            best = std::fabs(f);
            facing = i;
            facingSign = f >= 0 ? 1.0f : -1.0f;
        }
    }
    const int u = (facing + 1) % 3, v = (facing + 2) % 3;
    int found = 0;
    float signU = 0, signV = 0;  // the sums of the found corners' signs on axes u and v
    for (int c = 0; c < 4; ++c) {
        const float su = c & 1 ? 1.0f : -1.0f, sv = c & 2 ? 1.0f : -1.0f;
        bool inside = true;
        for (int k = 0; k < 3 && inside; ++k)
            inside = std::fabs(d[k] + facingSign * reach[facing][k] + su * reach[u][k] + sv * reach[v][k]) <= limit[k];
        if (!inside) continue;
        ++found;
        signU += su;
        signV += sv;
    }
    if (!found) return;
    const float n = static_cast<float>(found);
    sum += box.centre * n + box.axes[facing] * (box.half[facing] * facingSign * n) +
           box.axes[u] * (box.half[u] * signU) + box.axes[v] * (box.half[v] * signV);
    count += found;
}

}  // namespace

int ColliderShape::CentreOfPressure(const ColliderShape& a, const ColliderShape& b, const Contact& c, float slop,
                                    Vec3& centre) {
    centre = c.point;
    if (a.kind != Kind::Box || b.kind != Kind::Box) return 0;
    // r[i][k] = a.axes[i] . b.axes[k], shared by both ways round.
    float r[3][3], inB[3], inA[3], reachAInB[3][3], reachBInA[3][3];
    const Vec3 d = a.centre - b.centre;
    for (int i = 0; i < 3; ++i) {
        inB[i] = Vec3::Dot(d, b.axes[i]);
        inA[i] = -Vec3::Dot(d, a.axes[i]);
        for (int k = 0; k < 3; ++k) r[i][k] = Vec3::Dot(a.axes[i], b.axes[k]);
    }
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) {
            reachAInB[i][k] = a.half[i] * r[i][k];
            reachBInA[k][i] = b.half[k] * r[i][k];
        }
    Vec3 sum;
    int count = 0;
    CornersInside(a, b, inB, reachAInB, c.normal, slop, sum, count);
    CornersInside(b, a, inA, reachBInA, -c.normal, slop, sum, count);
    if (count) centre = sum / static_cast<float>(count);
    return count;
}

bool ColliderShape::Raycast(const Ray& ray, float& distance, Vec3& normal) const {
    if (kind == Kind::Sphere) {
        const Vec3 oc = ray.origin - centre;
        const float b = Vec3::Dot(oc, ray.direction);
        const float c = oc.SqrLength() - radius * radius;
        if (c < 0) return false;  // starts inside
        const float disc = b * b - c;
        if (b > 0 || disc < 0) return false;
        distance = -b - std::sqrt(disc);
        const Vec3 p = ray.origin + ray.direction * distance;
        normal = radius > kTiny ? (p - centre) / radius : -ray.direction;
        return true;
    }
    // A ray passing outside the box's bounding sphere misses it: the quick test
    // that rejects most boxes.
    const Vec3 oc = ray.origin - centre;
    const float along = Vec3::Dot(oc, ray.direction);
    const float bound = half.SqrLength();
    const float fromCentre = oc.SqrLength();
    if (fromCentre > bound && (along > 0 || fromCentre - along * along > bound)) return false;
    // Slabs in the box's own axes.
    float tEnter = -INFINITY, tExit = INFINITY;
    Vec3 enterNormal;
    for (int k = 0; k < 3; ++k) {
        const float o = Vec3::Dot(oc, axes[k]);
        const float d = Vec3::Dot(ray.direction, axes[k]);
        if (std::fabs(d) < kTiny) {
            if (std::fabs(o) > half[k]) return false;
            continue;
        }
        float tNear = (-half[k] - o) / d, tFar = (half[k] - o) / d;
        Vec3 n = -axes[k];
        if (tNear > tFar) {
            std::swap(tNear, tFar);
            n = axes[k];
        }
        if (tNear > tEnter) {
            tEnter = tNear;
            enterNormal = n;
        }
        tExit = std::min(tExit, tFar);
        if (tEnter > tExit) return false;
    }
    if (!(tEnter >= 0)) return false;  // starts inside, or the box is behind
    distance = tEnter;
    normal = enterNormal;
    return true;
}

}  // namespace ravel
