#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GlDriver.h"

using namespace ravel;

namespace {

constexpr int kWidth = 540, kHeight = 1170;
// The canvas scale: the width binds, 540 / 1242 = 0.4348 < 1170 / 2688 = 0.4353.
constexpr float kScale = 540.0f / 1242.0f;

struct Pixel {
    int r, g, b;
};

// The picture as ReadPixels gives it: rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    // At a screen point, pixels from the bottom-left (as the camera and the canvas count).
    Pixel At(float x, float y) const {
        const int px = static_cast<int>(x), row = height - 1 - static_cast<int>(y);
        const size_t i = (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // Pixels in [x0, x1) x [y0, y1) (bottom-left units) that are near white.
    int BrightIn(float x0, float y0, float x1, float y1) const {
        int n = 0;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
                const Pixel p = At(static_cast<float>(x), static_cast<float>(y));
                if (p.r > 200 && p.g > 200 && p.b > 200) ++n;
            }
        return n;
    }
};

MeshRenderer* AddMesh(const char* name, Mesh mesh, Color color, Vec3 position, Vec3 scale = Vec3::One()) {
    Object* o = Object::Create(name);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::make_shared<const Mesh>(std::move(mesh));
    r->SetSharedMaterial(Material::Create(color));
    return r;
}

// A street corner: a camera 3 up and 8 back looking slightly down at a red box
// in the middle, a ground, a row of grey blocks fading into the fog, a few
// sparks; over it a blue panel and a white label.
struct Scene {
    Engine engine{EngineConfig{.screenWidth = kWidth, .screenHeight = kHeight}};
    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;

    Scene() {
        RenderSettings::Reset();
        RenderSettings::fog = true;
        RenderSettings::fogColor = {0.62f, 0.74f, 0.86f, 1};
        RenderSettings::fogStartDistance = 12;
        RenderSettings::fogEndDistance = 70;

        Object* cam = Object::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetLocalPosition({0, 3, -8});
        cam->transform().SetLocalEulerAngles({12, 0, 0});  // a little down
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = RenderSettings::fogColor;

        AddMesh("Ground", MeshBuilder::Plane(60, 200), {0.45f, 0.50f, 0.42f, 1}, {0, 0, 80});
        box = AddMesh("Box", MeshBuilder::Box({2, 2, 2}), {0.9f, 0.12f, 0.1f, 1}, {0, 1, 0});
        box->castShadow = true;
        // Mirrored: must still show its outside.
        AddMesh("Mirrored", MeshBuilder::Cylinder(0.6f, 1.6f, 10), {0.95f, 0.8f, 0.2f, 1}, {-2.5f, 0.8f, 6}, {-1, 1, 1})
            ->castShadow = true;
        AddMesh("Ball", MeshBuilder::Sphere(0.7f, 8, 14), {0.25f, 0.55f, 0.95f, 1}, {2.2f, 0.7f, 3.5f})->castShadow =
            true;
        for (int i = 0; i < 8; ++i) {
            const float z = 6 + 9.0f * static_cast<float>(i);
            AddMesh("Block", MeshBuilder::Box({3, 4 + static_cast<float>(i % 3), 3}), {0.7f, 0.68f, 0.64f, 1},
                    {i % 2 ? 6.0f : -6.0f, 2, z});
        }
        Object* sparks = Object::Create("Sparks");
        sparks->transform().SetLocalPosition({0.5f, 2.2f, 0});
        sparks->transform().SetLocalEulerAngles({-90, 0, 0});  // the cone's axis points up
        auto* ps = sparks->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->startSize = {0.25f, 0.4f};
        ps->startSpeed = {0.5f, 1.5f};
        ps->startColor = {1, 0.85f, 0.3f, 1};
        ps->endColor = {1, 0.3f, 0.1f, 0};
        ps->Emit(30);

        Object* canvas = Object::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Object* panel = Object::Create("Panel", canvas);
        panel->transform().SetLocalPosition({-300, 900, 0});
        auto* image = panel->AddComponent<Image>();
        image->color = {0.1f, 0.3f, 0.9f, 1};
        image->rect().size = {300, 200};
        Object* label = Object::Create("Label", canvas);
        label->transform().SetLocalPosition({0, -900, 0});
        auto* text = label->AddComponent<Text>();
        text->text = "Ravelwick 123";
        text->fontSize = 80;
        text->rect().size = {800, 120};
        // A floating number over the box: a world-space canvas of 0.006 units per canvas unit.
        // (Placed after it becomes world-space: a new canvas starts as a screen-space one.)
        Object* floating = Object::Create("Floating");
        floating->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
        floating->transform().SetLocalPosition({0, 3.4f, 0});
        floating->transform().SetLocalScale({0.006f, 0.006f, 0.006f});
        Object* bubble = Object::Create("Bubble", floating);
        auto* back = bubble->AddComponent<Image>();
        back->shape = Image::Shape::RoundedRectangle;
        back->cornerRadius = 30;
        back->color = {0.15f, 0.15f, 0.2f, 0.9f};
        back->rect().size = {260, 110};
        auto* number = Object::Create("Number", bubble)->AddComponent<Text>();
        number->text = "+25";
        number->fontSize = 80;
        number->rect().size = {260, 110};

        Object* ring = Object::Create("Ring", canvas);
        ring->transform().SetLocalPosition({350, 900, 0});
        auto* r = ring->AddComponent<Image>();
        r->shape = Image::Shape::Ring;
        r->ringThickness = 24;
        r->fillMethod = Image::FillMethod::Radial360;
        r->fillAmount = 0.7f;
        r->rect().size = {200, 200};
    }
    ~Scene() { RenderSettings::Reset(); }
};

class GlRendererTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
        platform_ = test::OpenHiddenWindow(kWidth, kHeight);
        ASSERT_NE(platform_, nullptr);
        ASSERT_EQ(platform_->drawableWidth(), kWidth);
        ASSERT_EQ(platform_->drawableHeight(), kHeight);
    }

    std::unique_ptr<GlRenderer> MakeRenderer(bool gles) {
        Platform* p = platform_.get();
        return std::make_unique<GlRenderer>([p](const char* name) { return p->GetGlProcAddress(name); }, gles, kWidth,
                                            kHeight);
    }

    Picture DrawAndRead(GlRenderer& gl, World& world) {
        gl.Draw(world);
        Picture pic;
        EXPECT_TRUE(gl.ReadPixels(pic.width, pic.height, pic.rgba));
        return pic;
    }

    std::unique_ptr<Platform> platform_;
};

}  // namespace

// Run with the desktop shaders and with the ES 3.00 ones (a desktop context
// compiles those too): the browser build's shaders are tested here.
TEST_P(GlRendererTest, DrawsTheSceneTheCanvasAndTheText) {
    const bool gles = GetParam();
    Scene scene;
    auto gl = MakeRenderer(gles);
    ASSERT_TRUE(gl->ok()) << gl->error();
    const Picture pic = DrawAndRead(*gl, scene.engine.world());
    ASSERT_EQ(pic.width, kWidth);
    ASSERT_EQ(pic.height, kHeight);
    const std::string png = ::testing::TempDir() + (gles ? "ravelwick-gl-es.png" : "ravelwick-gl.png");
    EXPECT_TRUE(WritePng(png, pic.width, pic.height, pic.rgba));

    EXPECT_GE(gl->lastFrame().meshDraws, 11);
    EXPECT_EQ(gl->lastFrame().shadows, 3);
    EXPECT_EQ(gl->lastFrame().particles, 30);

    // Not blank: the top-left corner is the fog-coloured sky, the bottom the ground.
    const Pixel sky = pic.At(5, kHeight - 5.0f);
    EXPECT_NEAR(sky.r, 158, 2);  // 0.62 * 255
    EXPECT_NEAR(sky.b, 219, 2);  // 0.86 * 255
    // The ground at the bottom edge is 4.5 units away, before the fog starts: lit,
    // not fogged. The light turned up: 0.8 / 0.9964 = 0.803 of 0.85 times its
    // colour, (0.683, 0.655, 0.600), plus the ambient (0.42, 0.44, 0.50): 1.10 in
    // each channel, times the ground's (0.45, 0.50, 0.42): (127, 140, 118).
    const Pixel ground = pic.At(kWidth / 2.0f, 2);
    EXPECT_NEAR(ground.r, 127, 3);
    EXPECT_NEAR(ground.g, 140, 3);
    EXPECT_NEAR(ground.b, 118, 3);

    // The box, lit but red, where its front face projects.
    const Vec3 front = scene.camera->WorldToScreenPoint({0, 1, -1});
    const Pixel red = pic.At(front.x, front.y);
    EXPECT_GT(red.r, 120);
    EXPECT_LT(red.g, 70);
    EXPECT_LT(red.b, 70);
    // The mirrored cylinder shows its yellow outside.
    const Vec3 side = scene.camera->WorldToScreenPoint({-2.5f, 0.8f, 5.4f});
    const Pixel yellow = pic.At(side.x, side.y);
    EXPECT_GT(yellow.r, 120);
    EXPECT_GT(yellow.g, 100);
    EXPECT_LT(yellow.b, 80);

    // The floating number: bright text on its dark bubble. The bubble reaches 130 canvas units
    // either side, 55 up and down; the text "+25" about 70 either side: at 100 units right of
    // the centre (1.8 of the bubble's half height) is bubble alone.
    const Vec3 bubble = scene.camera->WorldToScreenPoint({0, 3.4f, 0});
    const Vec3 top = scene.camera->WorldToScreenPoint({0, 3.4f + 55 * 0.006f, 0});
    const float halfHeight = top.y - bubble.y;
    EXPECT_GT(pic.BrightIn(bubble.x - halfHeight, bubble.y - halfHeight / 3, bubble.x + halfHeight,
                           bubble.y + halfHeight / 3),
              20);
    const Pixel dark = pic.At(bubble.x + 1.8f * halfHeight, bubble.y);
    EXPECT_LT(dark.r + dark.g + dark.b, 3 * 80);

    // The blue panel: centre (270 - 300 s, 585 + 900 s), half size (150 s, 100 s), s the canvas scale.
    const float px = 270 - 300 * kScale, py = 585 + 900 * kScale;
    for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {-60.0f, -40.0f}, {60.0f, 40.0f}}) {
        const Pixel blue = pic.At(px + dx, py + dy);
        EXPECT_NEAR(blue.r, 26, 2);   // 0.1 * 255
        EXPECT_NEAR(blue.g, 77, 2);   // 0.3 * 255
        EXPECT_NEAR(blue.b, 230, 2);  // 0.9 * 255
    }
    EXPECT_NE(pic.At(px, py + 100 * kScale + 3).b, 230);  // just above it

    // The label's rectangle: centre (270, 585 - 900 s), half size (400 s, 60 s).
    const float tx = 270, ty = 585 - 900 * kScale, hw = 400 * kScale, hh = 60 * kScale;
    EXPECT_GT(pic.BrightIn(tx - hw, ty - hh, tx + hw, ty + hh), 200);
    EXPECT_EQ(pic.BrightIn(tx - hw, ty + hh + 2, tx + hw, ty + hh + 60), 0);
    EXPECT_EQ(pic.BrightIn(tx - hw, ty - hh - 60, tx + hw, ty - hh - 2), 0);

    // The ring, 70% filled clockwise from the top: its top-right quarter is
    // shown, its top-left (the last 25%) is not. Ring radius 100 s, 24 s thick.
    const float rx = 270 + 350 * kScale, ry = py, mid = (100 - 12) * kScale * 0.7071f;
    EXPECT_GT(pic.BrightIn(rx + mid - 2, ry + mid - 2, rx + mid + 2, ry + mid + 2), 0);
    EXPECT_EQ(pic.BrightIn(rx - mid - 2, ry + mid - 2, rx - mid + 2, ry + mid + 2), 0);
    EXPECT_EQ(pic.BrightIn(rx - 3, ry - 3, rx + 3, ry + 3), 0);  // the hole

    // The hit flash: a white emission turns the box white where it was red.
    scene.box->material()->emissionColor = Color::White();
    const Picture flash = DrawAndRead(*gl, scene.engine.world());
    const Pixel white = flash.At(front.x, front.y);
    EXPECT_GT(white.g, 240);
    EXPECT_GT(white.b, 240);
}

INSTANTIATE_TEST_SUITE_P(Shaders, GlRendererTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Es300" : "Glsl330"; });

TEST_F(GlRendererTest, WithoutACameraClearsToBlackAndStillDrawsTheCanvas) {
    Engine engine{EngineConfig{.screenWidth = kWidth, .screenHeight = kHeight}};
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Object* dot = Object::Create("Dot", canvas);
    auto* image = dot->AddComponent<Image>();
    image->shape = Image::Shape::Circle;
    image->rect().size = {400, 400};
    auto gl = MakeRenderer(false);
    ASSERT_TRUE(gl->ok()) << gl->error();
    const Picture pic = DrawAndRead(*gl, engine.world());
    const Pixel corner = pic.At(2, 2);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);
    // A white circle of radius 200 s around the centre: in at the centre, out
    // beyond its edge on the diagonal (0.75 of the radius on each axis is 1.06 radii out).
    EXPECT_EQ(pic.BrightIn(268, 583, 272, 587), 16);
    const float d = 0.75f * 200 * kScale;
    EXPECT_EQ(pic.BrightIn(270 + d - 1, 585 + d - 1, 270 + d + 1, 585 + d + 1), 0);
}

TEST(GlRendererNoContext, AMissingFunctionFailsCleanly) {
    GlRenderer gl([](const char*) -> void* { return nullptr; }, false, 100, 100);
    EXPECT_FALSE(gl.ok());
    EXPECT_NE(gl.error().find("glViewport"), std::string::npos);
    Engine engine;
    gl.Draw(engine.world());  // draws nothing, touches nothing
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    EXPECT_FALSE(gl.ReadPixels(w, h, rgba));
}
