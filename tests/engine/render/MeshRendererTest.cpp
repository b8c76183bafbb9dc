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
    r->SetSharedMaterial(std::move(material));
    return r;
}

bool Listed(const MeshRenderer* r) {
    const auto all = MeshRenderer::Enabled(ravel::World::Current());
    return std::find(all.begin(), all.end(), r) != all.end();
}

}  // namespace

// The game flashes a zombie white through its material: copies of a template
// share it until one asks for its own, so only the flashed one turns white.
TEST(MeshRenderer, ACopyGetsItsOwnMaterialOnFirstUseAndOnlyItFlashes) {
    ravel::Engine engine;
    const Color green{0.3f, 0.8f, 0.3f, 1};
    MeshRenderer* original = MakeBox("Zombie", Material::Create(green));
    auto* a = ravel::Instantiate(original->object())->GetComponent<MeshRenderer>();
    auto* b = ravel::Instantiate(original->object())->GetComponent<MeshRenderer>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->mesh, original->mesh);
    // Reading copies nothing.
    EXPECT_EQ(a->sharedMaterial(), original->sharedMaterial());
    EXPECT_EQ(a->MaterialForPart(0), original->sharedMaterial());

    Material* own = a->material();
    own->emissionColor = Color::White();
    EXPECT_EQ(a->material(), own);  // kept as its own from then on
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(own->color, green);  // a copy of the shared one
    for (MeshRenderer* other : {b, original}) {
        EXPECT_EQ(other->sharedMaterial()->emissionColor, Color::Black());
        EXPECT_EQ(other->sharedMaterial(), original->sharedMaterial());
    }
    // A copy of the flashed one shares its material again until it asks.
    auto* c = ravel::Instantiate(a->object())->GetComponent<MeshRenderer>();
    EXPECT_EQ(c->sharedMaterial(), own);
    EXPECT_NE(c->material(), own);
    EXPECT_TRUE(Listed(a));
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
    r->SetSharedMaterials({a, b});
    EXPECT_EQ(r->MaterialForPart(0), a.get());
    EXPECT_EQ(r->MaterialForPart(1), b.get());
    EXPECT_EQ(r->MaterialForPart(3), b.get());
    // Asking for all of them copies each once.
    const auto own = r->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], a);
    EXPECT_NE(own[1], b);
    EXPECT_EQ(own[1]->color, b->color);
    EXPECT_EQ(r->materials(), own);
    r->SetSharedMaterials({});
    EXPECT_EQ(r->MaterialForPart(0), nullptr);
    EXPECT_EQ(r->material(), nullptr);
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
