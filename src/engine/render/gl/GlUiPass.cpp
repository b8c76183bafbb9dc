/*
 * Turns the canvases' draw lists into quads and draws them with one shader that handles texts and
 * shapes alike. Build must come first in a frame: it lays everything out, records where meshes
 * interrupt the screen-space list, and uploads the atlas and a single vertex buffer.
 * DrawWorldSpace and DrawScreenSpace then only pick ranges of that buffer, with worldVertices_
 * marking the border between the two.
 */
#include "engine/render/gl/GlUiPass.h"

#include "engine/render/gl/GlMeshPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace ravel {

namespace {

// Positions arrive already transformed by their element's matrix, so only the projection is left
// to apply and quads of different elements can share one draw call. The locations must agree with
// the attribute list in Create.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aSweep;
uniform mat4 uViewProjection;
out vec2 vLocal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out float vSweep;
void main() {
    vLocal = aLocal;
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vSweep = aSweep;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Kinds: 0 text, 1 rectangle, 2 rounded rectangle, 3 ellipse, 4 ring.
constexpr const char* kFragment = R"(
in vec2 vLocal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in float vSweep;
uniform sampler2D uAtlas;
out vec4 fragColor;

// Coverage of a pixel by the inside (d < 0) of a distance field, over one pixel.
float Coverage(float d) {
    float w = max(fwidth(d), 1e-5);
    return clamp(0.5 - d / w, 0.0, 1.0);
}
// Near the edge, the distance to the ellipse of half axes h.
float EllipseDistance(vec2 p, vec2 h) {
    float k0 = length(p / h);
    float k1 = length(p / (h * h));
    return k1 > 1e-6 ? k0 * (k0 - 1.0) / k1 : -min(h.x, h.y);
}

void main() {
    float kind = vShape.w;
    vec2 h = max(vShape.xy, vec2(1e-4));
    float a = 1.0;
    if (kind < 0.5) {
        a = texture(uAtlas, vUv).r;
    } else if (kind < 1.5) {
        a = 1.0;
    } else if (kind < 2.5) {
        float r = clamp(vShape.z, 0.0, min(h.x, h.y));
        vec2 q = abs(vLocal) - h + vec2(r);
        a = Coverage(length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r);
    } else {
        a = Coverage(EllipseDistance(vLocal, h));
        vec2 inner = h - vec2(vShape.z);
        if (kind > 3.5 && inner.x > 0.0 && inner.y > 0.0) a *= 1.0 - Coverage(EllipseDistance(vLocal, inner));
    }
    if (vSweep > -359.99 && vSweep < 359.99) {
        // Degrees from the top the sweep's way round; the sector's edges are
        // antialiased by the arc length to the nearer one.
        float angle = degrees(atan(vLocal.y, vLocal.x)) - 90.0;
        float along = vSweep < 0.0 ? mod(-angle, 360.0) : mod(angle, 360.0);
        float span = abs(vSweep);
        float d = along <= span ? -min(along, span - along) : min(along - span, 360.0 - along);
        float pixel = max(0.7071 * length(fwidth(vLocal)), 1e-5);
        a *= clamp(0.5 - d * radians(1.0) * length(vLocal) / pixel, 0.0, 1.0);
    }
    a *= vColor.a;
    if (a <= 0.0) discard;
    fragColor = vec4(vColor.rgb, a);
}
)";

// Clamps, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and anything above 1 stays 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The length of the first column, which is how much the matrix stretches a unit step along local
// x.
float AxisLength(const Mat4& m) { return std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1] + m.m[2] * m.m[2]); }

}  // namespace

// The name is still 0 when Create never got as far as making the texture, and then no GL call is
// made.
GlUiPass::~GlUiPass() {
    if (atlasTexture_) gl_.DeleteTextures(1, &atlasTexture_);
}

bool GlUiPass::Create(bool isGles, std::string* error) {
    if (!program_.Build(gl_, isGles, kVertex, kFragment, error)) return false;
    uViewProjection_ = program_.Uniform("uViewProjection");
    uAtlas_ = program_.Uniform("uAtlas");
    // Offsets come from Vertex itself, so reordering its fields is harmless, but a new field needs
    // an entry here and an input in kVertex.
    batch_.Create(gl_, sizeof(Vertex),
                  {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                   {1, 2, GL_FLOAT, offsetof(Vertex, local)},
                   {2, 2, GL_FLOAT, offsetof(Vertex, uv)},
                   {3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                   {4, 4, GL_FLOAT, offsetof(Vertex, shape)},
                   {5, 1, GL_FLOAT, offsetof(Vertex, sweep)}});
    gl_.GenTextures(1, &atlasTexture_);
    gl_.BindTexture(GL_TEXTURE_2D, atlasTexture_);
    // The default minifying filter expects mipmaps; with none uploaded the texture would be
    // incomplete, so a plain linear filter is required.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // One empty texel keeps the texture valid to sample until the first atlas upload.
    const uint8_t blank = 0;
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &blank);
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    return true;
}

// Emits one quad covering only the filled part of the image, while the shape is still measured
// from the centre and half size of the whole rectangle. If the whole spans x 0 to 100 and the
// shown part 0 to 30, local x runs from -50 to -20 with a half width of 50, so the outline is cut
// and not squeezed.
void GlUiPass::AddImage(const UIDrawItem& item, std::vector<Vertex>& out) const {
    const Image& image = *item.image;
    if (image.clampedFillAmount() <= 0) return;
    const Rect whole = item.rect;
    const Rect shown = image.FilledRect(whole);
    if (shown.width() <= 0 || shown.height() <= 0) return;
    // The shader's kinds: 1 rectangle, 2 rounded rectangle, 3 ellipse, 4 ring.
    float kind = 1, param = 0;
    // The corner radius is passed as it is; the shader limits it to the smaller half axis.
    if (image.shape == Image::Shape::RoundedRectangle) {
        kind = 2;
        param = image.cornerRadius;
    } else if (image.shape == Image::Shape::Circle) {
        kind = 3;
    } else if (image.shape == Image::Shape::Ring) {
        kind = 4;
        param = image.ringThickness;
    }
    const bool radial = image.fillMethod == Image::FillMethod::Radial360 && image.clampedFillAmount() < 1;
    // With a sweep of -90 the shader keeps the quarter from the top clockwise to the right: a
    // point straight right lies 90 degrees along and is just inside, one straight left lies 270
    // along and is cut. A value of 360 fails the shader's range test and so cuts nothing.
    const float sweep = radial ? image.RadialSweepDegrees() : 360.0f;
    const Vec2 centre = whole.center();
    const Vec2 half = whole.size() * 0.5f;
    const uint8_t c[4] = {ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a)};
    // The corners go around the quad, as the batch's index pattern 0 1 2, 0 2 3 expects.
    const Vec2 corners[4] = {shown.min, {shown.min.x, shown.max.y}, shown.max, {shown.max.x, shown.min.y}};
    for (const Vec2& p : corners) {
        const Vec3 w = item.matrix.MultiplyPoint3x4({p.x, p.y, 0});
        out.push_back({{w.x, w.y, w.z},
                       {p.x - centre.x, p.y - centre.y},
                       {0, 0},
                       {c[0], c[1], c[2], c[3]},
                       {half.x, half.y, param, kind},
                       sweep});
    }
}

// Appends one quad per glyph, with kind 0 so that the shader takes its coverage from the atlas.
// The texture coordinates hold only for the atlas's current epoch, which is why Build may throw
// these quads away and call this again.
void GlUiPass::AddText(const UIDrawItem& item, float pixelsPerUnit, std::vector<Vertex>& out) const {
    const TextLayoutResult layout = LayoutText(*item.text, item.rect, pixelsPerUnit);
    const uint8_t c[4] = {ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a)};
    for (const GlyphQuad& q : layout.quads) {
        const Vec2 corners[4] = {
            q.local.min, {q.local.min.x, q.local.max.y}, q.local.max, {q.local.max.x, q.local.min.y}};
        // Same corner order as the positions, so that each corner gets its own part of the glyph.
        const Vec2 uvs[4] = {q.uvMin, {q.uvMin.x, q.uvMax.y}, q.uvMax, {q.uvMax.x, q.uvMin.y}};
        for (int k = 0; k < 4; ++k) {
            const Vec3 w = item.matrix.MultiplyPoint3x4({corners[k].x, corners[k].y, 0});
            out.push_back({{w.x, w.y, w.z}, {0, 0}, {uvs[k].x, uvs[k].y}, {c[0], c[1], c[2], c[3]}, {0, 0, 0, 0}, 360});
        }
    }
}

void GlUiPass::Build(World& world, const GlFrame& frame) {
    struct CanvasItems {
        bool screen;
        std::vector<UIDrawItem> items;
    };
    // The draw lists are fetched once, outside the retry loop; only the conversion into vertices
    // is repeated.
    std::vector<CanvasItems> canvases;
    for (Canvas* c : Canvas::Prepare(world)) canvases.push_back({c->screenSpace(), c->DrawList(c->screenSpace())});

    // Screen-space canvases are laid out in Screen pixels, drawn over the drawable.
    const float screenToDrawable = Screen::height > 0 ? static_cast<float>(frame.height) / Screen::height : 1.0f;
    // Pixels per world unit at unit distance in front of the 3D camera.
    const float perspective =
        static_cast<float>(frame.height) / (2.0f * std::tan(frame.fieldOfView * 3.14159265f / 360.0f));
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // Glyphs added while laying out may grow or clear the atlas, which moves
    // every glyph laid out before: then lay them all out again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Taken before the layout and compared after it: an unchanged epoch means that all texture
        // coordinates refer to the same arrangement of the atlas. There are at most three rounds,
        // and each starts from empty lists so that nothing is doubled.
        const uint64_t epoch = atlas.epoch();
        world_.clear();
        screen_.clear();
        models_.clear();
        for (const CanvasItems& canvas : canvases) {
            std::vector<Vertex>& out = canvas.screen ? screen_ : world_;
            for (const UIDrawItem& item : canvas.items) {
                if (item.model) {
                    // Remembers how many screen quads come before the mesh: after 12 vertices the
                    // mark is 3.
                    models_.push_back({screen_.size() / 4, item.model, item.matrix});
                    continue;
                }
                if (item.color.a <= 0) continue;
                if (item.image) {
                    AddImage(item, out);
                } else if (item.text) {
                    float ppu = AxisLength(item.matrix);
                    if (canvas.screen) {
                        ppu *= screenToDrawable;
                    } else {
                        // Depth along the viewing direction (right cross up), not the straight
                        // distance to the camera.
                        const float z = Vec3::Dot(item.matrix.GetTranslation() - frame.cameraPosition,
                                                  Vec3::Cross(frame.cameraRight, frame.cameraUp));
                        // For a drawable 1080 high and a 60 degree field of view, perspective is
                        // 1080 / (2 * tan 30) = about 935. An element scaled by 0.01 at depth 10
                        // then gets 0.01 * 935 / 10 = about 0.94 pixels per unit. Texts behind the
                        // camera, or without one, fall back to 1, which also avoids dividing by
                        // zero or a negative depth.
                        ppu = frame.hasCamera && z > 1e-3f ? ppu * perspective / z : 1.0f;
                    }
                    AddText(item, ppu, out);
                }
            }
        }
        if (atlas.epoch() == epoch) break;
    }
    screenModels_.clear();
    for (const ModelAt& m : models_) screenModels_.push_back(m.model);
    // Only after the last layout round, when the atlas holds the glyphs those quads refer to.
    UploadAtlas();
    worldVertices_ = world_.size();
    // The screen vertices are appended just for the upload and trimmed off again below. With 8
    // world and 20 screen vertices, 7 quads are uploaded and the screen ones begin at quad 8 / 4 =
    // 2.
    world_.insert(world_.end(), screen_.begin(), screen_.end());
    batch_.Upload(world_.data(), world_.size() / 4);
    world_.resize(worldVertices_);
}

// Does nothing while the atlas's version is the one last uploaded. Otherwise the whole picture is
// sent: storage is allocated anew when the size changed, and overwritten in place when it did not.
void GlUiPass::UploadAtlas() {
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    if (atlas.version() == atlasVersion_ || atlas.width() <= 0 || atlas.height() <= 0) return;
    gl_.BindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Rows are one byte a pixel without padding; under the default alignment of 4, a width that is
    // no multiple of 4 would come out skewed.
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (atlas.width() != atlasWidth_ || atlas.height() != atlasHeight_) {
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                       atlas.pixels().data());
        atlasWidth_ = atlas.width();
        atlasHeight_ = atlas.height();
    } else {
        gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.width(), atlas.height(), GL_RED, GL_UNSIGNED_BYTE,
                          atlas.pixels().data());
    }
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    atlasVersion_ = atlas.version();
}

// Draws a range of the uploaded quads in buffer order. An empty range returns before touching any
// GL state, so callers need not check for it.
void GlUiPass::Draw(const Mat4& viewProjection, size_t firstQuad, size_t quadCount) {
    if (quadCount == 0) return;
    program_.Use();
    gl_.UniformMatrix4fv(uViewProjection_, 1, GL_FALSE, viewProjection.m);
    gl_.Uniform1i(uAtlas_, 0);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, atlasTexture_);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);
    gl_.Enable(GL_BLEND);
    // Colour is blended by the source's alpha, but the target's alpha is kept, so translucent
    // graphics don't make the cleared, opaque frame see-through.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    batch_.Draw(firstQuad, quadCount);
    // Puts back the state Draw in GlRenderer set up for the frame, since meshes may be drawn
    // between two ranges of quads.
    gl_.Disable(GL_BLEND);
    gl_.DepthMask(GL_TRUE);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.BindTexture(GL_TEXTURE_2D, 0);
}

void GlUiPass::DrawWorldSpace(const GlFrame& frame) {
    if (frame.hasCamera) Draw(frame.viewProjection, 0, worldVertices_ / 4);
}

void GlUiPass::DrawScreenSpace(const GlFrame& frame, GlMeshPass& meshes) {
    // Spans the Screen's size, not the drawable's, so a layout made in Screen pixels fills the
    // viewport whatever its resolution. The depth range of 1000 either way leaves room for the
    // meshes' own depth.
    const Mat4 pixels =
        Mat4::Orthographic(0, static_cast<float>(Screen::width), 0, static_cast<float>(Screen::height), -1000, 1000);
    const size_t first = worldVertices_ / 4, total = screen_.size() / 4;
    size_t drawn = 0;
    // Alternates quads and meshes in list order. With 10 quads and meshes marked 4, 4 and 7, it
    // draws quads 0 to 3, two meshes together, quads 4 to 6, one mesh, and the last three quads
    // after the loop. The marks never decrease, so the unsigned subtraction cannot wrap, and each
    // round takes at least one mesh.
    for (size_t i = 0; i < models_.size();) {
        Draw(pixels, first + drawn, models_[i].quad - drawn);
        drawn = models_[i].quad;
        // The meshes between two graphics, together: one model may be many renderers.
        std::vector<GlMeshPass::Model> run;
        for (; i < models_.size() && models_[i].quad == drawn; ++i)
            run.push_back({models_[i].model, models_[i].matrix});
        meshes.DrawOverlay(frame, pixels, run);
    }
    Draw(pixels, first + drawn, total - drawn);
}

}  // namespace ravel
