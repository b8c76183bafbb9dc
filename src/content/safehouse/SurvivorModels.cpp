/*
 * Assembles the survivor figures out of boxes and cones. BuildSurvivor picks an animal or a person
 * by kind; both paths start with MakeFigure, which makes the root with its RunningMan, Animator
 * and trigger box, and hang the body under a scaled Rig node. The builders then hand RunningMan
 * the nodes it can switch or recolour, such as heads, clothes, hat, baby and pet, and finish by
 * giving the Animator the states from SurvivorClips. Node names, child order and material slots
 * are agreements between these builders, the clips and RunningMan.
 */
#include "content/safehouse/SurvivorModels.h"

#include <memory>
#include <string>
#include <vector>

#include "content/kit/MeshParts.h"
#include "content/kit/Palette.h"
#include "content/safehouse/SurvivorClips.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::content::safehouse {

using game::HeadDynamic;
using game::RunningMan;
using kit::Hex;
using kit::MeshParts;
using kit::Node;

namespace {

// ---- colours

// The clothes palette, shared by every survivor: the index is what is saved.
const std::vector<std::shared_ptr<Material>>& ClothesPalette() {
    // Built once, on the first call, so the figures refer to the same materials. Ten entries,
    // index 0 to 9. Because the index is saved, reordering or inserting changes the clothes of
    // saved survivors; add new colours at the end.
    static const std::vector<std::shared_ptr<Material>> palette = [] {
        std::vector<std::shared_ptr<Material>> list;
        for (uint32_t rgb : {0xE84A5Fu, 0xF39C12u, 0xFFD23Fu, 0x3CB44Bu, 0x1FB5A8u, 0x3D7DDBu, 0x8E5CD9u, 0xF27BB8u,
                             0xF4EFE6u, 0x2E3F66u})
            list.push_back(Material::Create(Hex(rgb)));
        return list;
    }();
    return palette;
}

// Parts that carry their colours in their vertices share one white material.
std::shared_ptr<Material> White() {
    // White leaves the vertex colours unchanged, so skin, hair, shoes and faces can all be drawn
    // with this one material.
    static const std::shared_ptr<Material> white = Material::Create(Color::White());
    return white;
}

const Color kShoe = Hex(0x34343E);
const Color kEye = Hex(0x1E1E26);
const Color kMouth = Hex(0x8B2E3A);
const Color kCheek = Hex(0xF28B8B);
const Color kTear = Hex(0x6EC6FF);
const Color kEyeWhite = Hex(0xFFFFFF);
// The hair colours of the styles with variants, in variant order.
const Color kHairVariants[] = {Hex(0x2A2320), Hex(0x6B4226), Hex(0xE3B94F), Hex(0xC4552B)};

// ---- shapes

// Parts that carry their colours in their vertices, on the shared white.
MeshRenderer* Draw(Object* o, const MeshParts& parts, bool shadow = false) {
    // The material list has one entry, so each box passed here must use slot 0.
    return parts.EmitOn(*o, {White()}, shadow);
}

// ---- heads

// The box head, centred 0.17 over its pivot (the top of the neck): faces on its
// front at z 0.15, hair over its top and back.
constexpr Vec3 kSkull{0.32f, 0.32f, 0.30f};
// The skull's front is at 0.15 and most features are 0.01 deep, so they reach from 0.148 to 0.158:
// sunk in a little to leave no gap, and raised enough not to flicker against the skin.
constexpr float kFace = 0.153f;  // z of the face's features

// The order is data: BuildHead makes one child per value in this order, and Person::face,
// Person::seatedFace and the baby's 6 are these numbers. A new face goes at the end, and the loop
// of eight in BuildHead must grow with it.
enum class Face { Neutral, Smile, Scared, Sad, Determined, Crying, Baby, Happy };

// Eyes at (+-0.07, 0.19) of the pivot, mouth around y 0.09.
MeshParts FaceParts(Face face) {
    MeshParts p;
    const float z = kFace;
    auto eyes = [&](Vec3 size) {
        for (float x : {-0.07f, 0.07f}) p.Box(size, {x, 0.19f, z}, kEye);
    };
    // A positive angle raises the inner ends: 20 gives the worried slant of Sad and Crying, and
    // -22 pulls the inner ends down for Determined. The sign flips per side so that the brows
    // mirror each other.
    auto brows = [&](float innerUp) {
        for (float side : {-1.0f, 1.0f})
            p.Box({0.07f, 0.016f, 0.01f}, {side * 0.07f, 0.245f, z}, kEye, {0, 0, -side * innerUp});
    };
    auto cheeks = [&] {
        for (float x : {-0.105f, 0.105f}) p.Box({0.05f, 0.03f, 0.008f}, {x, 0.125f, z - 0.002f}, kCheek);
    };
    switch (face) {
        case Face::Neutral:
            eyes({0.04f, 0.05f, 0.01f});
            p.Box({0.08f, 0.016f, 0.01f}, {0, 0.09f, z}, kMouth);
            break;
        case Face::Smile:
            eyes({0.04f, 0.05f, 0.01f});
            p.Box({0.08f, 0.02f, 0.01f}, {0, 0.08f, z}, kMouth);
            // The corners sit above the mouth bar, at 0.095 against 0.08, which curves it up. Sad
            // puts them below its bar instead.
            for (float x : {-0.05f, 0.05f}) p.Box({0.02f, 0.035f, 0.01f}, {x, 0.095f, z}, kMouth);
            cheeks();
            break;
        case Face::Scared:
            for (float x : {-0.07f, 0.07f}) {
                // Overlapping features are stacked in depth: the white's front is at z + 0.003 and
                // the pupil's at z + 0.007, so the pupil shows clearly on top.
                p.Box({0.065f, 0.075f, 0.008f}, {x, 0.19f, z - 0.001f}, kEyeWhite);
                p.Box({0.03f, 0.035f, 0.01f}, {x, 0.19f, z + 0.002f}, kEye);
            }
            brows(-12);
            p.Box({0.06f, 0.06f, 0.01f}, {0, 0.085f, z}, kMouth);
            break;
        case Face::Sad:
            eyes({0.04f, 0.04f, 0.01f});
            brows(20);
            p.Box({0.08f, 0.02f, 0.01f}, {0, 0.1f, z}, kMouth);
            for (float x : {-0.05f, 0.05f}) p.Box({0.02f, 0.035f, 0.01f}, {x, 0.085f, z}, kMouth);
            break;
        case Face::Determined:
            eyes({0.045f, 0.04f, 0.01f});
            brows(-22);
            p.Box({0.06f, 0.016f, 0.01f}, {0, 0.09f, z}, kMouth);
            break;
        case Face::Crying:
            for (float x : {-0.07f, 0.07f}) {
                p.Box({0.06f, 0.014f, 0.01f}, {x, 0.185f, z}, kEye);
                p.Box({0.022f, 0.07f, 0.01f}, {x, 0.135f, z + 0.001f}, kTear);
            }
            brows(20);
            p.Box({0.09f, 0.045f, 0.01f}, {0, 0.085f, z}, kMouth);
            break;
        case Face::Baby:
            for (float x : {-0.07f, 0.07f}) {
                p.Box({0.06f, 0.06f, 0.008f}, {x, 0.2f, z - 0.001f}, kEye);
                // The glint is shifted the same way in both eyes, as from one light, instead of
                // being mirrored.
                p.Box({0.02f, 0.02f, 0.01f}, {x + 0.012f, 0.212f, z + 0.002f}, kEyeWhite);
            }
            cheeks();
            // A blue plate with a white knob covers the place of the mouth.
            p.Box({0.09f, 0.06f, 0.012f}, {0, 0.09f, z + 0.002f}, Hex(0x7FD1FF));
            p.Box({0.035f, 0.035f, 0.02f}, {0, 0.09f, z + 0.01f}, Hex(0xFFFFFF));
            break;
        case Face::Happy:
            for (float side : {-1.0f, 1.0f}) {
                const float x = side * 0.07f;
                // Two short bars tilted 35 degrees against each other form an upturned arch, a
                // closed laughing eye.
                p.Box({0.036f, 0.014f, 0.01f}, {x - 0.014f, 0.19f, z}, kEye, {0, 0, 35});
                p.Box({0.036f, 0.014f, 0.01f}, {x + 0.014f, 0.19f, z}, kEye, {0, 0, -35});
            }
            p.Box({0.12f, 0.055f, 0.01f}, {0, 0.09f, z}, kMouth);
            p.Box({0.1f, 0.018f, 0.012f}, {0, 0.108f, z + 0.001f}, kEyeWhite);
            cheeks();
            break;
    }
    return p;
}

// A hair style's boxes in one colour (pigtails add their bows).
MeshParts HairParts(int style, Color c) {
    MeshParts p;
    auto crown = [&](float height) {
        // The crown rests on the skull's top at 0.33, so a height of 0.07 ends at 0.40. The second
        // box covers the back of the head.
        p.Box({0.34f, height, 0.32f}, {0, 0.33f + height / 2, -0.005f}, c);
        p.Box({0.34f, 0.2f, 0.04f}, {0, 0.24f, -0.165f}, c);
    };
    switch (style) {
        case 0:  // short crop
            crown(0.07f);
            p.Box({0.34f, 0.05f, 0.05f}, {0, 0.305f, 0.145f}, c);
            for (float x : {-0.172f, 0.172f}) p.Box({0.03f, 0.12f, 0.26f}, {x, 0.27f, -0.02f}, c);
            break;
        case 1:  // a tuft under a cap: sides and back only
            // Leaves out the crown because the cap's box starts at 0.32 and takes that space.
            p.Box({0.34f, 0.14f, 0.04f}, {0, 0.25f, -0.165f}, c);
            for (float x : {-0.172f, 0.172f}) p.Box({0.03f, 0.08f, 0.2f}, {x, 0.27f, -0.04f}, c);
            break;
        case 2:  // spikes
            crown(0.05f);
            for (int i = 0; i < 5; ++i) {
                const float x = -0.12f + 0.06f * static_cast<float>(i);
                // Five spikes from x -0.12 to 0.12 alternate between two rows in depth. The tilt
                // grows with the distance from the middle, 14.4 degrees at the ends, so the spikes
                // fan outward.
                p.Cone(0.05f, 0.13f, {x, 0.42f, 0.02f - 0.03f * static_cast<float>(i % 2)}, c, {-15, 0, -x * 120}, 10);
            }
            break;
        case 3:  // pigtails with bows
            crown(0.06f);
            p.Box({0.34f, 0.05f, 0.05f}, {0, 0.3f, 0.145f}, c);
            for (float side : {-1.0f, 1.0f}) {
                p.Box({0.1f, 0.18f, 0.1f}, {side * 0.22f, 0.18f, -0.06f}, c, {0, 0, side * 12});
                p.Box({0.09f, 0.05f, 0.03f}, {side * 0.2f, 0.29f, -0.06f}, Hex(0xE84A5F));
            }
            break;
        case 4:  // long
            crown(0.075f);
            p.Box({0.36f, 0.44f, 0.06f}, {0, 0.13f, -0.17f}, c);
            for (float x : {-0.18f, 0.18f}) p.Box({0.04f, 0.38f, 0.24f}, {x, 0.16f, -0.035f}, c);
            p.Box({0.22f, 0.06f, 0.05f}, {-0.06f, 0.3f, 0.145f}, c, {0, 0, 8});
            break;
        case 5:  // a bun
            crown(0.06f);
            p.Box({0.34f, 0.04f, 0.05f}, {0, 0.31f, 0.145f}, c);
            p.Box({0.15f, 0.15f, 0.15f}, {0, 0.44f, -0.1f}, c, {20, 0, 0});
            break;
        default:
            // An unknown style yields no boxes, which is a bald head rather than an error.
            break;
    }
    return p;
}

// The hair colour of the styles without variants.
Color StyleColour(int style) {
    switch (style) {
        case 1:
            return Hex(0x4A3222);
        case 2:
            return Hex(0x1E1A18);
        case 3:
            return Hex(0x7A4A26);
        case 5:
            return Hex(0x2A2320);
        default:
            // BuildHead draws styles 0 and 4 from kHairVariants directly and asks here only for 1,
            // 2, 3 and 5.
            return kHairVariants[0];
    }
}

// A head pivot with its HeadDynamic: skull, the eight faces, googly eyes, the
// six hair styles (0 and 4 in the four hair colours; none when style is -1),
// all at `scale`, showing face and style.
HeadDynamic* BuildHead(Object* parent, Vec3 at, Color skin, float scale, int face, int style,
                       Object** skullOut = nullptr) {
    Object* pivot = Node("HeadPivot", parent, at);
    auto* head = pivot->AddComponent<HeadDynamic>();
    Object* skull = Node("Skull", pivot);
    // The scale acts about the pivot at the neck, so a bigger head grows upward and outward and
    // stays on its shoulders. Faces, hair and cap hang below the skull and scale with it.
    skull->transform().SetLocalScale(Vec3::One() * scale);
    MeshParts bone;
    bone.Box(kSkull, {0, 0.17f, 0}, skin);
    for (float x : {-0.17f, 0.17f}) bone.Box({0.04f, 0.08f, 0.06f}, {x, 0.17f, 0}, skin);
    Draw(skull, bone, true);

    Object* faces = Node("Faces", skull);
    for (int i = 0; i < 8; ++i)
        Draw(Node(("Face" + std::to_string(i)).c_str(), faces), FaceParts(static_cast<Face>(i)));
    // This gets the parent of the faces, not the skull; a face is chosen by its child index below
    // it.
    head->head = faces;

    Object* googly = Node("Googly", skull);
    MeshParts eyes;
    for (float x : {-0.075f, 0.075f}) {
        eyes.Box({0.1f, 0.1f, 0.03f}, {x, 0.2f, kFace + 0.01f}, kEyeWhite);
        // The pupils are pushed outward by unequal amounts, 0.02 and 0.015, for a slightly
        // crossed-up stare. The whites stand in front of the drawn eyes and hide them.
        eyes.Box({0.04f, 0.04f, 0.01f}, {x + (x > 0 ? 0.02f : -0.015f), 0.19f, kFace + 0.03f}, kEye);
    }
    Draw(googly, eyes);
    googly->SetActive(false);
    head->googly = googly;

    // Until the figure's modes choose, it shows its usual face and hair.
    for (Object* f : faces->children()) f->SetActive(f->GetSiblingIndex() == face);
    // With style -1 no Hair node is made and head->hair is left unassigned.
    if (style >= 0) {
        Object* hair = Node("Hair", skull);
        for (int i = 0; i < 6; ++i) {
            Object* s = Node(("Style" + std::to_string(i)).c_str(), hair);
            // These two styles have an extra level: the style node is empty and holds Colour0 to
            // Colour3, of which only the first starts visible. The other styles carry their mesh
            // on the style node itself.
            if (i == 0 || i == 4) {
                for (int v = 0; v < 4; ++v)
                    Draw(Node(("Colour" + std::to_string(v)).c_str(), s), HairParts(i, kHairVariants[v]))
                        ->object()
                        .SetActive(v == 0);
            } else {
                Draw(s, HairParts(i, StyleColour(i)));
            }
            s->SetActive(i == style);
        }
        head->hair = hair;
    }
    // Gives callers the scaled node, so that a cap attached to it fits the head at any headSize.
    if (skullOut) *skullOut = skull;
    return head;
}

// ---- people

enum class Outfit { ShirtAndPants, ShirtAndShorts, Dress };

// The int fields are indices: hair selects a child of Hair, face and seatedFace follow the order
// of Face, and the last three point into ClothesPalette. The defaults stand for a grown-up in
// shirt and trousers with a scared running face.
struct Person {
    float size = 1;      // height, times a grown-up's
    float headSize = 1;  // head, times a grown-up's
    Color skin;
    Outfit outfit = Outfit::ShirtAndPants;
    bool longSleeves = false;
    bool cap = false;
    int hair = 0;        // the default hair style
    int face = 2;        // running face
    int seatedFace = 0;  // seated face
    bool baby = false;
    bool pet = false;
    int shirt = 0, pants = 9, capColour = 0;  // palette entries of the template
};

struct PersonKind {
    std::string_view kind;
    Person person;
};
// Each kind's build, skin, clothes, hair and the colours its template wears.
const PersonKind kPeople[] = {
    {"RunningMan", {.skin = Hex(0xF1C8A0), .longSleeves = true, .hair = 0, .shirt = 5, .pants = 9}},
    {"RunningWoman", {.size = 0.95f, .skin = Hex(0xC68A5E), .outfit = Outfit::Dress, .hair = 4, .shirt = 0}},
    {"RunningWomanBaby",
     {.size = 0.95f, .skin = Hex(0x8D5A3B), .hair = 5, .face = 4, .baby = true, .shirt = 3, .pants = 5}},
    {"RunningGirl",
     {.size = 0.7f, .headSize = 1.12f, .skin = Hex(0xF5D0B0), .outfit = Outfit::Dress, .hair = 3, .shirt = 7}},
    {"RunningKid",
     {.size = 0.68f,
      .headSize = 1.12f,
      .skin = Hex(0xD9A066),
      .outfit = Outfit::ShirtAndShorts,
      .cap = true,
      .hair = 1,
      .shirt = 2,
      .pants = 5}},
    {"RunningKidDog",
     {.size = 0.7f,
      .headSize = 1.12f,
      .skin = Hex(0xFFDBC0),
      .outfit = Outfit::ShirtAndShorts,
      .hair = 2,
      .pet = true,
      .shirt = 4,
      .pants = 1}},
};

Person PersonOf(std::string_view kind) {
    // An unlisted kind gets the build of the first entry, so the order of kPeople matters at the
    // top. The figure still carries the requested name, since MakeFigure takes it from the kind.
    for (const PersonKind& p : kPeople)
        if (p.kind == kind) return p.person;
    return kPeople[0].person;
}

// Equals the leg's full length: the shoe is centred at -0.83 and 0.1 high, so its sole is at
// -0.88, on the ground. PersonStates gets the same number, because the clips set the hips' height
// outright.
constexpr float kHip = 0.88f;  // hip height, rig units

// Legs: pivots at the hips, hanging down to the shoes. Pants and shorts carry
// their cloth in slot 0, shoes (and bare shins) in slot 1; bare legs are one
// vertex-coloured part.
Object* BuildLegs(Object* hips, const Person& p, const std::shared_ptr<Material>& cloth) {
    Object* legs = Node("Legs", hips);
    // True when the legs wear cloth. For a Dress it is false: there is no seat, and the bare legs
    // use slot 0 of the white material alone.
    const bool dressed = p.outfit != Outfit::Dress;
    if (dressed) {
        MeshParts seat;
        seat.Box({0.38f, 0.16f, 0.22f}, {0, -0.02f, 0}, Color::White());
        seat.EmitOn(*legs, {cloth});
    }
    // The leg node sits at the hip joint and its boxes hang below it, so turning the node swings
    // the leg from the hip.
    for (float side : {-1.0f, 1.0f}) {
        Object* leg = Node(side < 0 ? "LegL" : "LegR", legs, {side * 0.105f, 0, 0});
        MeshParts parts;
        const int clothSlot = 0, rest = dressed ? 1 : 0;
        switch (p.outfit) {
            case Outfit::ShirtAndPants:
                // Cloth boxes have white vertices so that the palette material shows its own
                // colour.
                parts.Box({0.16f, 0.78f, 0.18f}, {0, -0.39f, 0}, {Color::White(), clothSlot});
                break;
            case Outfit::ShirtAndShorts:
                parts.Box({0.17f, 0.34f, 0.19f}, {0, -0.17f, 0}, {Color::White(), clothSlot});
                // The shin starts at -0.32, just inside the shorts that end at -0.34, so no gap
                // opens between them.
                parts.Box({0.12f, 0.46f, 0.13f}, {0, -0.55f, 0}, {p.skin, rest});
                parts.Box({0.15f, 0.06f, 0.16f}, {0, -0.74f, 0}, {Hex(0xFFFFFF), rest});  // socks
                break;
            case Outfit::Dress:
                parts.Box({0.12f, 0.78f, 0.13f}, {0, -0.39f, 0}, {p.skin, rest});
                break;
        }
        parts.Box({0.17f, 0.1f, 0.27f}, {0, -0.83f, 0.04f}, {kShoe, rest});
        // The material order must match the slot numbers above, cloth first and white second. Only
        // the left leg passes true for the shadow.
        if (dressed) parts.EmitOn(*leg, {cloth, White()}, side < 0);
        else Draw(leg, parts, side < 0);
    }
    return legs;
}

// The upper body: torso (or the dress's bodice and skirt) and arms from the
// shoulders, the cloth in slot 1 over skin in slot 0.
Object* BuildUpper(Object* hips, const Person& p, const std::shared_ptr<Material>& cloth) {
    Object* upper = Node("Upper", hips);
    MeshParts torso;
    const bool dress = p.outfit == Outfit::Dress;
    // Slots are the reverse of the trousers': skin and trim use the default slot 0 and the cloth
    // is slot 1. Code that recolours a shirt or dress has to change slot 1, for trousers slot 0.
    torso.Box({0.4f, 0.52f, 0.24f}, {0, 0.3f, 0}, {Color::White(), 1});
    if (dress) {
        // The skirt is part of the torso's mesh, so a dress is recoloured through this one node
        // and the legs swing freely under it.
        torso.Cone(0.34f, 0.95f, {0, -0.1f, 0}, {Color::White(), 1}, {}, 10);
        torso.Box({0.42f, 0.05f, 0.26f}, {0, 0.1f, 0}, Hex(0xFFF6E0));  // a sash
    }
    torso.Box({0.12f, 0.08f, 0.12f}, {0, 0.58f, 0}, p.skin);  // neck
    torso.EmitOn(*upper, {White(), cloth}, true);
    for (float side : {-1.0f, 1.0f}) {
        Object* arm = Node(side < 0 ? "ArmL" : "ArmR", upper, {side * 0.26f, 0.52f, 0});
        MeshParts parts;
        const float sleeve = p.longSleeves ? 0.5f : 0.22f;
        parts.Box({0.13f, sleeve, 0.14f}, {0, -sleeve / 2 + 0.03f, 0}, {Color::White(), 1});
        // Sleeve and bare arm together measure 0.52. A short sleeve of 0.22 runs from 0.03 to
        // -0.19, the 0.30 of skin from there to -0.49, and the hand follows. Long sleeves leave
        // 0.02 of wrist.
        const float bare = 0.52f - sleeve;
        if (bare > 0) parts.Box({0.1f, bare, 0.11f}, {0, -sleeve - bare / 2 + 0.03f, 0}, p.skin);
        parts.Box({0.11f, 0.1f, 0.12f}, {0, -0.54f, 0}, p.skin);  // hand
        parts.EmitOn(*arm, {White(), cloth});
    }
    return upper;
}

// The baby in its carrier's arms, in a onesie, with its own head.
HeadDynamic* BuildBaby(Object* hips, Object** babyOut) {
    // Hangs on the hips, not on an arm, so it follows the bob and lean while the arms only take
    // the pose of holding it.
    Object* baby = Node("Baby", hips, {0, 0.3f, 0.22f}, {-8, 0, 0});
    MeshParts body;
    const Color onesie = Hex(0xFFF1A8);
    body.Box({0.2f, 0.24f, 0.16f}, {0, 0, 0}, onesie);
    for (float x : {-0.05f, 0.05f}) body.Box({0.08f, 0.12f, 0.09f}, {x, -0.14f, 0.04f}, onesie, {-50, 0, 0});
    for (float x : {-0.12f, 0.12f}) body.Box({0.06f, 0.14f, 0.07f}, {x, 0.02f, 0.02f}, onesie, {-30, 0, 0});
    Draw(baby, body);
    // Face 6 is Face::Baby, and -1 asks for no hair.
    HeadDynamic* head = BuildHead(baby, {0, 0.12f, 0}, Hex(0xE8B894), 0.55f, 6, -1);
    // A baby wears no hair: a knitted hat instead.
    Object* skull = head->object().Find("Skull");
    MeshParts bonnet;
    bonnet.Box({0.36f, 0.12f, 0.34f}, {0, 0.35f, -0.01f}, Hex(0x7FD1FF));
    bonnet.Box({0.08f, 0.08f, 0.08f}, {0, 0.44f, -0.01f}, Hex(0xFFFFFF));
    Draw(Node("Bonnet", skull), bonnet);
    *babyOut = baby;
    return head;
}

// ---- animals

struct Animal {
    bool cat = false;
    float size = 1;
    Color coat, belly, ears, eyes;
};

// A four-legged body: body pivot, head (snout and ears, or a cat's points),
// tail and legs, all in rig units.
void BuildAnimal(Object* rig, const Animal& a) {
    // The same heights, 0.3 for a cat and 0.45 for a dog, are written again in the AnimalGait
    // values given to AnimalStates. The clips set the body's height from those, so change both
    // places together.
    const float h = a.cat ? 0.3f : 0.45f;
    const Vec3 body = a.cat ? Vec3{0.2f, 0.2f, 0.46f} : Vec3{0.3f, 0.3f, 0.66f};
    Object* pivot = Node("Body", rig, {0, h, 0});
    MeshParts trunk;
    trunk.Box(body, {}, a.coat);
    trunk.Box({body.x * 0.8f, 0.04f, body.z * 0.7f}, {0, -body.y / 2, 0.02f}, a.belly);
    if (a.cat) {
        for (int i = 0; i < 3; ++i)
            trunk.Box({body.x + 0.01f, 0.12f, 0.035f}, {0, 0.05f, -0.12f + 0.1f * static_cast<float>(i)},
                      Hex(0xC8641E));
    } else {
        trunk.Box({body.x + 0.02f, 0.06f, 0.06f}, {0, 0.04f, body.z / 2 - 0.04f}, Hex(0xE84A5F));  // collar
    }
    Draw(pivot, trunk, true);

    Object* head = Node("Head", pivot, {0, body.y * 0.45f, body.z / 2});
    MeshParts face;
    const float s = a.cat ? 0.75f : 1.15f;
    face.Box(Vec3{0.26f, 0.24f, 0.24f} * s, Vec3{0, 0.08f, 0.08f} * s, a.coat);
    // The z of the head box's front: its centre at 0.08 plus half its depth, 0.12, times s. For a
    // dog that is 0.23. Snout, nose and eyes are placed from it, so they follow a change of s.
    const float front = (0.08f + 0.12f) * s;
    if (a.cat) {
        face.Box(Vec3{0.12f, 0.07f, 0.05f}, {0, 0.03f, front + 0.02f}, a.belly);
        face.Box({0.03f, 0.025f, 0.02f}, {0, 0.06f, front + 0.045f}, Hex(0xF27BB8));
        for (float x : {-0.06f, 0.06f}) face.Cone(0.045f, 0.09f, {x, 0.2f, 0.04f}, a.ears, {}, 10);
    } else {
        face.Box({0.15f, 0.12f, 0.16f}, {0, 0.03f, front + 0.06f}, a.belly);
        face.Box({0.06f, 0.05f, 0.03f}, {0, 0.07f, front + 0.145f}, kEye);  // nose
        for (float side : {-1.0f, 1.0f})
            face.Box({0.06f, 0.16f, 0.1f}, {side * 0.15f, 0.08f, 0.05f}, a.ears, {0, 0, side * 14});
    }
    for (float x : {-0.06f * s, 0.06f * s}) {
        face.Box({0.05f * s, 0.05f * s, 0.01f}, {x, 0.12f * s, front + 0.004f}, a.eyes);
        face.Box({0.02f * s, 0.03f * s, 0.012f}, {x, 0.12f * s, front + 0.008f}, kEye);
    }
    Draw(head, face);

    Object* tail = Node("Tail", pivot, {0, body.y * 0.3f, -body.z / 2});
    MeshParts t;
    const float length = a.cat ? 0.36f : 0.26f;
    // The tail's pivot is at its root on the rump and the box runs backward from it, so wagging
    // turns it about the root.
    t.Box({0.05f, 0.05f, length}, {0, 0, -length / 2}, a.coat);
    t.Box({0.055f, 0.055f, 0.06f}, {0, 0, -length + 0.02f}, a.cat ? Hex(0xC8641E) : a.belly);
    Draw(tail, t);

    const float legLength = h + body.y * 0.1f;
    const char* names[] = {"LegFL", "LegFR", "LegBL", "LegBR"};
    for (int i = 0; i < 4; ++i) {
        // Even i is left and i below 2 is front, matching names: i = 2 gives a negative x and z,
        // LegBL. The clips find the legs by these names.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (body.x / 2 - 0.04f);
        const float z = (i < 2 ? 1.0f : -1.0f) * (body.z / 2 - 0.07f);
        Object* leg = Node(names[i], pivot, {x, -body.y * 0.1f, z});
        MeshParts l;
        l.Box({0.08f, legLength, 0.09f}, {0, -legLength / 2, 0}, a.coat);
        l.Box({0.09f, 0.05f, 0.11f}, {0, -legLength + 0.025f, 0.01f}, a.belly);
        Draw(leg, l);
    }
}

struct AnimalKind {
    std::string_view kind;
    Animal animal;
};
// The animal kinds: build and coat.
const AnimalKind kAnimals[] = {
    {"RunningDog", {false, 1, Hex(0xC98B4F), Hex(0xF4E3C8), Hex(0x7A4A26), Hex(0xFFFFFF)}},
    {"RunningKitten", {true, 1, Hex(0xF08A3C), Hex(0xFFF1DC), Hex(0xF08A3C), Hex(0x9BE36B)}},
};
// The small dog a person may run with.
const Animal kPet{false, 0.7f, Hex(0x2E2E33), Hex(0xF4F4F4), Hex(0x2E2E33), Hex(0xFFFFFF)};

// The kind's animal, or null for a person.
const Animal* AnimalOf(std::string_view kind) {
    // The pointer leads into the constant table, so it remains valid and the caller must not free
    // it.
    for (const AnimalKind& a : kAnimals)
        if (a.kind == kind) return &a.animal;
    return nullptr;
}

// ---- the speech bubble

// Over the head and to the side: a white bubble with a dark line of text, on a
// canvas that faces the camera. The bubble itself is what scales in and out.
void BuildSpeechBubble(RunningMan& man, float height) {
    Object* bubble = Node("SpeechBubble", &man.object(), {0.12f, height, 0});
    Object* face = Node("Canvas", bubble);
    face->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    face->AddComponent<Billboard>();
    // The small scale is on the canvas, which leaves the bubble node's own scale at 1 for growing
    // and shrinking. The 460 by 150 box comes out 0.276 by 0.09.
    face->transform().SetLocalScale(Vec3::One() * 0.0006f);
    Object* back = Node("Back", face);
    auto* image = back->AddComponent<Image>();
    image->shape = Image::Shape::RoundedRectangle;
    image->cornerRadius = 50;
    image->color = Hex(0xFFFFFF, 0.96f);
    image->raycastTarget = false;
    image->rect().size = {460, 150};
    Object* tip = Node("Tip", face, {-150, -80, 0}, {0, 0, 45});
    auto* tipImage = tip->AddComponent<Image>();
    tipImage->color = image->color;
    tipImage->raycastTarget = false;
    tipImage->rect().size = {50, 50};
    // Moves the turned square behind the white box, so that only its lower corner shows, as the
    // bubble's pointer. At y -80 its corner reaches about 40 units below the box.
    tip->SetAsFirstSibling();
    Object* label = Node("Text", face);
    auto* text = label->AddComponent<Text>();
    text->fontSize = 56;
    text->color = kit::palette::kTextDark;
    text->rect().size = {440, 140};
    man.speechBubble = bubble;
    man.speechTxt = text;
}

// ---- whole figures

// A figure's root (named after its kind, with its RunningMan and Animator) and
// its rig, the parent of the model at rigScale.
struct Figure {
    Object* root;
    RunningMan* man;
    Object* rig;
};
Figure MakeFigure(std::string_view kind, Object& parent, float rigScale) {
    // The root itself stays unscaled; only the rig below it is sized. What hangs directly on the
    // root, like bubble, pet and collider, is therefore measured in the parent's units.
    Object* root = Object::Create(std::string(kind), &parent);
    auto* man = root->AddComponent<RunningMan>();
    root->AddComponent<Animator>();
    man->savedPath = std::string(kind);
    man->randomClothesColors = ClothesPalette();
    Object* rig = Node("Rig", root);
    rig->transform().SetLocalScale(Vec3::One() * rigScale);
    // The figure's body for the gun's aim line: a trigger that shots pass through.
    root->SetLayer(PhysicsWorld::kIgnoreRaycastLayer);
    auto* body = root->AddComponent<BoxCollider>();
    body->isTrigger = true;
    // Sized by rigScale because the collider is on the unscaled root. At 0.2 it is 0.12 by 0.36 by
    // 0.1, and the centre at half its height puts its base on the ground.
    body->size = Vec3{0.6f, 1.8f, 0.5f} * rigScale;
    body->centre = Vec3{0, 0.9f, 0} * rigScale;
    return {root, man, rig};
}

Object* BuildPerson(std::string_view kind, Object& parent) {
    const Person p = PersonOf(kind);
    // One rig unit is 0.2 parent units for a grown-up. A child of size 0.7 gets 0.14 and keeps the
    // same rig measures, so the same clips fit.
    const auto [root, man, rig] = MakeFigure(kind, parent, 0.2f * p.size);
    const auto& palette = ClothesPalette();

    Object* hips = Node("Hips", rig, {0, kHip, 0});
    Object* legs = BuildLegs(hips, p, palette[static_cast<size_t>(p.pants)]);
    Object* upper = BuildUpper(hips, p, palette[static_cast<size_t>(p.shirt)]);
    Object* skull = nullptr;
    man->head = BuildHead(hips, {0, 0.62f, 0}, p.skin, p.headSize, p.face, p.hair, &skull);
    // RunningMan gets either a dress, in the upper body node alone, or a shirt and pants as two
    // nodes, so each piece of clothing can have its own colour.
    if (p.outfit == Outfit::Dress) {
        man->dress = upper;
    } else {
        man->shirt = upper;
        man->pants = legs;
    }
    if (p.cap) {
        Object* cap = Node("Cap", skull);
        MeshParts parts;
        parts.Box({0.35f, 0.1f, 0.33f}, {0, 0.37f, 0}, Color::White());
        parts.Box({0.3f, 0.025f, 0.15f}, {0, 0.33f, 0.22f}, Color::White());
        parts.Box({0.08f, 0.06f, 0.01f}, {0, 0.375f, 0.168f}, {Hex(0xFFFFFF), 1});  // badge
        // The cap's cloth is slot 0 and the badge slot 1, so a new hat colour leaves the badge
        // white.
        parts.EmitOn(*cap, {palette[static_cast<size_t>(p.capColour)], White()});
        man->hat = cap;
    }
    if (p.baby) {
        Object* baby = nullptr;
        man->babyHead = BuildBaby(hips, &baby);
        man->baby = baby;
        man->isBaby = true;
    }
    if (p.pet) {
        // Placed beside the person on the root, outside the Rig, so neither the person's size nor
        // the person's clips affect it. It has its own Animator and its own Rig, because clip
        // paths start at the Animator's object.
        Object* pet = Node("Pet", root, {RunningMan::kPetSide, 0, 0});
        const Animal& dog = kPet;
        auto* animator = pet->AddComponent<Animator>();
        // 0.45 repeats the body height BuildAnimal uses for a dog, and the tempo of 1.25 shortens
        // the run cycle from 0.36 s to 0.288 s.
        const AnimalGait gait{0.45f, 1.25f};
        auto full = AnimalStates(gait);
        // Its own states only run; sitting, standing and walking come with the
        // person's petForceSit.
        auto own = std::make_shared<AnimatorController>();
        // Find's result is used without a check, so AnimalStates must keep a state named Run. The
        // clip is shared with the full set.
        own->AddState("Run", full->Find("Run")->clip, full->Find("Run")->speed);
        Object* petRig = Node("Rig", pet);
        petRig->transform().SetLocalScale(Vec3::One() * 0.2f * dog.size);
        BuildAnimal(petRig, dog);
        animator->SetController(own);
        pet->SetActive(false);  // shown when the figure is made
        man->pet = pet;
        man->petForceSit = full;
    }
    // Hip height, neck offset and head, brought to parent units. For a man (0.88 + 0.62 + 0.4) *
    // 0.2 = 0.38, so his health bar floats at 0.405 and his speech bubble at 0.495.
    const float top = (kHip + 0.62f + 0.4f * p.headSize) * 0.2f * p.size;
    BuildSpeechBubble(*man, top + 0.115f);
    man->healthBarHeight = top + 0.025f;
    man->randomizeClothes = true;
    man->defaultHair = p.hair;
    man->defaultHead = p.face;
    man->defaultHeadSitting = p.seatedFace;
    // Given last, when the nodes named in the clip paths exist. Sizes below 0.9 count as children,
    // with a stride of 0.9 and a tempo of 1.25; the women at 0.95 move like adults.
    root->GetComponent<Animator>()->SetController(
        PersonStates({kHip, p.size < 0.9f ? 0.9f : 1.0f, p.size < 0.9f ? 1.25f : 1.0f, p.baby}));
    return root;
}

Object* BuildAnimalFigure(std::string_view kind, const Animal& a, Object& parent) {
    const auto [root, man, rig] = MakeFigure(kind, parent, 0.2f * a.size);
    BuildAnimal(rig, a);
    man->isCat = a.cat;
    man->isDog = !a.cat;
    // The heights are written for an animal of size 1, as both listed kinds are. Cat and dog come
    // to 0.11 and 0.15, with the health bar 0.03 above. Animals get no speech bubble and no
    // HeadDynamic.
    const float top = (a.cat ? 0.55f : 0.75f) * 0.2f;
    man->healthBarHeight = top + 0.03f;
    // The body height must agree with BuildAnimal's. A cat's tempo of 1.3 brings its run cycle to
    // about 0.28 s.
    root->GetComponent<Animator>()->SetController(AnimalStates({a.cat ? 0.3f : 0.45f, a.cat ? 1.3f : 1.0f}));
    return root;
}

}  // namespace

Object* BuildSurvivor(std::string_view kind, Object& parent) {
    // The animal table is asked first; whatever it does not list is built as a person, and a name
    // unknown to both tables ends up with the build of RunningMan.
    if (const Animal* animal = AnimalOf(kind)) return BuildAnimalFigure(kind, *animal, parent);
    return BuildPerson(kind, parent);
}

}  // namespace ravel::content::safehouse
