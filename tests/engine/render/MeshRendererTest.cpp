#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using ravel::Color;
using ravel::Material;
using ravel::MeshRenderer;
using ravel::Object;
using ravel::Vec3;

namespace {

MeshRenderer* MakeBox(const char* name, std::shared_ptr<Material> material) {
    Object* o = Object::Create(name);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::make_shared<const ravel::Mesh>(ravel::MeshBuilder::Box({2, 2, 2}));
    r->SetMaterial(std::move(material));
    return r;
}

bool Listed(const MeshRenderer* r) {
    const auto all = MeshRenderer::Enabled(ravel::World::Current());
    return std::find(all.begin(), all.end(), r) != all.end();
}

}  // namespace

// The game flashes a zombie white through its material: copies share it.
TEST(MeshRenderer, ACopySharesTheMeshAndTheMaterial) {
    ravel::Engine engine;
    MeshRenderer* original = MakeBox("Zombie", Material::Create({0.3f, 0.8f, 0.3f, 1}));
    Object* copy = ravel::Instantiate(original->object());
    auto* copied = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->mesh, original->mesh);
    EXPECT_EQ(copied->material(), original->material());
    copied->material()->emissionColor = Color::White();
    EXPECT_EQ(original->material()->emissionColor, Color::White());
    EXPECT_TRUE(Listed(copied));
}

TEST(MeshRenderer, OnlyEnabledRenderersOfActiveObjectsAreListed) {
    ravel::Engine engine;
    auto shared = Material::Create(Color::White());
    MeshRenderer* kept = MakeBox("Kept", shared);
    MeshRenderer* disabled = MakeBox("Disabled", shared);
    MeshRenderer* hidden = MakeBox("Hidden", shared);
    MeshRenderer* destroyed = MakeBox("Destroyed", shared);
    disabled->SetEnabled(false);
    hidden->object().SetActive(false);
    ravel::Destroy(&destroyed->object());
    EXPECT_EQ(MeshRenderer::Enabled(engine.world()), std::vector<MeshRenderer*>{kept});
    engine.Frame(1.0f / 60);  // the destroyed one is gone for good
    hidden->object().SetActive(true);
    disabled->SetEnabled(true);
    EXPECT_EQ(MeshRenderer::Enabled(engine.world()), (std::vector<MeshRenderer*>{kept, hidden, disabled}));
}

TEST(MeshRenderer, PartsPickTheirMaterialAndTheLastCoversTheRest) {
    ravel::Engine engine;
    auto a = Material::Create({1, 0, 0, 1});
    auto b = Material::Create({0, 1, 0, 1});
    MeshRenderer* r = MakeBox("Car", a);
    r->materials.push_back(b);
    EXPECT_EQ(r->MaterialForPart(0), a.get());
    EXPECT_EQ(r->MaterialForPart(1), b.get());
    EXPECT_EQ(r->MaterialForPart(3), b.get());
    r->materials.clear();
    EXPECT_EQ(r->MaterialForPart(0), nullptr);
}

TEST(MeshRenderer, WorldBoundsFollowTheTransform) {
    ravel::Engine engine;
    MeshRenderer* r = MakeBox("Crate", Material::Create(Color::White()));
    ravel::Transform& t = r->object().transform();
    t.SetLocalPosition({10, 1, 0});
    t.SetLocalEulerAngles({0, 45, 0});
    t.SetLocalScale({2, 2, 2});
    // A 4-wide box turned 45 degrees spans its diagonal in x and z: 2 * 2 * sqrt 2 = 5.657 across,
    // 2.828 either side; 2 either side in y.
    const ravel::Bounds b = r->worldBounds();
    EXPECT_NEAR(b.min.x, 10 - 2.8284271f, 1e-4f);
    EXPECT_NEAR(b.max.x, 10 + 2.8284271f, 1e-4f);
    EXPECT_NEAR(b.min.y, -1, 1e-4f);
    EXPECT_NEAR(b.max.y, 3, 1e-4f);
    EXPECT_NEAR(b.max.z, 2.8284271f, 1e-4f);
}
