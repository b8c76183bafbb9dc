#include "content/combat/GunRig.h"

#include "content/kit/MeshParts.h"
#include "content/kit/Palette.h"
#include "content/loot/GunModels.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/Bullet.h"
#include "game/combat/Gun.h"
#include "game/combat/GunBase.h"
#include "game/loot/GunContainer.h"
#include "game/loot/GunLine.h"

namespace ravel::content::combat {

using kit::Hex;
using kit::Node;

namespace {

// In the gun's axes (+z toward the aim point, y up), street units. The models
// are drawn in metres: scaled up to read at the street camera's distance, and
// thickened across so that a gun seen from behind has a body, not a blade.
constexpr float kModelScale = 2.6f;
constexpr float kModelThickness = 1.6f;   // extra scale across the barrel
constexpr Vec3 kMuzzle{0, 0.07f, 0.62f};  // the aim line's pivot and the bullets' start
constexpr float kLineLength = 9;          // the aim line, out to its marker
constexpr Color kLineColor = Hex(0xFF3B30, 0.55f);
constexpr Color kSkin = Hex(0xE0AC86), kSleeve = Hex(0x2F3B52);

// A thin glowing bar from its pivot out along +z; its own material, whose
// emission the gun flashes. Along it, a trigger (on a body that only follows
// the line) that tells when a survivor runs into the line of fire.
Object* BuildLine(Object& looker) {
    Object* line = Node("GunLine", &looker, {0, 0, kLineLength * 0.5f});
    line->AddComponent<game::GunLine>();
    auto* trigger = line->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {0.1f, 0.1f, kLineLength};
    line->AddComponent<Rigidbody>()->isKinematic = true;
    auto* r = line->AddComponent<MeshRenderer>();
    r->mesh = std::make_shared<const Mesh>(MeshBuilder::Box({0.025f, 0.025f, kLineLength}));
    auto m = Material::Create(kLineColor);
    m->transparent = true;
    r->SetSharedMaterial(m);
    return line;
}

// The marker at the line's end: a red ring around a dot, facing back along the line.
Object* BuildMarker(Object& looker) {
    Object* marker = Node("GunTarget", &looker, {0, 0, kLineLength});
    kit::MeshParts m;
    m.Cylinder(0.22f, 0.02f, {}, Hex(0xFF3B30), {90, 0, 0}, 16)
        .Cylinder(0.16f, 0.03f, {}, Hex(0xFFFFFF), {90, 0, 0}, 16);
    m.Cylinder(0.06f, 0.04f, {}, Hex(0xFF3B30), {90, 0, 0}, 10);
    m.EmitOn(*marker);
    return marker;
}

// The block symbol in the marker's place: a red disc struck through, hidden.
Object* BuildBlocker(Object& looker) {
    Object* block = Node("BlockSymbol", &looker, {0, 0, kLineLength});
    kit::MeshParts m;
    m.Cylinder(0.26f, 0.02f, {}, Hex(0xE02020), {90, 0, 0}, 16)
        .Cylinder(0.2f, 0.03f, {}, Hex(0xFFFFFF), {90, 0, 0}, 16)
        .Box({0.4f, 0.07f, 0.04f}, {}, Hex(0xE02020), {0, 0, 45});
    m.EmitOn(*block);
    block->SetActive(false);
    return block;
}

// The bullet template at the muzzle: a brass slug with a body that the shot
// pushes and a collider off (only the finishing shot's bullet touches).
game::Bullet* BuildBulletTemplate(Object& gun) {
    Object* o = Node("Bullet", &gun, kMuzzle);
    kit::MeshParts m;
    m.Cylinder(0.012f, 0.05f, {}, Hex(0xD9AE3F), {90, 0, 0}, 8).Sphere(0.012f, {0, 0, 0.025f}, Hex(0xB87333));
    m.EmitOn(*o);
    auto* body = o->AddComponent<Rigidbody>();
    body->useGravity = false;
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {0.03f, 0.03f, 0.07f};
    box->SetEnabled(false);
    auto* bullet = o->AddComponent<game::Bullet>();
    o->SetActive(false);
    return bullet;
}

// A hand, palm in, and the sleeve behind it along the forearm.
Object* Hand(const char* name, Object& gun, const Vec3& at) {
    Object* hand = Node(name, &gun, at);
    kit::MeshParts m;
    m.Box({0.09f, 0.1f, 0.12f}, {}, kSkin).Box({0.03f, 0.04f, 0.1f}, {0.05f, 0.02f, 0.02f}, kSkin);
    m.EmitOn(*hand);
    return hand;
}
Object* Sleeve(const char* name, Object& gun, const Vec3& at, const Vec3& euler) {
    Object* sleeve = Node(name, &gun, at, euler);
    kit::MeshParts m;
    m.Box({0.12f, 0.12f, 0.42f}, {}, kSleeve);
    m.EmitOn(*sleeve);
    return sleeve;
}

}  // namespace

game::Gun* BuildGunRig(Object& mount) {
    Object* arms = Node("Arms", &mount);
    Object* holder = Node("Gun", arms);
    auto* gun = holder->AddComponent<game::Gun>();
    // The models' barrels lie along their -x: turned to point along +z.
    Object* models = loot::BuildGunContainer(*holder);
    models->transform().SetLocalEulerAngles({0, 90, 0});
    models->transform().SetLocalScale({kModelScale, kModelScale, kModelScale * kModelThickness});
    gun->gunContainer = models->GetComponent<game::GunContainer>();
    gun->activeGun = gun->gunContainer->GetGun();

    Object* looker = Node("LineLooker", holder, kMuzzle);
    gun->lineLooker = looker;
    gun->gunLine = BuildLine(*looker);
    gun->gunTarget = BuildMarker(*looker);
    gun->blockSymbol = BuildBlocker(*looker);
    gun->bulletRef = BuildBulletTemplate(*holder);

    // The right hand on the grip, the left under the barrel; the forearms come back to the body.
    gun->handRight = Hand("HandRight", *holder, {0, -0.12f, 0});
    gun->handLeft = Hand("HandLeft", *holder, {0, -0.02f, 0.3f});
    gun->rightSleeve = Sleeve("RightSleeve", *holder, {0.04f, -0.2f, -0.26f}, {-20, -8, 0});
    gun->leftSleeve = Sleeve("LeftSleeve", *holder, {-0.12f, -0.1f, 0.06f}, {-12, 35, 0});
    return gun;
}

}  // namespace ravel::content::combat
