/*
 * Generates shapes by appending vertices and indices to a fresh Mesh, then passes it through
 * Finish so its bounds match the arrays. The shape functions write through Writer, which settles
 * the winding of each triangle from an outward direction, so they need not list corners in a fixed
 * order. Extrude also uses Triangulate to fill its caps. Merge bypasses Writer: it copies finished
 * meshes through their matrices and corrects the winding from the matrix's determinant instead.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ravel {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Appends vertices and triangles, turning each triangle to face its outward side.
struct Writer {
    // Held by reference: the mesh must outlive the writer, and is moved out only once the writing
    // is done.
    Mesh& mesh;

    uint32_t Vertex(const Vec3& p, const Vec3& n, Vec2 uv) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(n);
        mesh.uvs.push_back(uv);
        return static_cast<uint32_t>(mesh.positions.size() - 1);
    }
    // The cross product gives the side the triangle faces under the clockwise rule; if that is
    // against outward, swapping b and c turns it over. For Plane's first triangle the edges are
    // (0, 0, 2z) and (2x, 0, 2z), whose cross product (0, 4xz, 0) points up, so the order stays.
    // outward need not be unit length, as only the sign counts.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
        const Vec3& pa = mesh.positions[a];
        const Vec3 face = Vec3::Cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
        if (Vec3::Dot(face, outward) < 0) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    // a, b, c, d around the quad's edge, in either direction.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const Vec3& outward) {
        // Both halves share the diagonal a-c, so the corners must follow the edge; a crossed order
        // would overlap the halves.
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    // A flat quad of four new vertices.
    void FlatQuad(const Vec3 (&p)[4], const Vec3& normal) {
        const Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        uint32_t i[4];
        for (int k = 0; k < 4; ++k) i[k] = Vertex(p[k], normal, uv[k]);
        Quad(i[0], i[1], i[2], i[3], normal);
    }
};

Mesh Finish(Mesh m) {
    m.MarkChanged();
    return m;
}

// Positive when b lies counter-clockwise of a, zero when they are parallel.
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Strictly inside a counter-clockwise triangle.
    return Cross2(b - a, p - a) > 0 && Cross2(c - b, p - b) > 0 && Cross2(a - c, p - c) > 0;
}

// Ear clipping of a simple polygon: triangles as index triples into it.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& poly) {
    const size_t n = poly.size();
    float area2 = 0;
    // Shoelace sum: twice the signed area, positive for counter-clockwise. The unit square (0,0),
    // (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2.
    for (size_t i = 0; i < n; ++i) area2 += Cross2(poly[i], poly[(i + 1) % n]);
    std::vector<uint32_t> left(n);
    // Only the visiting order is reversed; the values still index poly as given, so callers can
    // use the result with their own vertex order.
    for (size_t i = 0; i < n; ++i) left[i] = static_cast<uint32_t>(area2 >= 0 ? i : n - 1 - i);  // counter-clockwise

    std::vector<uint32_t> out;
    while (left.size() > 3) {
        const size_t m = left.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            // Adding m before subtracting keeps the unsigned index from wrapping below zero when i
            // is 0.
            const uint32_t ia = left[(i + m - 1) % m], ib = left[i], ic = left[(i + 1) % m];
            const Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            if (Cross2(b - a, c - b) <= 0) continue;  // reflex or straight: not an ear
            bool empty = true;
            // An ear may be cut only if no other remaining corner lies in it, or the cut would
            // cross the outline.
            for (uint32_t j : left)
                if (j != ia && j != ib && j != ic && InsideTriangle(poly[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            // Drops the ear's tip b; its neighbours become adjacent. The loop then ends through
            // clipped, since m and i no longer fit the shorter list.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // degenerate (all straight, or self-touching): fan out the rest
    }
    // Normally three corners remain and make one triangle, so n corners give n - 2 in all. With
    // four left after a break it gives (0, 1, 2) and (0, 2, 3). Fewer than three give none.
    for (size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
    return out;
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

Mesh MeshBuilder::Box(const Vec3& size) {
    struct Face {
        Vec3 n, u, v;
    };
    // For each face: its normal, then the two in-plane axes along which the uvs run.
    static constexpr Face kFaces[6] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    const Vec3 half = size * 0.5f;
    Mesh m;
    Writer w{m};
    for (const Face& f : kFaces) {
        // The scaled normal is the face's centre, and u and v reach from there to its edges. For
        // size (2, 4, 6) the +x face has c = (1, 0, 0), u = (0, 0, 3), v = (0, 2, 0), so its first
        // corner is (1, -2, -3).
        const Vec3 c = Vec3::Scale(f.n, half), u = Vec3::Scale(f.u, half), v = Vec3::Scale(f.v, half);
        w.FlatQuad({c - u - v, c - u + v, c + u + v, c + u - v}, f.n);
    }
    return Finish(std::move(m));
}

Mesh MeshBuilder::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    Mesh m;
    Writer w{m};
    // Sides: a seam column repeated at the end so the uvs wrap.
    for (int i = 0; i <= segments; ++i) {
        const float t = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 n{std::cos(t), 0, std::sin(t)};
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        // Bottom then top for each column: the side loop below relies on column i starting at
        // vertex 2i.
        w.Vertex({n.x * radius, -h, n.z * radius}, n, {u, 0});
        w.Vertex({n.x * radius, h, n.z * radius}, n, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t b0 = static_cast<uint32_t>(2 * i), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        // Points out from the middle of the strip. With at least three segments the two normals
        // are never opposite, so their sum does not cancel.
        const Vec3 out = (m.normals[b0] + m.normals[b1]).Normalized();
        w.Quad(b0, t0, t1, b1, out);
    }
    // The caps get vertices of their own because their normals point along y, not outwards like
    // those of the sides.
    for (float y : {-h, h}) {
        const Vec3 n{0, y < 0 ? -1.0f : 1.0f, 0};
        const uint32_t centre = w.Vertex({0, y, 0}, n, {0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const float t = kTau * static_cast<float>(i) / static_cast<float>(segments);
            w.Vertex({std::cos(t) * radius, y, std::sin(t) * radius}, n,
                     {0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
        }
        // The cap ring has no repeated seam vertex, so the modulo closes it: with 12 segments the
        // last triangle uses centre + 12 and centre + 1.
        for (int i = 0; i < segments; ++i)
            w.Triangle(centre, centre + 1 + static_cast<uint32_t>(i),
                       centre + 1 + static_cast<uint32_t>((i + 1) % segments), n);
    }
    return Finish(std::move(m));
}

Mesh MeshBuilder::Sphere(float radius, int rings, int segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    Mesh m;
    Writer w{m};
    for (int r = 0; r <= rings; ++r) {
        const float phi = std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
        // Exact poles, so the top and bottom rows meet in one point.
        const float ringRadius = (r == 0 || r == rings) ? 0.0f : std::sin(phi);
        const float y = r == 0 ? 1.0f : (r == rings ? -1.0f : std::cos(phi));
        for (int s = 0; s <= segments; ++s) {
            const float t = kTau * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 n{ringRadius * std::cos(t), y, ringRadius * std::sin(t)};
            w.Vertex(n * radius, n,
                     {static_cast<float>(s) / static_cast<float>(segments),
                      1.0f - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    // Each row holds segments + 1 vertices because the seam is repeated; with 12 segments, row 2
    // column 3 is 2 * 13 + 3 = 29.
    const auto at = [segments](int r, int s) { return static_cast<uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            // The sphere is centred on the origin, so the sum of the corners already points
            // outwards.
            const Vec3 out = (m.positions[a] + m.positions[b] + m.positions[c] + m.positions[d]).Normalized();
            // In the top row a and b are both the pole, and in the bottom row c and d are, so one
            // triangle of the quad would have no area and is left out.
            if (r == 0) w.Triangle(a, c, d, out);
            else if (r == rings - 1) w.Triangle(a, b, d, out);
            else w.Quad(a, b, c, d, out);
        }
    }
    return Finish(std::move(m));
}

Mesh MeshBuilder::Plane(float width, float depth) {
    const float x = width * 0.5f, z = depth * 0.5f;
    Mesh m;
    Writer w{m};
    w.FlatQuad({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, Vec3::Up());
    return Finish(std::move(m));
}

Mesh MeshBuilder::Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    const Vec3 apex{0, h, 0};
    const auto ring = [&](int i) {
        const float t = kTau * static_cast<float>(i) / static_cast<float>(segments);
        return Vec3{std::cos(t) * radius, -h, std::sin(t) * radius};
    };
    Mesh m;
    Writer w{m};
    for (int i = 0; i < segments; ++i) {
        const Vec3 p0 = ring(i), p1 = ring(i + 1);
        // The angle halfway along the segment gives an outward direction to check the face normal
        // against.
        const float mid = kTau * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        const Vec3 radial{std::cos(mid), 0, std::sin(mid)};
        Vec3 n = Vec3::Cross(p1 - p0, apex - p0).Normalized();
        if (Vec3::Dot(n, radial) < 0) n = -n;
        // The apex is added again for each face, as each needs its own normal there to look flat.
        const uint32_t a = w.Vertex(p0, n, {0, 0}), b = w.Vertex(p1, n, {1, 0}), c = w.Vertex(apex, n, {0.5f, 1});
        w.Triangle(a, b, c, n);
    }
    const Vec3 down{0, -1, 0};
    const uint32_t centre = w.Vertex({0, -h, 0}, down, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        const Vec3 p = ring(i);
        // Dividing by radius maps the ring to the uv circle around (0.5, 0.5), so radius must not
        // be zero.
        w.Vertex(p, down, {0.5f + 0.5f * p.x / radius, 0.5f + 0.5f * p.z / radius});
    }
    for (int i = 0; i < segments; ++i)
        w.Triangle(centre, centre + 1 + static_cast<uint32_t>(i),
                   centre + 1 + static_cast<uint32_t>((i + 1) % segments), down);
    return Finish(std::move(m));
}

Mesh MeshBuilder::Extrude(const std::vector<Vec2>& polygon, float depth) {
    Mesh m;
    const size_t n = polygon.size();
    if (n < 3) return Finish(std::move(m));
    Writer w{m};
    const float z = depth * 0.5f;

    Vec2 lo = polygon[0], hi = polygon[0];
    float area2 = 0;
    for (size_t i = 0; i < n; ++i) {
        lo = {std::min(lo.x, polygon[i].x), std::min(lo.y, polygon[i].y)};
        hi = {std::max(hi.x, polygon[i].x), std::max(hi.y, polygon[i].y)};
        area2 += Cross2(polygon[i], polygon[(i + 1) % n]);
    }
    // Keeps the uv division below finite when the polygon has no width or height.
    const Vec2 span{std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f)};

    // One triangulation serves both caps; Writer turns the triangles over for the side that faces
    // the other way.
    const std::vector<uint32_t> caps = Triangulate(polygon);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 normal{0, 0, side};
        // The first cap starts at vertex 0 and the second at n, which shifts the polygon's indices
        // to each cap's own vertices.
        const uint32_t first = static_cast<uint32_t>(m.positions.size());
        for (const Vec2& p : polygon)
            w.Vertex({p.x, p.y, side * z}, normal, {(p.x - lo.x) / span.x, (p.y - lo.y) / span.y});
        for (size_t t = 0; t + 2 < caps.size(); t += 3)
            w.Triangle(first + caps[t], first + caps[t + 1], first + caps[t + 2], normal);
    }
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        const Vec2 e = b - a;
        // The outside of an edge is on its right for a counter-clockwise polygon.
        Vec3 out = area2 >= 0 ? Vec3{e.y, -e.x, 0} : Vec3{-e.y, e.x, 0};
        out = out.Normalized();
        w.FlatQuad({{a.x, a.y, -z}, {a.x, a.y, z}, {b.x, b.y, z}, {b.x, b.y, -z}}, out);
    }
    return Finish(std::move(m));
}

Mesh MeshBuilder::Merge(const std::vector<Part>& parts) {
    Mesh out;
    int lastSub = 0;
    bool allUvs = true;
    for (const Part& p : parts) {
        lastSub = std::max(lastSub, p.subMesh);
        // The uvs survive only if every part has one per position; otherwise the result has none,
        // as the array must be empty or complete.
        allUvs = allUvs && p.mesh.uvs.size() == p.mesh.positions.size();
    }
    // One pass per sub-mesh, so that each one's indices form a single unbroken range whatever the
    // order of the parts.
    for (int sub = 0; sub <= lastSub; ++sub) {
        const uint32_t firstIndex = static_cast<uint32_t>(out.indices.size());
        for (const Part& p : parts) {
            // A negative subMesh counts as 0.
            if (std::max(p.subMesh, 0) != sub) continue;
            const Mesh& src = p.mesh;
            const Mat4& mat = p.matrix;
            // Normals go through the inverse transpose, so a squashed box keeps
            // its faces' normals square to them.
            const Mat4 inv = mat.Inverse();
            // Swapping the indices of inv reads it as its transpose. With a scale of (2, 1, 1),
            // the normal (0.707, 0.707, 0) becomes (0.354, 0.707, 0), then about (0.447, 0.894, 0)
            // at unit length.
            const auto normal = [&inv](const Vec3& n) {
                return Vec3{inv.at(0, 0) * n.x + inv.at(1, 0) * n.y + inv.at(2, 0) * n.z,
                            inv.at(0, 1) * n.x + inv.at(1, 1) * n.y + inv.at(2, 1) * n.z,
                            inv.at(0, 2) * n.x + inv.at(1, 2) * n.y + inv.at(2, 2) * n.z}
                    .Normalized();
            };
            // The triple product of the matrix's axes: negative when it mirrors. A scale of (-1,
            // 1, 1) gives -1.
            const float det = Vec3::Dot(
                Vec3::Cross({mat.at(0, 0), mat.at(1, 0), mat.at(2, 0)}, {mat.at(0, 1), mat.at(1, 1), mat.at(2, 1)}),
                {mat.at(0, 2), mat.at(1, 2), mat.at(2, 2)});
            // A part's indices count from its own first vertex; a second Box after a first gets
            // base 24.
            const uint32_t base = static_cast<uint32_t>(out.positions.size());
            const bool hasColors = src.colors.size() == src.positions.size();
            for (size_t i = 0; i < src.positions.size(); ++i) {
                out.positions.push_back(mat.MultiplyPoint3x4(src.positions[i]));
                out.normals.push_back(i < src.normals.size() ? normal(src.normals[i]) : Vec3::Up());
                out.colors.push_back(hasColors ? Multiply(p.color, src.colors[i]) : p.color);
                if (allUvs) out.uvs.push_back(src.uvs[i]);
            }
            // All of the part's triangles go to p.subMesh; sub-meshes of its own are not carried
            // over.
            for (size_t t = 0; t + 2 < src.indices.size(); t += 3) {
                const uint32_t a = base + src.indices[t], b = base + src.indices[t + 1], c = base + src.indices[t + 2];
                // A mirror turns clockwise faces anticlockwise: wind them back.
                if (det < 0) out.indices.insert(out.indices.end(), {a, c, b});
                else out.indices.insert(out.indices.end(), {a, b, c});
            }
        }
        // Unused numbers get an empty range too, so that part i still matches material i.
        if (lastSub > 0) out.subMeshes.push_back({firstIndex, static_cast<uint32_t>(out.indices.size()) - firstIndex});
    }
    return Finish(std::move(out));
}

}  // namespace ravel
