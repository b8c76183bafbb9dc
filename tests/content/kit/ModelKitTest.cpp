#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/MeshParts.h"
#include "content/level/ZombieModels.h"
#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/GrenadeExploder.h"
#include "game/controller/FreshLaunch.h"
#include "game/level/Zombie.h"

namespace ravel::game {
namespace {

class ModelKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshLaunch();
        engine = std::make_unique<Engine>(EngineConfig{});
    }
    void TearDown() override {
        engine.reset();
        FreshLaunch();
    }
    std::unique_ptr<Engine> engine;
};

// The colour of every vertex drawn by sub-mesh part.
std::vector<Color> PartColours(const Mesh& mesh, int part) {
    std::vector<Color> out;
    const Mesh::SubMesh s = mesh.part(part);
    for (uint32_t i = s.firstIndex; i < s.firstIndex + s.indexCount; ++i) out.push_back(mesh.colors[mesh.indices[i]]);
    return out;
}

// A plain colour goes in the parts' own slot, a paint in the slot it names, and
// each slot is drawn by the material at its index: what lets the street tint a
// zombie's skin and not its clothes.
TEST_F(ModelKitTest, ShapesGoInTheirPaintsSlotAndEachSlotHasItsMaterial) {
    const Color skin{0.4f, 0.8f, 0.3f, 1}, cloth{0.5f, 0.2f, 0.6f, 1};
    kit::MeshParts parts(1);
    parts.Box(Vec3::One(), {}, cloth).Sphere(0.5f, {0, 1, 0}, {skin, 0}).Box(Vec3::One(), {0, 2, 0}, {cloth, 1});
    Object* o = Object::Create("Model");
    auto skinMaterial = Material::Create(Color::White()), clothMaterial = Material::Create(Color::White());
    MeshRenderer* r = parts.EmitOn(*o, {skinMaterial, clothMaterial}, true);

    ASSERT_EQ(r->mesh->partCount(), 2);
    const auto all = [](const std::vector<Color>& colours, const Color& c) {
        return !colours.empty() && std::all_of(colours.begin(), colours.end(), [&](const Color& v) { return v == c; });
    };
    EXPECT_TRUE(all(PartColours(*r->mesh, 0), skin));
    EXPECT_TRUE(all(PartColours(*r->mesh, 1), cloth));
    EXPECT_EQ(PartColours(*r->mesh, 1).size(), 72u);  // both boxes
    ASSERT_EQ(r->sharedMaterials().size(), 2u);
    EXPECT_EQ(r->sharedMaterials()[0], skinMaterial);
    EXPECT_EQ(r->sharedMaterials()[1], clothMaterial);
    EXPECT_TRUE(r->castShadow);
}

// What a look says a kind wears and carries is on the model where the game
// looks for it: a hat on the head, the bomb the blast hides, the glass it
// bursts through.
TEST_F(ModelKitTest, EveryLooksExtrasAreOnItsModel) {
    using namespace content::level::zombies;
    const char* hats[] = {nullptr, nullptr, "HardHat", "Cap", "Crown", "TopHat"};  // by Headwear
    Object* street = Object::Create("Street");
    for (const Look& look : Looks()) {
        SCOPED_TRACE(look.kind);
        const Extras& x = look.extras;
        Object* root = BuildZombie(*street, look);
        auto* zombie = root->GetComponent<Zombie>();
        ASSERT_NE(zombie, nullptr);
        if (const char* hat = hats[static_cast<int>(x.headwear)]) {
            EXPECT_NE(root->Find(std::string("Geom/Head/") + hat), nullptr);
        }
        EXPECT_EQ(root->Find("Geom/Cape") != nullptr, x.cape);
        EXPECT_EQ(root->Find("Geom/Spine") != nullptr, x.spines);
        EXPECT_EQ(static_cast<bool>(zombie->glassExplode), x.glassBurst);
        ASSERT_EQ(static_cast<bool>(zombie->myGrenade), x.bombVest);
        if (x.bombVest) {
            EXPECT_NE(root->Find("Geom/Bomb"), nullptr);
            EXPECT_EQ(zombie->myGrenade->bomb.get(), root->Find("Geom/Bomb"));
        }
    }
}

}  // namespace
}  // namespace ravel::game
