/*
 * Builds the guns' low-poly models entirely in code, with no model files. BuildGunContainer makes
 * one child per catalogue entry through BuildGunModel, which creates the root and its GunBase and
 * then runs the builder found under the same id. A builder collects coloured shapes in a Sketch,
 * and nothing reaches the scene until Body, Slide or Piece emits that sketch onto an object. Parts
 * that act on their own (slide, muzzle flash, laser beam) are separate children, and their
 * pointers are stored in GunBase, so the GunBase must exist before the builder runs. Gun id,
 * catalogue position and builder position have to agree.
 */
#include "content/loot/GunModels.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "content/kit/MeshParts.h"
#include "content/kit/Palette.h"
#include "engine/core/Object.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/GunBase.h"
#include "game/loot/GunContainer.h"
#include "game/loot/GunList.h"
#include "game/loot/GunModel.h"

namespace ravel::content::loot {

using namespace ravel::game;
using kit::Hex;

namespace {

// Applied once to each length: the shape methods scale sizes and outlines, while Add scales
// positions. A shape method that also scaled the position it hands to Add would shrink it twice.
constexpr float kCm = 0.01f;  // the sketches below are drawn in centimetres

// The colours of the guns' parts.
namespace gunPaint {
constexpr Color kBlack = Hex(0x24272C);
constexpr Color kGunmetal = Hex(0x4B525B);
constexpr Color kSteel = Hex(0x8A929C);
constexpr Color kSilver = Hex(0xCDD3DB);
constexpr Color kWood = Hex(0x9A5B2E);
constexpr Color kDarkWood = Hex(0x6E3F1E);
constexpr Color kOrangeWood = Hex(0xC0662A);
constexpr Color kBrass = Hex(0xD9AE3F);
constexpr Color kOlive = Hex(0x66753C);
constexpr Color kDarkOlive = Hex(0x434D2A);
constexpr Color kTan = Hex(0xC9A86A);
constexpr Color kNavy = Hex(0x34506E);
constexpr Color kOrange = Hex(0xEE7A2B);
constexpr Color kRed = Hex(0xD8432F);
constexpr Color kYellow = Hex(0xF2C230);
constexpr Color kWhite = Hex(0xEEF1F6);
constexpr Color kPurple = Hex(0x8C5BFF);
constexpr Color kCyan = Hex(0x2FE6FF);
constexpr Color kLens = Hex(0x3AA0E0);
}  // namespace gunPaint

// A gun drawn from side-view pieces in centimetres: x toward the stock (the
// muzzle at -x), y up, z across; the kit's parts in metres underneath.
class Sketch {
public:
    // A block between two corners of the side view, depth thick, centred at z.
    Sketch& Block(float x0, float y0, float x1, float y1, float depth, const Color& c, float z = 0) {
        // Corners go low to high, since x1 - x0 and y1 - y0 become the box's size. Block(-17, 0,
        // 3.5, 3.4, 2.6) gives a box of 0.205 x 0.034 x 0.026 m, centred at x -6.75, y 1.7 cm.
        return Add(MeshBuilder::Box({(x1 - x0) * kCm, (y1 - y0) * kCm, depth * kCm}),
                   {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, z}, {}, c);
    }
    // A round bar along the barrel's axis from x0 to x1, at height y.
    Sketch& Bar(float x0, float x1, float y, float radius, const Color& c, float z = 0, int segments = 10) {
        // The quarter turn about z lays the cylinder's length along x. It is placed by its middle,
        // so Bar(-50, 45, ...) is 95 cm long and centred at x -2.5; x0 must be the smaller end.
        return Add(MeshBuilder::Cylinder(radius * kCm, (x1 - x0) * kCm, segments), {(x0 + x1) * 0.5f, y, z}, {0, 0, 90},
                   c);
    }
    // A cone along the barrel's axis, its tip toward -x.
    Sketch& Tip(float xBase, float length, float y, float radius, const Color& c) {
        // Placed by its middle, half a length ahead of the base: Tip(-56, 10, ...) is centred at x
        // -61 and ends at x -66.
        return Add(MeshBuilder::Cone(radius * kCm, length * kCm, 10), {xBase - length * 0.5f, y, 0}, {0, 0, 90}, c);
    }
    // A flat piece cut to a side-view outline, depth thick.
    Sketch& Profile(std::vector<Vec2> outline, float depth, const Color& c, float z = 0) {
        // The outline is taken by value, so scaling it in place leaves the caller's points alone.
        // Its points are already side-view positions, which is why Add gets no x or y offset, only
        // z.
        for (Vec2& p : outline) p = p * kCm;
        return Add(MeshBuilder::Extrude(outline, depth * kCm), {0, 0, z}, {}, c);
    }
    // Lies on the middle plane like Tip; Block, Bar and Profile can be shifted across with z.
    Sketch& Ball(float x, float y, float radius, const Color& c) {
        return Add(MeshBuilder::Sphere(radius * kCm, 6, 10), {x, y, 0}, {}, c);
    }

    const kit::MeshParts& parts() const { return parts_; }

private:
    // The one place where positions turn from centimetres into metres. The scale stays at one, so
    // the mesh must arrive already sized in metres. Returning the sketch itself is what lets the
    // builders chain their calls.
    Sketch& Add(Mesh mesh, Vec3 atCm, const Vec3& euler, const Color& c) {
        parts_.Add(std::move(mesh), Mat4::TRS(atCm * kCm, euler, Vec3::One()), c);
        return *this;
    }
    kit::MeshParts parts_;
};

// The model being built: its root and its GunBase.
struct Model {
    // BuildGunModel fills both pointers before a builder runs, and the helpers below use them
    // without a check.
    Object* root = nullptr;
    GunBase* base = nullptr;
};

// Makes a child object of its own with a single material, for a part that has to move, hide or
// glow apart from the body. The child is left at the parent's origin, so its sketch shares the
// body's coordinates unless the caller moves it afterwards.
Object* Piece(const char* name, Object& parent, const Sketch& sketch, std::shared_ptr<Material> material) {
    Object* o = Object::Create(name, &parent);
    sketch.parts().EmitOn(*o, {std::move(material)});
    return o;
}

// The muzzle flash at the barrel's end (cm), pointing out along -x; size is
// the flash's width in centimetres.
void Muzzle(Model& m, float x, float y, float size) {
    Object* muzzle = kit::Node("Muzzle", m.root, Vec3{x, y, 0} * kCm, {0, -90, 0});  // its +z out of the barrel
    auto* flash = muzzle->AddComponent<ParticleSystem>();
    flash->playOnAwake = false;
    flash->loop = false;
    // One short burst: 300 particles a second for 0.05 s is about 15, well below the cap of 40.
    // The last ones live at most 0.09 s, so the flash is gone about 0.14 s after it starts.
    flash->duration = 0.05f;
    flash->rateOverTime = 300;
    flash->maxParticles = 40;
    flash->startLifetime = {0.05f, 0.09f};
    flash->startSpeed = {0.4f, 1.2f};
    // Only the sizes and the cone's mouth follow the size argument; speed and lifetime are the
    // same for each gun. Size 5 gives particles 3 to 5 cm wide from a mouth of 1 cm radius, size
    // 14 gives 8.4 to 14 cm from 2.8 cm.
    flash->startSize = {size * 0.6f * kCm, size * kCm};
    flash->startColor = Hex(0xFFF2A0);
    flash->endColor = Hex(0xFF7A1A, 0);
    flash->endSizeScale = 0.3f;
    flash->shape = ParticleSystem::Shape::Cone;
    flash->shapeRadius = size * 0.2f * kCm;
    flash->coneAngle = 18;
    flash->Stop();  // an active parent started it on creation
    m.base->particle = flash;
}

// The body: the model's own mesh, one material whose white lets the pieces'
// colours through (the silhouette swaps it for black).
void Body(Model& m, const Sketch& sketch) { sketch.parts().EmitOn(*m.root); }

// The pistols' slide, resting at x 0 so that its kick moves it back along +x.
void Slide(Model& m, const Sketch& sketch) {
    // A separate object, because the body is emitted as a whole on the root and could not let one
    // part kick back. White again lets the pieces' own colours show.
    m.base->animObj0 = Piece("Slide", *m.root, sketch, Material::Create(Color::White()));
}

// A pistol: frame, angled grip, trigger guard; its slide is separate.
Sketch PistolFrame(float front, const Color& frame, const Color& grip) {
    // The frame's top is at y 0, where the slides begin. The block starts 1 cm behind front, so
    // -15 gives a frame from x -14 to 3. The guard is only a floor and a front post, with the grip
    // closing it at the back; the post's front is at x -6, so front has to stay below -7 to keep
    // frame above it.
    Sketch s;
    s.Block(front + 1, -2.2f, 3, 0, 2.6f, frame)
        .Profile({{-1.5f, -2}, {3.8f, -2}, {6, -12}, {0.8f, -12.5f}}, 3.0f, grip)
        .Block(-5.5f, -5.2f, -0.8f, -4.5f, 1.2f, frame)
        .Block(-6, -5.2f, -5.2f, -2.1f, 1.2f, frame)
        .Block(-3.2f, -4, -2.4f, -2.1f, 0.6f, gunPaint::kBlack);
    return s;
}

void BuildPistol(Model& m) {
    using namespace gunPaint;
    Body(m, PistolFrame(-15, kGunmetal, kBlack));
    Sketch slide;
    // The port is 2.7 deep on a 2.6 slide, so it stands 0.5 mm proud on each side instead of
    // sharing the slide's faces.
    slide.Block(-17, 0, 3.5f, 3.4f, 2.6f, kBlack)
        .Block(-16.5f, 3.4f, -15.5f, 4.1f, 0.5f, kBlack)
        .Block(1.5f, 3.4f, 3, 4.1f, 1.2f, kBlack)
        .Block(-4, 1.2f, 0, 2.4f, 2.7f, kSteel);  // the ejection port
    Slide(m, slide);
    Muzzle(m, -17.5f, 1.7f, 5);
}

void BuildKolt45(Model& m) {
    using namespace gunPaint;
    Body(m, PistolFrame(-18, kSteel, kWood));
    Sketch slide;
    // The barrel's end and the hammer belong to this sketch, so they travel with the slide. The
    // flash is a child of the root and stays where it is.
    slide.Block(-20, 0, 3.5f, 3.0f, 2.4f, kSilver)
        .Bar(-21, -19.5f, 1.5f, 1.0f, kSteel)
        .Block(-19, 3.0f, -18, 3.8f, 0.5f, kSilver)
        .Block(2, 3.0f, 3.5f, 3.8f, 1.2f, kSilver)
        .Block(3.5f, 1.8f, 5.0f, 3.6f, 1.0f, kSteel);  // the hammer
    Slide(m, slide);
    Muzzle(m, -21.2f, 1.5f, 5);
}

void BuildLauncher(Model& m) {
    using namespace gunPaint;
    Sketch s;
    s.Bar(-50, 45, 0, 5.5f, kOlive, 0, 12)
        .Bar(-56, -50, 0, 6.5f, kDarkOlive, 0, 12)
        .Bar(45, 50, 0, 6.2f, kDarkOlive, 0, 12)
        .Tip(-56, 10, 0, 4.2f, kRed)
        .Block(-8, 5, 8, 9, 3, kDarkOlive)
        .Block(-6, 9, -3, 11, 1, kYellow)
        .Profile({{-2, -5}, {3, -5}, {5, -16}, {0, -16}}, 3, kBlack)
        .Profile({{-26, -5}, {-21, -5}, {-21, -14}, {-26, -14}}, 3, kBlack)
        .Block(14, -7, 30, -5, 2, kDarkOlive);
    Body(m, s);
    // At x -66, the very point of the red cone, which starts at -56 and is 10 long.
    Muzzle(m, -66, 0, 14);
}

void BuildSmg(Model& m) {
    using namespace gunPaint;
    Sketch s;
    // The stock is left open: two thin rails with a gap from y 0 to 2.5, joined by a butt plate
    // that overlaps their last 1.5 cm.
    s.Block(-15, -1, 12, 5, 3.4f, kNavy)
        .Block(-13, 5, 8, 6, 1.2f, kBlack)
        .Bar(-25, -15, 2.5f, 1.2f, kBlack)
        .Bar(-27, -25, 2.5f, 1.7f, kGunmetal)
        .Block(-7, -21, -2.5f, -1, 2.2f, kBlack)
        .Profile({{4, -1}, {9, -1}, {11, -11}, {6, -11}}, 3, kBlack)
        .Block(-1.5f, -4.5f, 3, -3.8f, 1, kNavy)
        .Block(12, 2.5f, 27, 3.6f, 1.4f, kGunmetal)
        .Block(12, -1, 27, 0, 1.4f, kGunmetal)
        .Block(25.5f, -3, 28, 5, 2.4f, kBlack);
    Body(m, s);
    Muzzle(m, -27.5f, 2.5f, 7);
}

void BuildTacticalShotgun(Model& m) {
    using namespace gunPaint;
    Sketch s;
    // The tan fore-end encloses the lower tube, which spans y -1.4 to 1.4 inside the block's -2 to
    // 2.2. It is part of the body mesh, so it cannot slide by itself.
    s.Bar(-62, -10, 3.2f, 1.6f, kBlack)
        .Bar(-56, -10, 0, 1.4f, kGunmetal)
        .Block(-46, -2, -28, 2.2f, 4.2f, kTan)
        .Block(-10, -2.5f, 12, 5.2f, 4, kBlack)
        .Block(-6, 5.2f, 8, 6.2f, 1.2f, kGunmetal)
        .Profile({{6, -2.5f}, {11, -2.5f}, {13, -13}, {8, -13}}, 3.4f, kBlack)
        .Block(-1, -6, 4, -5.3f, 1.2f, kBlack)
        .Profile({{12, 5}, {44, 1}, {44, -10}, {40, -10}, {12, -2.5f}}, 3.6f, kBlack)
        .Block(44, -10.5f, 46.5f, 1.5f, 4, kTan);
    Body(m, s);
    Muzzle(m, -62.5f, 3.2f, 12);
}

void BuildAssault(Model& m) {
    using namespace gunPaint;
    // A bullpup: the magazine behind the grip, a long handle on top.
    Sketch s;
    // The receiver's top edge rises from y 5 at the front to 6 at the back. It is about 5.7 where
    // the handle's rear post stands, so that post starts at 5.5 to sink in and leave no gap.
    s.Profile({{-30, -3}, {-30, 5}, {32, 6}, {34, -12}, {26, -12}, {22, -3}}, 4.2f, kTan)
        .Bar(-50, -30, 1.5f, 1.1f, kBlack)
        .Bar(-52, -50, 1.5f, 1.6f, kBlack)
        .Block(-26, 10, 16, 12, 2.4f, kTan)
        .Block(-26, 5, -22, 10, 2.4f, kTan)
        .Block(12, 5.5f, 16, 10, 2.4f, kTan)
        .Profile({{-6, -3}, {-1, -3}, {1, -13}, {-4, -13}}, 3.4f, kBlack)
        .Profile({{6, -3}, {13, -3}, {11, -19}, {4, -18}}, 2.6f, kBlack)
        .Block(-10, -7.5f, -2, -6.8f, 1.2f, kBlack);
    Body(m, s);
    Muzzle(m, -52.5f, 1.5f, 9);
}

void BuildMachineGun(Model& m) {
    using namespace gunPaint;
    Sketch s;
    // The bipod's legs share their top in the side view but sit at z 2.5 and -2.5 and slant
    // opposite ways, one foot near x -51 and the other near -61. The barrel's 8 segments make it
    // visibly octagonal.
    s.Block(-20, -4, 20, 6, 5, kDarkOlive)
        .Bar(-60, -20, 2, 2.4f, kGunmetal, 0, 8)
        .Bar(-76, -60, 2, 1.1f, kBlack)
        .Bar(-78, -76, 2, 1.8f, kBlack)
        .Block(-14, -15, 0, -4, 7, kOlive)
        .Block(-8, 6, 6, 7, 1.5f, kBlack)
        .Block(-8, 7, -6, 11, 1.5f, kBlack)
        .Block(4, 7, 6, 11, 1.5f, kBlack)
        .Block(-8, 11, 6, 12.5f, 1.5f, kBlack)
        .Profile({{-57, 0}, {-55, 0}, {-50, -20}, {-52, -20}}, 1.2f, kBlack, 2.5f)
        .Profile({{-57, 0}, {-55, 0}, {-60, -20}, {-62, -20}}, 1.2f, kBlack, -2.5f)
        .Profile({{10, -4}, {15, -4}, {17, -14}, {12, -14}}, 3.4f, kBlack)
        .Profile({{20, 5}, {50, 2}, {50, -9}, {20, -4}}, 4, kDarkOlive);
    Body(m, s);
    Muzzle(m, -78.5f, 2, 12);
}

void BuildRepeater(Model& m) {
    using namespace gunPaint;
    // A lever action: brass receiver, wood, a loop under the grip.
    Sketch s;
    // The loop is four thin bars around an opening, 7.6 wide (x -4.8 to 2.8) and 4.8 high (y -7.8
    // to -3). Moving one bar means moving its neighbours, or the corners come apart.
    s.Bar(-70, -10, 3, 1.0f, kBlack)
        .Bar(-60, -10, 1, 0.9f, kGunmetal)
        .Block(-36, -0.5f, -12, 2.8f, 3.2f, kWood)
        .Block(-10, -2, 8, 5, 3.2f, kBrass)
        .Block(-66, 4, -65, 5, 0.5f, kBrass)
        .Profile({{8, 4.5f}, {50, 2}, {51, -11}, {46, -11}, {16, -3}, {8, -2}}, 3.4f, kWood)
        .Block(-6, -3, 4, -2, 1, kBlack)
        .Block(-6, -9, -4.8f, -2, 1, kBlack)
        .Block(2.8f, -9, 4, -2, 1, kBlack)
        .Block(-6, -9, 4, -7.8f, 1, kBlack);
    Body(m, s);
    Muzzle(m, -70.5f, 3, 8);
}

void BuildN16(Model& m) {
    using namespace gunPaint;
    // The carry handle and the triangle of the front sight.
    Sketch s;
    // Two posts hold the handle's top bar above the receiver, leaving an opening 14 long and 2
    // high (x -8 to 6, y 6 to 8).
    s.Block(-15, -2, 15, 5, 3.6f, kBlack)
        .Block(-10, 5, 10, 6, 2.2f, kBlack)
        .Block(-10, 8, 8, 9.5f, 2.2f, kBlack)
        .Block(6, 5, 8, 9.5f, 2.2f, kBlack)
        .Block(-10, 5, -8, 9.5f, 2.2f, kBlack)
        .Block(-40, -1.5f, -15, 4, 4, kGunmetal)
        .Profile({{-42, 3}, {-37, 3}, {-39, 9.5f}, {-40, 9.5f}}, 1.2f, kBlack)
        .Bar(-58, -40, 1.5f, 0.8f, kBlack)
        .Bar(-60, -58, 1.5f, 1.2f, kBlack)
        .Profile({{-6, -2}, {0, -2}, {-1, -17}, {-6, -16.5f}}, 2.4f, kBlack)
        .Profile({{6, -2}, {11, -2}, {13, -12}, {8, -12}}, 3.2f, kBlack)
        .Block(-2, -6, 5, -5.3f, 1, kBlack)
        .Profile({{15, 4}, {46, 2.5f}, {46, -8}, {15, -2}}, 3.6f, kBlack)
        .Block(46, -8.5f, 47.5f, 3, 3.8f, kGunmetal);
    Body(m, s);
    Muzzle(m, -60.5f, 1.5f, 9);
}

void BuildRifle(Model& m) {
    using namespace gunPaint;
    // A long wooden rifle under a scope.
    Sketch s;
    // Stock and grip are one concave outline that dips to y -10 between x 6 and 12. The scope's
    // tube has its underside at y 8.1, and the mounts rise to 8.5 to reach into it. The lens is a
    // thin disc of radius 2.4 before a bell of 2.8, which leaves a dark rim.
    s.Bar(-82, -10, 3, 1.0f, kBlack)
        .Block(-10, 0, 10, 5, 3.2f, kGunmetal)
        .Profile({{-42, 1.5f},
                  {8, 1.5f},
                  {14, 3},
                  {48, 2},
                  {49, -11},
                  {44, -11},
                  {20, -4},
                  {12, -4},
                  {12, -10},
                  {6, -10},
                  {4, -2},
                  {-42, -1.5f}},
                 3.6f, kWood)
        .Bar(-18, 14, 10, 1.9f, kBlack)
        .Bar(-24, -18, 10, 2.8f, kBlack)
        .Bar(-24.4f, -24, 10, 2.4f, kLens)
        .Bar(14, 17, 10, 2.3f, kBlack)
        .Block(-12, 5, -8, 8.5f, 1.6f, kBlack)
        .Block(4, 5, 8, 8.5f, 1.6f, kBlack)
        .Bar(6, 7.5f, 4, 0.6f, kSteel, 2.5f)
        .Ball(7, 4, 1.1f, kSteel);
    Body(m, s);
    Muzzle(m, -82.5f, 3, 9);
}

void BuildLaser(Model& m) {
    using namespace gunPaint;
    Sketch s;
    s.Profile({{-26, 0}, {-20, 7}, {14, 7}, {22, 3}, {22, -2}, {-26, -2}}, 5, kWhite)
        .Bar(-38, -26, 2.5f, 2.2f, kWhite, 0, 12)
        .Profile({{-10, 7}, {4, 7}, {8, 12}, {-2, 12}}, 1.4f, kPurple)
        .Profile({{5, -2}, {11, -2}, {14, -13}, {8, -13}}, 3.4f, kPurple)
        .Block(-18, -2, -6, 4, 5.8f, kPurple);
    Body(m, s);
    // The coils and the orb glow in the laser's colour.
    auto glowing = Material::Create(kCyan);
    // Emission makes these pieces shine in cyan beyond the light that falls on them.
    glowing->emissionColor = kCyan * 0.8f;
    // Drawn in white, so the material's cyan decides the colour; on the body it is the other way
    // round, a white material under coloured pieces. The rings have radius 3.1 around a barrel of
    // 2.2, and the block is 0.2 deeper on each side than the purple one, so both show.
    Sketch coils;
    coils.Bar(-37, -35.8f, 2.5f, 3.1f, Color::White(), 0, 12)
        .Bar(-33, -31.8f, 2.5f, 3.1f, Color::White(), 0, 12)
        .Bar(-29, -27.8f, 2.5f, 3.1f, Color::White(), 0, 12)
        .Ball(-40, 2.5f, 2.3f, Color::White())
        .Block(-16, -1, -8, 3, 6.2f, Color::White());
    Piece("Glow", *m.root, coils, glowing);
    // The beam: four metres out of the orb, drawn in light.
    auto light = Material::Create(Hex(0x8FF6FF, 0.85f));
    light->unlit = true;
    light->transparent = true;
    Sketch beam;
    // The beam ends at its object's own origin and runs toward -x, so the object's position is the
    // point the light leaves from, and stretching it along x would keep that end fixed.
    beam.Bar(-400, 0, 0, 0.7f, Color::White(), 0, 8);
    Object* laser = Piece("Laser", *m.root, beam, light);
    // Just inside the orb's front, which is at x -42.3 (centre -40, radius 2.3), so no gap shows
    // between orb and beam.
    laser->transform().SetLocalPosition(Vec3{-42, 2.5f, 0} * kCm);
    // The beam starts hidden; GunBase keeps the pointer by which it can be shown.
    laser->SetActive(false);
    m.base->laser = laser;
    // No other builder sets laser or isLaser; the rest leave GunBase's own values.
    m.base->isLaser = true;
    Muzzle(m, -42.5f, 2.5f, 8);
}

void BuildMiniGun(Model& m) {
    using namespace gunPaint;
    // Six barrels round the axis, an orange motor housing, a handle on top.
    Sketch s;
    constexpr float kAxisY = 2, kRing = 2.6f;
    for (int i = 0; i < 6; ++i) {
        // Sine gives the height and cosine the offset across: barrel 0 is at y 2, z 2.6, barrel 1
        // at about y 4.25, z 1.3. Neighbours on a ring of six are one radius apart, 2.6, so
        // barrels 1.8 thick leave 0.8 between them.
        const float a = static_cast<float>(i) * 1.0471976f;  // 60 degrees apart
        s.Bar(-70, -14, kAxisY + kRing * std::sin(a), 0.9f, kGunmetal, kRing * std::cos(a), 8);
    }
    // The barrels reach 3.5 from the axis (2.6 + 0.9), so the bands of radius 4.2 enclose them.
    // The housing starts at x -16, 2 cm before the barrels end, and hides their rear ends.
    s.Bar(-60, -58, kAxisY, 4.2f, kBlack, 0, 12)
        .Bar(-32, -30, kAxisY, 4.2f, kBlack, 0, 12)
        .Bar(-16, 12, kAxisY, 5.6f, kOrange, 0, 12)
        .Bar(12, 14, kAxisY, 4.5f, kBlack, 0, 12)
        .Block(-10, 9, 6, 11, 2, kBlack)
        .Block(-10, 7, -8, 11, 2, kBlack)
        .Block(4, 7, 6, 11, 2, kBlack)
        .Block(-8, -12, 6, -3, 8, kDarkOlive)
        .Profile({{12, -2}, {16, -2}, {18, -11}, {14, -11}}, 3, kBlack);
    Body(m, s);
    Muzzle(m, -70.5f, kAxisY, 14);
}

void BuildAk57(Model& m) {
    using namespace gunPaint;
    // Orange wood and the curved magazine.
    Sketch s;
    // The magazine's curve is made of short straight edges whose points shift toward the muzzle as
    // they go down, from x -9 to -1 at the top to about -18 at the lowest part.
    s.Block(-12, -1, 15, 5, 3.6f, kBlack)
        .Bar(-55, -25, 2.5f, 0.9f, kBlack)
        .Bar(-36, -14, 4.8f, 0.8f, kGunmetal)
        .Block(-25, -1, -12, 4, 3.8f, kOrangeWood)
        .Block(-36, 4, -28, 5.6f, 2.2f, kOrangeWood)
        .Block(-51, 2.5f, -50, 6, 0.8f, kBlack)
        .Profile({{-9, -1}, {-1, -1}, {-3, -9}, {-8, -17}, {-14, -21}, {-18, -16}, {-11, -8}}, 2.6f, kBlack)
        .Profile({{6, -1}, {11, -1}, {12, -12}, {7, -12}}, 3.2f, kOrangeWood)
        .Block(0, -5.5f, 6, -4.8f, 1, kBlack)
        .Profile({{15, 4}, {44, -1}, {45, -11}, {41, -11}, {15, -1}}, 3.4f, kOrangeWood);
    Body(m, s);
    Muzzle(m, -55.5f, 2.5f, 9);
}

// The builders in catalogue order (GunList::guns).
const std::vector<void (*)(Model&)>& Builders() {
    // The position in this list is the gun's id, so the order follows the catalogue and not the
    // functions above: BuildKolt45 comes last, at 12. A new gun needs an entry at the same
    // position in both lists.
    static const std::vector<void (*)(Model&)> builders{
        BuildPistol, BuildLauncher, BuildSmg,   BuildTacticalShotgun, BuildAssault, BuildMachineGun, BuildRepeater,
        BuildN16,    BuildRifle,    BuildLaser, BuildMiniGun,         BuildAk57,    BuildKolt45,
    };
    return builders;
}

}  // namespace

Object* BuildGunModel(int id, Object& parent) {
    // at() throws for an id outside the catalogue, and a negative id becomes a huge index and
    // throws as well. This happens before an object is created.
    const GunListEntry& entry = GunList::guns.at(static_cast<size_t>(id));
    Model m;
    m.root = Object::Create("Gun_" + entry._name, &parent);
    m.root->AddComponent<GunModel>();
    m.base = m.root->AddComponent<GunBase>();
    // Set before the builder runs, along with the root and base that the builder writes through.
    m.base->id = id;
    // An empty node at the model's origin, with no mesh. Its pointer is not kept, so it has to be
    // reached through the root.
    Object::Create("Grip", m.root);
    Builders().at(static_cast<size_t>(id))(m);
    return m.root;
}

Object* BuildGunContainer(Object& parent) {
    Object* root = Object::Create("GunContainer", &parent);
    auto* container = root->AddComponent<GunContainer>();
    // The models become children in id order, each one built up front, so changing guns needs no
    // building later. The pistol is selected after the loop, when all the models exist.
    for (int id = 0; id < static_cast<int>(GunList::guns.size()); ++id) BuildGunModel(id, *root);
    container->SetGun(GunList::kPistol);
    return root;
}

}  // namespace ravel::content::loot
