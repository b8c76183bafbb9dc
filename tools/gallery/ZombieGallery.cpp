/*
 * Poses zombies and a truck in small made-up worlds and writes what a camera sees as PNG files.
 * SetUp opens one hidden window and a renderer that serve the whole case, while NewScene swaps in
 * a new engine and world for each block of the test. A block instantiates its templates, places
 * and initialises them, lets some frames pass and then calls Shoot, which brings its own camera,
 * draws and saves. The render settings are shared static state, so they are set again with each
 * scene and reset at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GalleryFolder.h"
#include "content/TemplateRegistry.h"
#include "content/level/ZombieModels.h"
#include "engine/Engine.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/controller/FreshLaunch.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieHangers.h"
#include "game/level/ZombieTypes.h"

// Pictures of the zombies to look at: run with
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery zombie
// and open zombies-a.png, zombies-b.png, states.png, crowd.png, street.png and truck.png there.
namespace ravel::game {
namespace {

// One size serves the window, the renderer and the engine's screen, so the three agree on the
// picture's shape.
constexpr int kW = 1200, kH = 560;

// Owns the platform, the engine and the renderer for one case. There is no engine after SetUp:
// NewScene has to run before Frames or Shoot, which both dereference it.
class ZombieGallery : public ::testing::Test {
protected:
    // The asserted window is a precondition for the renderer. If it fails, SetUp returns at once,
    // the framework skips the case's body, and TearDown still runs with the renderer and engine
    // pointers null.
    void SetUp() override {
        FreshLaunch();
        platform = CreateSdlPlatform();
        Platform::WindowConfig c;
        c.width = kW;
        c.height = kH;
        c.hidden = true;
        ASSERT_TRUE(platform->OpenWindow(c));
        // The loader keeps this raw pointer, so the platform has to outlive the renderer.
        Platform* p = platform.get();
        gl = std::make_unique<GlRenderer>([p](const char* n) { return p->GetGlProcAddress(n); }, false, kW, kH);
        content::RegisterTemplates();
    }
    // A fresh world: fog, sky and a grey ground.
    void NewScene() {
        // The old engine is destroyed before the new one is built. Assigning directly would
        // construct the second while the first was still alive.
        engine.reset();
        engine = std::make_unique<Engine>(EngineConfig{.screenWidth = kW, .screenHeight = kH});
        RenderSettings::Reset();
        RenderSettings::fog = true;
        RenderSettings::fogColor = {0.62f, 0.72f, 0.80f, 1};
        RenderSettings::fogStartDistance = 25;
        RenderSettings::fogEndDistance = 90;
        Object* ground = Object::Create("Ground");
        auto* r = ground->AddComponent<MeshRenderer>();
        r->mesh = std::make_shared<const Mesh>(MeshBuilder::Plane(200, 200));
        r->SetSharedMaterial(Material::Create({0.36f, 0.37f, 0.40f, 1}));
    }
    // Takes things down against the order of their making: the renderer while its window still
    // exists, then the engine, then the platform.
    void TearDown() override {
        gl.reset();
        engine.reset();
        platform.reset();
        RenderSettings::Reset();
        FreshLaunch();
    }
    // Photographs the current world from a camera at the given place and angles. It advances two
    // frames itself, one after removing the previous camera and one with the new camera in place,
    // so animations move on that much before the picture. A failed assertion leaves only this
    // helper; the case carries on with its next picture and is reported as failed at the end.
    void Shoot(const Vec3& at, const Vec3& euler, const std::string& file, float fov = 40) {
        if (Camera* old = Camera::main()) Destroy(&old->object());
        Frames(1);
        Object* cam = Object::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetLocalPosition(at);
        cam->transform().SetLocalEulerAngles(euler);
        auto* camera = cam->AddComponent<Camera>();
        camera->fieldOfView = fov;
        // The background takes the fog's colour, so distant ground fades into the sky without an
        // edge.
        camera->backgroundColor = RenderSettings::fogColor;
        HeadlessDriver(*engine).AdvanceFrames(1);
        gl->Draw(engine->world());
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(gl->ReadPixels(w, h, rgba));
        ASSERT_TRUE(WritePng(gallery::PicturePath(file), w, h, rgba))
            << "could not write " << gallery::PicturePath(file);
    }
    void Frames(int n) { HeadlessDriver(*engine).AdvanceFrames(n); }

    // Members are destroyed in reverse, so this order gives the same renderer, engine, platform
    // sequence as TearDown.
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GlRenderer> gl;
};

// Every picture, each in a fresh world.
TEST_F(ZombieGallery, Pictures) {
    {
        NewScene();
        const auto& looks = content::level::zombies::Looks();
        // The index is used for both tables, so the looks and the zombie types have to list the
        // same kinds in the same order.
        for (size_t i = 0; i < looks.size(); ++i) {
            // Rows of five, the first centred on x = 0 and the next on x = 60, out of the first
            // camera's way. For i = 7 this is -4.8 + 2.4 * 2 + 60 = 60. An eleventh look would
            // land on the sixth one's spot.
            const float x = -4.8f + 2.4f * static_cast<float>(i % 5) + (i < 5 ? 0.0f : 60.0f);
            auto* z = Templates::Instantiate<Zombie>(std::string("Zombie_") + looks[i].kind);
            z->transform().SetLocalPosition({x, looks[i].body == content::level::zombies::Body::Bat ? 1.2f : 0, 0});
            z->transform().SetLocalEulerAngles({0, 200, 0});
            z->InitMe(ZombieTypes::zombies[i]);
            z->isFake = true;
            if (ZombieTypes::zombies[i]
                    .isFlying) {  // flies in from above to a street's height: lift it off this ground
                // Cancelled before the move, because a tween still running would carry the zombie
                // off again in the frames that follow.
                Tweens::Cancel(z->object());
                z->transform().SetLocalPosition({x, 1.2f, 0});
            }
        }
        Frames(20);
        Shoot({0, 3.2f, -8.5f}, {16, 0, 0}, "zombies-a.png", 45);
        // Same world as the picture before, with only the camera moved to the second row.
        Shoot({60, 3.2f, -8.5f}, {16, 0, 0}, "zombies-b.png", 45);
    }
    {
        // A moment of play: a crowd coming at the street camera, one flashing, one dying.
        NewScene();
        // Indexes into the zombie types. The loop's bound of 12 has to match the number of
        // entries.
        const int kinds[] = {0, 0, 3, 0, 2, 4, 0, 3, 9, 0, 0, 2};
        for (int i = 0; i < 12; ++i) {
            const int kind = kinds[i];
            auto* z = Templates::Instantiate<Zombie>("Zombie_" + ZombieTypes::zombies[kind]._path);
            // Five to a row, rows 3.2 apart, with odd indexes pushed back 0.7 to break the lines.
            // For i = 6 this gives x = -3.6 + 1.8 = -1.8 and z = 4 + 3.2 = 7.2.
            z->transform().SetLocalPosition(
                {-3.6f + 1.8f * static_cast<float>(i % 5), 0,
                 4.0f + 3.2f * static_cast<float>(i / 5) + 0.7f * static_cast<float>(i % 2)});
            z->transform().SetLocalEulerAngles({0, 180, 0});
            z->InitMe(ZombieTypes::zombies[kind]);
            z->isFake = true;
            if (i == 3) z->FlashMe();
            if (i == 6) z->ExplodeMe();
        }
        // With the two frames inside Shoot, the flash and the death are ten frames old in the
        // picture.
        Frames(8);
        Shoot({0, 4.5f, -6}, {24, 0, 0}, "crowd.png", 55);
    }
    {
        // The states of one kind, caught mid-way: rising, hit, head hit, eating,
        // standing, the three deaths, hanging, and an elite.
        NewScene();
        const char* states[] = {"Spawn", "WasHit2", "WasHitHead", "Eat", "Standing",
                                "Death", "Death1",  "Death2",     "",    ""};
        // Seconds into the state at the same index in the table above; the two arrays have to stay
        // in step.
        const float at[] = {0.45f, 0.08f, 0.07f, 0.2f, 1, 1, 1, 1, 0, 0};
        for (int i = 0; i < 10; ++i) {
            auto* z = Templates::Instantiate<Zombie>("Zombie_basic");
            z->transform().SetLocalPosition({-9.0f + 2.0f * static_cast<float>(i), 0, 0});
            z->transform().SetLocalEulerAngles({0, 200, 0});
            z->InitMe(ZombieTypes::zombies[0]);
            z->isFake = true;
            if (*states[i]) {
                z->animator()->Play(states[i], true);
                // The three frames are the one below and Shoot's two, each a sixtieth of a second.
                // Spawn gets 0.45 * 60 / 3 = 9, and 9 * 3 / 60 is 0.45 again. Changing the frame
                // count here or in Shoot means changing the 3.
                z->animator()->speed = at[i] * 60 / 3;  // reaches `at` seconds in the three frames before the picture
            }
            if (i == 8) {
                z->SetHanging();
                // Lifted after SetHanging so this height stands; x is read back to keep its
                // column, -9 + 2 * 8 = 7.
                z->transform().SetLocalPosition({z->transform().localPosition().x, 1.0f, 0});
            }
            if (i == 9) z->SetElite();
        }
        Frames(1);
        Shoot({0, 3.2f, -12}, {12, 0, 0}, "states.png", 45);
    }
    {
        // The street as the player sees it: looking down the road (-x) at lanes of
        // zombies, the truck coming behind them.
        NewScene();
        const int kinds[] = {0, 3, 2, 0, 4, 9, 1, 0, 6, 0, 5, 8};
        for (int i = 0; i < 12; ++i) {
            const int kind = kinds[i];
            auto* z = Templates::Instantiate<Zombie>("Zombie_" + ZombieTypes::zombies[kind]._path);
            const float x = -16.0f - 3.5f * static_cast<float>(i);
            // Four lanes, 1.8 apart from -3.56 to 1.84, each zombie 3.5 further down the road. For
            // i = 5 that is x = -33.5, z = -1.76. The last stands at x = -54.5, in front of the
            // truck at -62.
            z->transform().SetLocalPosition({x, 0, -3.56f + 1.8f * static_cast<float>(i % 4)});
            z->transform().SetLocalEulerAngles({0, 90, 0});
            z->InitMe(ZombieTypes::zombies[kind]);
            z->isFake = true;
            if (ZombieTypes::zombies[kind].isFlying) {
                Tweens::Cancel(z->object());
                // A flyer keeps its distance down the road but leaves its lane for the middle, z =
                // 0.
                z->transform().SetLocalPosition({x, 1.2f, 0});
            }
        }
        auto* car = Templates::Instantiate<ZombieCar>("ZombieCar");
        car->transform().SetLocalPosition({-62, 1.13f, 0.2f});
        // Set ahead of InitMe, so the flag already holds when the truck is initialised.
        car->isDestroyed = true;  // parked
        car->InitMe();
        Frames(12);
        Shoot({0, 5.5f, 0}, {16, -90, 0}, "street.png", 50);
    }
    {
        NewScene();
        auto* car = Templates::Instantiate<ZombieCar>("ZombieCar");
        car->transform().SetLocalPosition({-4, 1.13f, 0});
        car->transform().SetLocalEulerAngles({0, -150, 0});
        car->isDestroyed = true;  // parked
        car->InitMe();
        auto* group = Templates::Instantiate<ZombieHangers>("ZombieHangers");
        group->transform().SetLocalPosition({0, 5.5f, 0});
        group->transform().SetLocalEulerAngles({0, 0, 0});
        group->InitMe();
        float x = 2;
        for (auto& h : group->hangers) {
            // Spread after InitMe, so these positions are the ones in force when the frames start:
            // x = 2, 3.6, 5.2 and so on.
            h->transform().SetLocalPosition({x, -1.7f, 2});
            h->transform().SetLocalEulerAngles({0, 180, 0});
            x += 1.6f;
        }
        Frames(10);
        Shoot({0, 4, -16}, {10, 0, 0}, "truck.png", 45);
    }
}

}  // namespace
}  // namespace ravel::game
