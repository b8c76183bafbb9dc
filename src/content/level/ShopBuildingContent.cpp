#include "content/level/ShopBuildingContent.h"

#include <vector>

#include "content/kit/MeshParts.h"
#include "content/kit/Palette.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/localization/FastLocalize.h"
#include "game/loot/GunShopGame.h"

namespace ravel::content::level {

using game::GunShopGame;
using kit::Hex;
using kit::MeshParts;
using kit::Node;

namespace {

// A building's own axes: its front faces +z (the road, as the street runner
// turns it), x runs along the road, y is up from the building's origin, which
// stands half a unit over the road's top. The street runner's camera stops at
// about (-8.3, 2.6, 1.3) in these axes (the safe house's at (-6.7, 3.8, -1.1))
// and looks along -z, so the entrance is there, eight units along the front.
constexpr float kGround = -0.28f;  // the pavement's top
constexpr float kWallDepth = 0.6f;
constexpr float kLeft = 1.5f, kRight = -18.5f;  // the front's ends along x
constexpr float kHeight = 9.0f;
constexpr float kDoorWidth = 2.8f;
constexpr float kShutterHeight = 2.7f;  // rolled up to GunShopGame::kShutterOpenY, it clears the doorway
constexpr float kDoorTop = kGround + kShutterHeight;

struct Look {
    const char* name;
    float doorX;  // the entrance's middle along x
    float front;  // the front wall's face, far enough for the camera to take in the sign
    Color wall, trim, shutter;
    bool safeHouse;
};

constexpr Look kGunShopLook{"GunShop", -8.3f, -10.5f, Hex(0xB5654A), Hex(0x5B3A2E), Hex(0x9AA3AD), false};
constexpr Look kSafeHouseLook{"SafeHouse", -6.9f, -12.5f, Hex(0x7D8C7A), Hex(0x3F4A3D), Hex(0x6F7A63), true};

constexpr Color kPavement = Hex(0xA7A39B);
constexpr Color kKerb = Hex(0xC9C6BE);
constexpr Color kInside = Hex(0x1C1A18);
constexpr Color kInsideLight = Hex(0xF6D57A);
constexpr Color kGlass = Hex(0x2E4057);
constexpr Color kGlassShine = Hex(0x6E8FAF);
constexpr Color kBars = Hex(0x2A2D31);
constexpr Color kSandbag = Hex(0xC2A878);

// A box between two corners.
void Span(MeshParts& m, Vec3 a, Vec3 b, const Color& c) {
    const Vec3 size{std::abs(b.x - a.x), std::abs(b.y - a.y), std::abs(b.z - a.z)};
    m.Box(size, (a + b) * 0.5f, c);
}

void AddFront(MeshParts& m, const Look& look) {
    const float kFront = look.front;
    const float d0 = look.doorX - kDoorWidth / 2, d1 = look.doorX + kDoorWidth / 2;
    const float back = kFront - kWallDepth;
    // The pavement before it, down to the kerb.
    Span(m, {kLeft + 1, kGround - 0.3f, 2.4f}, {kRight - 1, kGround, kFront}, kPavement);
    Span(m, {kLeft + 1, kGround - 0.45f, 2.7f}, {kRight - 1, kGround + 0.02f, 2.4f}, kKerb);
    // The front wall around the doorway, the body behind it.
    Span(m, {d1, kGround, kFront}, {kLeft, kHeight, back}, look.wall);
    Span(m, {kRight, kGround, kFront}, {d0, kHeight, back}, look.wall);
    Span(m, {d0, kDoorTop, kFront}, {d1, kHeight, back}, look.wall);
    Span(m, {kLeft, kGround, back}, {kRight, kHeight, kFront - 12}, look.wall);
    // Inside the doorway: the threshold, a dark shop with a lit strip and shelves.
    Span(m, {d0, kGround - 0.3f, kFront}, {d1, kGround, back}, look.trim);
    Span(m, {d0, kGround, back + 0.01f}, {d1, kDoorTop, back - 0.02f}, kInside);
    Span(m, {d0 + 0.3f, kDoorTop - 0.5f, back + 0.02f}, {d1 - 0.3f, kDoorTop - 0.4f, back + 0.01f}, kInsideLight);
    for (const float y : {0.5f, 1.2f})
        Span(m, {d0 + 0.2f, y, back + 0.03f}, {d1 - 0.2f, y + 0.08f, back + 0.01f}, Hex(0x3A332C));
    // The frame round the doorway, the cornice, the parapet.
    Span(m, {d0 - 0.25f, kGround, kFront + 0.12f}, {d0, kDoorTop + 0.25f, kFront - 0.05f}, look.trim);
    Span(m, {d1, kGround, kFront + 0.12f}, {d1 + 0.25f, kDoorTop + 0.25f, kFront - 0.05f}, look.trim);
    Span(m, {d0 - 0.25f, kDoorTop, kFront + 0.12f}, {d1 + 0.25f, kDoorTop + 0.25f, kFront - 0.05f}, look.trim);
    Span(m, {kLeft + 0.2f, kHeight, kFront + 0.3f}, {kRight - 0.2f, kHeight + 0.5f, kFront - 1}, look.trim);
    Span(m, {kLeft + 0.1f, 4.95f, kFront + 0.15f}, {kRight - 0.1f, 5.15f, kFront - 0.05f}, look.trim);
    // Shop windows either side of the entrance, barred; windows upstairs.
    for (const float x : {look.doorX + 3.4f, look.doorX - 3.4f, look.doorX + 7.2f, look.doorX - 7.2f}) {
        Span(m, {x - 1.4f, kGround + 0.7f, kFront + 0.06f}, {x + 1.4f, kGround + 2.5f, kFront - 0.02f}, kGlass);
        Span(m, {x - 1.2f, kGround + 2.1f, kFront + 0.08f}, {x - 0.4f, kGround + 2.3f, kFront + 0.06f}, kGlassShine);
        for (int bar = 0; bar < 6; ++bar) {
            const float bx = x - 1.2f + 0.48f * bar;
            Span(m, {bx - 0.04f, kGround + 0.7f, kFront + 0.14f}, {bx + 0.04f, kGround + 2.5f, kFront + 0.08f}, kBars);
        }
        Span(m, {x - 1.6f, kGround + 0.55f, kFront + 0.25f}, {x + 1.6f, kGround + 0.7f, kFront - 0.02f}, look.trim);
    }
    for (const float x : {look.doorX, look.doorX + 3.6f, look.doorX - 3.6f, look.doorX + 7.2f, look.doorX - 7.2f}) {
        Span(m, {x - 0.8f, 5.8f, kFront + 0.05f}, {x + 0.8f, 7.9f, kFront - 0.02f}, kGlass);
        Span(m, {x - 0.95f, 5.65f, kFront + 0.2f}, {x + 0.95f, 5.8f, kFront - 0.02f}, look.trim);
    }
    if (look.safeHouse) {
        // Sandbags piled either side of the entrance.
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 3; ++i)
                for (const float side : {-1.0f, 1.0f}) {
                    const float x = look.doorX + side * (kDoorWidth / 2 + 0.6f + 0.75f * i) + (row % 2) * 0.3f;
                    m.Box({0.72f, 0.32f, 0.5f}, {x, kGround + 0.16f + 0.32f * row, kFront + 0.6f}, kSandbag);
                }
    }
}

// A sign board over the entrance with a localized text, facing the street.
Object* AddSign(Object& root, const char* name, const Look& look, const char* key, const Color& board,
                const Color& text, Ref<Text>* textOut) {
    const float kFront = look.front;
    Object* sign = Node(name, &root, {look.doorX, 3.85f, kFront + 0.2f});
    MeshParts m;
    m.Box({5.2f, 1.2f, 0.2f}, {}, board);
    m.Box({5.4f, 0.12f, 0.26f}, {0, 0.65f, 0}, Hex(0x2A2D31));
    m.Box({5.4f, 0.12f, 0.26f}, {0, -0.65f, 0}, Hex(0x2A2D31));
    m.EmitOn(*sign);
    // The canvas faces +z, toward the street.
    Object* face = Node("Canvas", sign, {0, 0, 0.12f}, {0, 180, 0});
    face->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    face->transform().SetLocalScale(Vec3::One() * 0.01f);
    auto* label = Node("Text", face)->AddComponent<Text>();
    label->fontSize = 95;
    label->fontSizeMin = 50;
    label->color = text;
    label->rect().size = {480, 110};
    label->raycastTarget = false;
    auto* localize = label->object().AddComponent<game::FastLocalize>();
    localize->key = key;
    localize->forceCaps = true;
    if (textOut) *textOut = label;
    return sign;
}

Object* BuildBuilding(Object& parent, const Look& look) {
    Object* root = Node(look.name, &parent);
    auto* building = root->AddComponent<GunShopGame>();
    const float kFront = look.front;
    building->isSafeHouse = look.safeHouse;
    MeshParts m;
    AddFront(m, look);
    m.Emit("Building", root, true);

    // The shutter in the wall's thickness, rolling up into it; the glass door
    // leaves behind it.
    Object* shutter = Node("Shutter", root, {look.doorX, kGround + kShutterHeight / 2, kFront - kWallDepth / 2});
    MeshParts s;
    s.Box({kDoorWidth, kShutterHeight, 0.06f}, {}, look.shutter);
    for (int slat = 0; slat < 9; ++slat)
        s.Box({kDoorWidth, 0.04f, 0.08f}, {0, -kShutterHeight / 2 + 0.3f * slat + 0.15f, 0}, Hex(0x6C747C));
    s.EmitOn(*shutter);
    building->door = shutter;
    for (const float side : {-1.0f, 1.0f}) {
        Object* leaf =
            Node(side < 0 ? "Door0" : "Door1", root,
                 {look.doorX + side * kDoorWidth / 4, kGround + (kDoorTop - kGround) / 2, kFront - kWallDepth + 0.08f});
        MeshParts l;
        l.Box({kDoorWidth / 2 - 0.04f, kDoorTop - kGround, 0.05f}, {}, kGlass);
        l.Box({0.1f, kDoorTop - kGround, 0.07f}, {side * (kDoorWidth / 4 - 0.05f), 0, 0}, look.trim);
        l.Box({kDoorWidth / 2, 0.1f, 0.07f}, {0, (kDoorTop - kGround) / 2 - 0.05f, 0}, look.trim);
        l.Box({0.06f, 0.4f, 0.1f}, {-side * (kDoorWidth / 4 - 0.2f), 0, 0.04f}, Hex(0xD9AE3F));
        l.EmitOn(*leaf);
        building->doors.emplace_back(leaf);
    }

    if (look.safeHouse) {
        AddSign(*root, "SafeHouseSign", look, "safeHouse", Hex(0x2E7D4F), Hex(0xFFFFFF), &building->signTxt);
    } else {
        Object* gunSign =
            AddSign(*root, "GunShopSign", look, "gunShop", Hex(0xB3261E), Hex(0xFFE9A8), &building->signTxt);
        Object* storageSign = AddSign(*root, "StorageSign", look, "scavenge", Hex(0x4D5A27), Hex(0xF2EBD3), nullptr);
        building->gunShopSign = gunSign;
        building->storageSign = storageSign;
        building->signObjects = {gunSign, storageSign};
        storageSign->SetActive(false);
    }
    return root;
}

}  // namespace

void RegisterShopBuildingTemplates() {
    Templates::Register("GunShop", [](Object& parent) { return BuildBuilding(parent, kGunShopLook); });
    Templates::Register("SafeHouse", [](Object& parent) { return BuildBuilding(parent, kSafeHouseLook); });
}

}  // namespace ravel::content::level
