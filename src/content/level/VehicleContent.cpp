#include "content/level/VehicleContent.h"

#include <cmath>
#include <functional>

#include "content/kit/MeshParts.h"
#include "content/kit/Palette.h"
#include "content/level/StreetLayout.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/level/Vehicle.h"
#include "game/level/VehicleBase.h"
#include "game/level/Wheel.h"

namespace ravel::content::level {

using game::Vehicle;
using game::VehicleBase;
using game::Wheel;
using kit::Hex;
using kit::MeshParts;

namespace {

// A model's own axes: +z forward, y up, the tyres on y 0, x across (the wheels
// turn about it).
//
// On the street the model hangs under the vehicle at its rest point, which lies
// this far below the road.
constexpr float kRideHeight = kRoadY - Vehicle::kTractorPos.y;

constexpr Color kTyre = Hex(0x1C1D21);
constexpr Color kChrome = Hex(0xD8DEE3);
constexpr Color kGlass = Hex(0x24344A);
constexpr Color kHeadlight = Hex(0xFFF6C8);
constexpr Color kTailLight = Hex(0xE0242F);
constexpr Color kUnderside = Hex(0x2A2C31);
constexpr Color kRubber = Hex(0x111215);

struct Look {
    Color rim;
    Color hub;
};

// A wheel with its axle along x: a tyre, a rim with three spokes so that the turn
// shows, and a hub cap.
void AddWheel(Object& model, VehicleBase& base, const Vec3& at, float radius, float width, const Look& look) {
    Object* hub = Object::Create("Wheel", &model);
    hub->transform().SetLocalPosition(at);
    MeshParts m;
    const Vec3 axleX{0, 0, 90};
    m.Cylinder(radius, width, {}, kTyre, axleX, 14);
    m.Cylinder(radius * 0.62f, width + 0.04f, {}, look.rim, axleX, 12);
    for (float a : {0.0f, 60.0f, 120.0f})
        m.Box({width + 0.08f, radius * 1.05f, radius * 0.16f}, {}, look.hub, {a, 0, 0});
    m.Cylinder(radius * 0.18f, width + 0.12f, {}, kChrome, axleX, 8);
    m.EmitOn(*hub);
    base.wheels.push_back(hub->AddComponent<Wheel>());
}

// Four or more wheels: a pair at each z.
void AddAxles(Object& model, VehicleBase& base, std::initializer_list<float> zs, float track, float radius, float width,
              const Look& look) {
    for (float z : zs)
        for (float side : {-1.0f, 1.0f}) AddWheel(model, base, {side * track, radius, z}, radius, width, look);
}

// Lights, bumpers and a plate, front and back.
void AddLights(MeshParts& m, float halfWidth, float frontZ, float backZ, float lightY, float bumperY) {
    for (float side : {-1.0f, 1.0f}) {
        m.Box({0.45f, 0.3f, 0.08f}, {side * (halfWidth - 0.35f), lightY, frontZ + 0.03f}, kHeadlight);
        m.Box({0.3f, 0.38f, 0.08f}, {side * (halfWidth - 0.25f), lightY, backZ - 0.03f}, kTailLight);
    }
    m.Box({2 * halfWidth + 0.1f, 0.26f, 0.3f}, {0, bumperY, frontZ + 0.1f}, kChrome);
    m.Box({2 * halfWidth + 0.1f, 0.26f, 0.3f}, {0, bumperY, backZ - 0.1f}, kChrome);
    m.Box({0.8f, 0.25f, 0.04f}, {0, bumperY + 0.3f, backZ - 0.05f}, Hex(0xF5F0DC));
}

// A rusty red pickup: a cab up front and an open bed behind it for the shooter.
void BuildPickup(Object& model, VehicleBase& base) {
    const Color paint = Hex(0xC8372D), dark = Hex(0x8E2620), liner = Hex(0x3A3D42);
    MeshParts m;
    m.Box({2.3f, 0.4f, 6.6f}, {0, 0.75f, 0}, kUnderside);
    // Hood, cab and the glass.
    m.Box({2.8f, 0.95f, 2.0f}, {0, 1.45f, 2.45f}, paint);
    m.Box({2.2f, 0.35f, 0.1f}, {0, 1.25f, 3.46f}, Hex(0x34373C));  // grille
    m.Box({2.8f, 1.0f, 1.9f}, {0, 1.45f, 0.6f}, paint);
    m.Box({2.6f, 1.0f, 1.6f}, {0, 2.45f, 0.55f}, paint);
    m.Box({2.4f, 0.8f, 0.08f}, {0, 2.45f, 1.38f}, kGlass, {-14, 0, 0});
    m.Box({2.2f, 0.55f, 0.06f}, {0, 2.5f, -0.27f}, kGlass);
    for (float side : {-1.0f, 1.0f}) m.Box({0.06f, 0.6f, 1.1f}, {side * 1.31f, 2.5f, 0.6f}, kGlass);
    // The bed: a ribbed floor, walls and the tailgate, a toolbox against the cab
    // and a jerry can.
    m.Box({2.7f, 0.15f, 3.5f}, {0, 1.5f, -1.85f}, liner);
    for (float x : {-0.9f, -0.45f, 0.0f, 0.45f, 0.9f}) m.Box({0.08f, 0.03f, 3.4f}, {x, 1.59f, -1.85f}, Hex(0x4A4E54));
    for (float side : {-1.0f, 1.0f}) {
        m.Box({0.14f, 0.85f, 3.5f}, {side * 1.33f, 1.72f, -1.85f}, paint);
        m.Box({0.18f, 0.1f, 3.5f}, {side * 1.33f, 2.18f, -1.85f}, dark);
        m.Box({0.18f, 0.25f, 0.5f}, {side * 1.38f, 0.95f, 2.3f}, dark);  // arches
        m.Box({0.18f, 0.25f, 0.5f}, {side * 1.38f, 0.95f, -2.3f}, dark);
    }
    m.Box({2.7f, 0.85f, 0.14f}, {0, 1.72f, -3.6f}, paint);
    m.Box({2.5f, 0.1f, 0.16f}, {0, 2.18f, -3.6f}, dark);
    m.Box({2.4f, 0.45f, 0.5f}, {0, 1.8f, -0.4f}, Hex(0xB8BEC4));
    m.Box({2.42f, 0.06f, 0.52f}, {0, 2.05f, -0.4f}, Hex(0x8C939A));
    m.Box({0.35f, 0.55f, 0.22f}, {0.95f, 1.85f, -3.3f}, Hex(0x3C7A3B));
    // Rust and a dent.
    m.Box({0.05f, 0.3f, 0.6f}, {1.41f, 1.45f, -2.6f}, Hex(0x8A5A34));
    m.Box({0.6f, 0.05f, 0.5f}, {-0.5f, 1.94f, 2.2f}, Hex(0x8A5A34));
    AddLights(m, 1.4f, 3.45f, -3.68f, 1.75f, 0.85f);
    m.Emit("Body", &model, true);
    AddAxles(model, base, {2.3f, -2.3f}, 1.3f, 0.72f, 0.5f, {Hex(0xBFC5CC), Hex(0x6D747C)});
}

// A green farm tractor with big yellow wheels, towing a hay trailer the shooter rides on.
void BuildFarmTractor(Object& model, VehicleBase& base) {
    const Color paint = Hex(0x2E9E48), dark = Hex(0x1F6E32), wood = Hex(0xA9743F), plank = Hex(0x8A5A2E);
    const Color hay = Hex(0xE8C85A), hayDark = Hex(0xC9A640);
    MeshParts m;
    // The tractor: bonnet, engine block, cab frame, exhaust.
    m.Box({1.5f, 1.0f, 2.4f}, {0, 1.55f, 2.7f}, paint);
    m.Box({1.3f, 0.3f, 0.1f}, {0, 1.4f, 3.92f}, Hex(0x2C2E31));
    m.Box({1.8f, 0.9f, 1.6f}, {0, 1.6f, 0.9f}, paint);
    m.Box({1.2f, 0.5f, 0.9f}, {0, 2.3f, 0.7f}, Hex(0x333539));  // seat
    for (float x : {-0.9f, 0.9f})
        for (float z : {0.2f, 1.7f}) m.Box({0.1f, 1.7f, 0.1f}, {x, 2.9f, z}, Hex(0x222426));
    m.Box({2.1f, 0.14f, 1.9f}, {0, 3.8f, 0.95f}, dark);
    m.Cylinder(0.1f, 1.6f, {0.5f, 2.7f, 3.3f}, Hex(0x3B3D40), {}, 6);
    m.Cylinder(0.13f, 0.2f, {0.5f, 3.55f, 3.3f}, Hex(0x3B3D40), {}, 6);
    for (float side : {-1.0f, 1.0f}) m.Box({0.45f, 0.3f, 0.08f}, {side * 0.5f, 1.8f, 3.93f}, kHeadlight);
    // Mudguards over the big wheels.
    for (float side : {-1.0f, 1.0f}) m.Box({0.75f, 0.12f, 1.9f}, {side * 1.25f, 2.55f, 0.9f}, dark);
    // Tow bar and the trailer: a plank bed with low rails and hay bales.
    m.Box({0.2f, 0.15f, 1.2f}, {0, 0.9f, -0.4f}, Hex(0x2C2E31));
    m.Box({2.9f, 0.22f, 4.3f}, {0, 1.25f, -3.0f}, wood);
    for (int i = 0; i < 6; ++i) m.Box({2.92f, 0.02f, 0.05f}, {0, 1.37f, -1.1f - 0.75f * i}, plank);
    for (float side : {-1.0f, 1.0f}) {
        m.Box({0.12f, 0.55f, 4.3f}, {side * 1.4f, 1.62f, -3.0f}, plank);
        for (float z : {-1.0f, -2.4f, -3.8f, -5.05f}) m.Box({0.16f, 0.8f, 0.16f}, {side * 1.4f, 1.72f, z}, wood);
        m.Box({0.8f, 0.6f, 1.0f}, {side * 0.85f, 1.66f, -1.45f}, hay);
        m.Box({0.82f, 0.06f, 1.02f}, {side * 0.85f, 1.66f, -1.45f}, hayDark);
    }
    m.Box({2.9f, 0.5f, 0.12f}, {0, 1.6f, -5.12f}, plank);
    for (float side : {-1.0f, 1.0f}) {
        m.Box({0.3f, 0.3f, 0.06f}, {side * 1.2f, 1.35f, -5.2f}, kTailLight);
        m.Box({0.5f, 0.08f, 1.3f}, {side * 1.45f, 1.18f, -3.6f}, Hex(0x5E5F62));  // guards
    }
    m.Emit("Body", &model, true);
    const Look yellow{Hex(0xF2C12E), Hex(0xC8961C)};
    AddWheel(model, base, {-1.25f, 1.2f, 0.9f}, 1.2f, 0.65f, yellow);
    AddWheel(model, base, {1.25f, 1.2f, 0.9f}, 1.2f, 0.65f, yellow);
    AddWheel(model, base, {-0.95f, 0.6f, 3.2f}, 0.6f, 0.35f, yellow);
    AddWheel(model, base, {0.95f, 0.6f, 3.2f}, 0.6f, 0.35f, yellow);
    AddAxles(model, base, {-3.6f}, 1.2f, 0.55f, 0.35f, {Hex(0xB0B5BA), Hex(0x70757A)});
}

// An olive armoured truck on six wheels: a plated cab with a ram and a caged bed.
void BuildArmouredTruck(Object& model, VehicleBase& base) {
    const Color olive = Hex(0x6B7F3A), camo = Hex(0x4E5E2A), plate = Hex(0x59616A);
    const Color sand = Hex(0xC9B27C), hazard = Hex(0xF2C12E);
    MeshParts m;
    m.Box({2.6f, 0.5f, 7.6f}, {0, 0.85f, 0}, kUnderside);
    // The cab: plates, slit windows, a ram.
    m.Box({3.0f, 1.9f, 2.5f}, {0, 1.95f, 2.75f}, olive);
    m.Box({2.6f, 0.3f, 0.08f}, {0, 2.45f, 4.02f}, kGlass);
    for (float side : {-1.0f, 1.0f}) m.Box({0.08f, 0.3f, 1.2f}, {side * 1.51f, 2.45f, 2.6f}, kGlass);
    m.Box({3.2f, 0.5f, 0.35f}, {0, 0.95f, 4.15f}, plate, {-25, 0, 0});
    for (float x : {-1.0f, 0.0f, 1.0f}) m.Cone(0.14f, 0.45f, {x, 1.05f, 4.45f}, Hex(0xB0B6BC), {}, 6);
    m.Box({1.2f, 0.1f, 1.0f}, {0.6f, 2.95f, 2.6f}, camo);  // hatch
    // The bed: armoured walls with rivets, a cage, sandbags at the front.
    m.Box({3.0f, 0.2f, 4.9f}, {0, 1.7f, -1.55f}, plate);
    for (float side : {-1.0f, 1.0f}) {
        m.Box({0.2f, 1.2f, 4.9f}, {side * 1.4f, 2.2f, -1.55f}, olive);
        m.Box({0.04f, 0.5f, 1.4f}, {side * 1.51f, 2.0f, -0.8f}, camo);
        m.Box({0.04f, 0.6f, 1.0f}, {side * 1.51f, 1.8f, -3.0f}, camo);
        for (int i = 0; i < 6; ++i)
            m.Box({0.06f, 0.08f, 0.08f}, {side * 1.52f, 2.45f, -3.7f + 0.85f * i}, Hex(0x3E4A22));
        m.Box({0.45f, 0.3f, 1.8f}, {side * 1.45f, 1.05f, -2.0f}, camo);  // arches
    }
    // Ribs on the floor and ammunition crates.
    for (float x : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) m.Box({0.08f, 0.03f, 4.7f}, {x, 1.81f, -1.55f}, Hex(0x4B525A));
    m.Box({0.8f, 0.45f, 0.5f}, {-0.85f, 2.03f, -3.3f}, Hex(0x55622C));
    m.Box({0.8f, 0.45f, 0.5f}, {-0.85f, 2.03f, -2.7f}, Hex(0x4A5626));
    m.Box({0.82f, 0.06f, 0.52f}, {-0.85f, 2.27f, -3.3f}, Hex(0x2F3A18));
    for (float x : {-0.9f, 0.0f, 0.9f}) m.Sphere(0.5f, {x, 2.0f, -0.35f}, sand, {1.0f, 0.45f, 0.6f});
    // The rear gate with hazard stripes and a spare wheel.
    m.Box({3.0f, 1.2f, 0.2f}, {0, 2.2f, -4.0f}, olive);
    for (int i = 0; i < 7; ++i)
        m.Box({0.38f, 0.28f, 0.04f}, {-1.2f + 0.4f * i, 1.05f, -4.13f}, i % 2 ? Color{0.1f, 0.1f, 0.1f, 1} : hazard);
    m.Cylinder(0.55f, 0.3f, {0, 2.1f, -4.25f}, kRubber, {90, 0, 0}, 12);
    m.Cylinder(0.3f, 0.32f, {0, 2.1f, -4.25f}, plate, {90, 0, 0}, 10);
    AddLights(m, 1.5f, 4.0f, -4.12f, 1.55f, 0.7f);
    m.Emit("Body", &model, true);
    AddAxles(model, base, {2.75f, -1.3f, -2.85f}, 1.35f, 0.78f, 0.55f, {Hex(0x4E5E2A), Hex(0x2F3A18)});
}

struct Model {
    const char* name;
    std::function<void(Object&, VehicleBase&)> build;
};

const Model kModels[] = {
    {"Vehicle_0", BuildPickup},
    {"Vehicle_1", BuildFarmTractor},
    {"Vehicle_2", BuildArmouredTruck},
};

}  // namespace

Vehicle* AddStreetVehicle(Object& street) {
    Object* tractor = Object::Create("Tractor", &street);
    tractor->transform().SetLocalPosition(Vehicle::kTractorPos);
    // Models face their +z: on the street that is the way it drives, street +x.
    tractor->transform().SetLocalEulerAngles({0, 90, 0});
    return tractor->AddComponent<Vehicle>();
}

int VehicleModelCount() { return static_cast<int>(std::size(kModels)); }

void RegisterVehicleTemplates() {
    for (const Model& model : kModels)
        Templates::Register(model.name, [&model](Object& holder) {
            Object* root = Object::Create(model.name, &holder);
            root->transform().SetLocalPosition({0, kRideHeight, 0});
            auto* base = root->AddComponent<VehicleBase>();
            model.build(*root, *base);
            return root;
        });
}

}  // namespace ravel::content::level
