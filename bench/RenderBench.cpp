/*
 * Times how long the GL renderer takes to draw one fixed scene and have the GPU finish it. The
 * benchmark opens a hidden window for its OpenGL context, makes the engine, fills its world with
 * BuildStreet, then hands that world to the renderer on each pass. The engine never advances a
 * frame here, so the scene stays the same and no simulation cost enters the figure. The engine
 * must exist before the street is built, since the objects go into its world.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

using namespace ravel;

// Shared by the window, the engine's screen and the renderer, which have to agree on the size.
constexpr int kWidth = 540, kHeight = 1170;

// A figure of boxes: legs, body, arms, head (about 1.8 high).
Mesh Figure() {
    const Color skin{0.45f, 0.7f, 0.35f, 1}, shirt{0.6f, 0.25f, 0.25f, 1}, jeans{0.2f, 0.25f, 0.45f, 1};
    // Each box is placed by its centre, so a leg 0.8 high sits at y 0.4 to put the feet on the
    // ground. The arms are tilted by 80 degrees and moved to z 0.2, which makes them reach out
    // ahead of the body.
    return MeshBuilder::Merge({
        {MeshBuilder::Box({0.2f, 0.8f, 0.2f}), Mat4::Translation({-0.14f, 0.4f, 0}), jeans},
        {MeshBuilder::Box({0.2f, 0.8f, 0.2f}), Mat4::Translation({0.14f, 0.4f, 0}), jeans},
        {MeshBuilder::Box({0.55f, 0.65f, 0.3f}), Mat4::Translation({0, 1.12f, 0}), shirt},
        {MeshBuilder::Box({0.16f, 0.6f, 0.16f}), Mat4::TRS({-0.36f, 1.15f, 0.2f}, {-80, 0, 0}, {1, 1, 1}), skin},
        {MeshBuilder::Box({0.16f, 0.6f, 0.16f}), Mat4::TRS({0.36f, 1.15f, 0.2f}, {-80, 0, 0}, {1, 1, 1}), skin},
        {MeshBuilder::Box({0.32f, 0.32f, 0.32f}), Mat4::Translation({0, 1.62f, 0}), skin},
    });
}

// A body of boxes on four cylinder wheels.
Mesh Car() {
    const Color paint{0.95f, 0.75f, 0.15f, 1}, glass{0.3f, 0.4f, 0.5f, 1}, tyre{0.1f, 0.1f, 0.1f, 1};
    std::vector<MeshBuilder::Part> parts = {
        {MeshBuilder::Box({1.8f, 0.6f, 4}), Mat4::Translation({0, 0.6f, 0}), paint},
        {MeshBuilder::Box({1.6f, 0.5f, 2}), Mat4::Translation({0, 1.15f, -0.2f}), glass},
    };
    // Turning a cylinder by 90 degrees about z lays its axis across the car. Its centre is one
    // radius (0.35) up, so the wheel touches the ground.
    for (float x : {-0.9f, 0.9f})
        for (float z : {-1.3f, 1.3f})
            parts.push_back(
                {MeshBuilder::Cylinder(0.35f, 0.25f, 12), Mat4::TRS({x, 0.35f, z}, {0, 0, 90}, {1, 1, 1}), tyre});
    return MeshBuilder::Merge(parts);
}

// 500 meshes along a foggy street (figures, cars, blocks, lamps) and 200 labels.
void BuildStreet() {
    // The settings are static and outlive a scene, so start from known values; the benchmark
    // resets them again after its run.
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.62f, 0.74f, 0.86f, 1};
    RenderSettings::fogStartDistance = 15;
    RenderSettings::fogEndDistance = 90;

    Object* cam = Object::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 6, -10});
    cam->transform().SetLocalEulerAngles({20, 0, 0});
    // With the background in the fog's colour, distant meshes fade out without a visible edge.
    cam->AddComponent<Camera>()->backgroundColor = RenderSettings::fogColor;

    // One mesh per kind, shared by every prop of that kind, so 499 props need only four meshes.
    const auto figure = std::make_shared<const Mesh>(Figure());
    const auto car = std::make_shared<const Mesh>(Car());
    const auto block = std::make_shared<const Mesh>(MeshBuilder::Box({4, 6, 4}));
    const auto lamp = std::make_shared<const Mesh>(MeshBuilder::Cylinder(0.12f, 4, 8));
    const auto white = Material::Create(Color::White());
    const auto stone = Material::Create({0.72f, 0.7f, 0.66f, 1});
    const auto metal = Material::Create({0.3f, 0.3f, 0.35f, 1});

    auto add = [](const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<Material>& m, Vec3 p, float yaw,
                  bool shadow) {
        Object* o = Object::Create("Prop");
        o->transform().SetLocalPosition(p);
        o->transform().SetLocalEulerAngles({0, yaw, 0});
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->SetSharedMaterial(m);
        r->castShadow = shadow;
    };
    auto ground = std::make_shared<const Mesh>(MeshBuilder::Plane(40, 200));
    add(ground, Material::Create({0.42f, 0.45f, 0.4f, 1}), {0, 0, 90}, 0, false);
    // With the ground this makes 500 meshes. i / 100 picks the kind and i % 100 the place along
    // the street, so the last kind, the lamps, gets 99. For example, i = 251 is a car at place 51:
    // z is 81.6, doubled to 163.2, and the odd i puts it on the right at x 2.5.
    for (int i = 0; i < 499; ++i) {
        const float z = static_cast<float>(i % 100) * 1.6f;
        const float lane = static_cast<float>(i / 100);  // 0..4
        switch (i / 100) {
            case 0:
            case 1:
                // Lane 0 spreads over x -3 to -1 and lane 1 over 3 to 5; the half turn points the
                // arms towards the camera.
                add(figure, white, {-3 + lane * 6 + static_cast<float>(i % 3), 0, z}, 180, true);
                break;
            case 2:
                add(car, white, {(i % 2 ? 2.5f : -2.5f), 0, z * 2}, 0, true);
                break;
            case 3:
                add(block, stone, {(i % 2 ? 11.0f : -11.0f), 3, z * 2}, 0, false);
                break;
            default:
                add(lamp, metal, {(i % 2 ? 6.0f : -6.0f), 2, z * 2}, 0, true);
                break;
        }
    }

    Object* canvas = Object::Create("HUD");
    canvas->AddComponent<Canvas>();
    // Four columns 300 apart and fifty rows 48 apart: x runs from -450 to 450, y from 1200 down to
    // -1152.
    for (int i = 0; i < 200; ++i) {
        Object* o = Object::Create("Label", canvas);
        o->transform().SetLocalPosition(
            {-450.0f + static_cast<float>(i % 4) * 300, 1200.0f - static_cast<float>(i / 4) * 48, 0});
        auto* t = o->AddComponent<Text>();
        // 37 shares no factor with 1000, so the 200 numbers are all different and no two labels
        // have the same text (i = 28 gives 36).
        t->text = "Zombie " + std::to_string(i * 37 % 1000) + "!";
        t->fontSize = 40;
        t->rect().size = {280, 48};
    }
}

// One frame of that street drawn and finished by the GPU, in software OpenGL.
void BM_DrawStreet500Meshes200Texts(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY (run under xvfb-run)");
        return;
    }
    auto platform = CreateSdlPlatform();
    Platform::WindowConfig config;
    config.width = kWidth;
    config.height = kHeight;
    config.hidden = true;
    if (!platform->OpenWindow(config)) {
        state.SkipWithError("no window");
        return;
    }
    Engine engine{EngineConfig{.screenWidth = kWidth, .screenHeight = kHeight}};
    BuildStreet();
    Platform* p = platform.get();
    // The lambda keeps a raw pointer to the platform, which is declared earlier and so is
    // destroyed after the renderer.
    GlRenderer gl([p](const char* name) { return p->GetGlProcAddress(name); }, p->isGles(), kWidth, kHeight);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    gl.Draw(engine.world());  // glyphs rasterised and meshes uploaded once, outside the timing
    gl.Finish();
    for (auto _ : state) {
        gl.Draw(engine.world());
        // GL may only queue the draw calls; waiting here makes the time include their execution.
        gl.Finish();
    }
    state.counters["meshDraws"] = gl.lastFrame().meshDraws;
    state.counters["uiQuads"] = gl.lastFrame().uiQuads;
    RenderSettings::Reset();
}
BENCHMARK(BM_DrawStreet500Meshes200Texts)->Unit(benchmark::kMillisecond);

}  // namespace
