#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/TemplateRegistry.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlRenderer.h"
#include "game/core/FreshLaunch.h"
#include "game/core/gv.h"
#include "game/safehouse/RunningMan.h"
#include "game/safehouse/SurvivorKinds.h"

namespace ravel::game {
namespace {

constexpr int kWidth = 1600, kHeight = 700;

// Every survivor model side by side on a pavement, in one mode, drawn by the
// real renderer: the picture to look at (written to the test's temporary
// folder), and each figure's clothes in the colours it holds.
class SurvivorLineupTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
        FreshLaunch();
        platform_ = CreateSdlPlatform();
        Platform::WindowConfig config;
        config.width = kWidth;
        config.height = kHeight;
        config.hidden = true;
        ASSERT_TRUE(platform_->OpenWindow(config));
        engine_ = std::make_unique<Engine>(EngineConfig{.screenWidth = kWidth, .screenHeight = kHeight});
        content::RegisterTemplates();
    }
    void TearDown() override {
        engine_.reset();
        FreshLaunch();
    }

    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Engine> engine_;
};

TEST_P(SurvivorLineupTest, EveryModelSideBySide) {
    const std::string mode = GetParam();
    RenderSettings::fog = false;
    Object* cam = Object::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0.2f, 1.5f, -9.4f});
    if (const char* at = std::getenv("LINEUP_CAMERA")) {  // x,y,z: a closer look
        Vec3 p;
        std::sscanf(at, "%f,%f,%f", &p.x, &p.y, &p.z);
        cam->transform().SetPosition(p);
    }
    cam->transform().SetEulerAngles({5, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 46;
    camera->backgroundColor = {0.55f, 0.72f, 0.86f, 1};
    Object* ground = Object::Create("Pavement");
    auto* r = ground->AddComponent<MeshRenderer>();
    r->mesh = std::make_shared<const Mesh>(MeshBuilder::Plane(40, 20));
    r->SetSharedMaterial(Material::Create({0.62f, 0.63f, 0.66f, 1}));

    std::vector<RunningMan*> figures;
    float x = -8.4f;
    for (std::string_view kind : kSurvivorKinds) {
        gv::ResetClothesSafe();  // each a new person
        RunningMan* man = RunningMan::Load(kind);
        ASSERT_NE(man, nullptr);
        man->transform().SetLocalPosition({x, 0, 0});
        man->transform().SetLocalEulerAngles({0, mode == "Run" ? 90.0f : 200.0f, 0});
        if (mode == "Run") man->SetRunning(false, true);
        else if (mode == "Sit") {
            man->SetSitting();
            man->Sit();
            man->transform().SetLocalScale({5, 5, 5});
        } else {
            man->SetRunning(false, true);
            man->Stand();
        }
        figures.push_back(man);
        x += kind == "RunningKidDog" ? 3.0f : 2.1f;
    }
    HeadlessDriver(*engine_).AdvanceFrames(14);

    Platform* p = platform_.get();
    GlRenderer gl([p](const char* name) { return p->GetGlProcAddress(name); }, false, kWidth, kHeight);
    ASSERT_TRUE(gl.ok()) << gl.error();
    gl.Draw(engine_->world());
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(gl.ReadPixels(w, h, rgba));
    const std::string png = ::testing::TempDir() + "ravelwick-survivors-" + mode + ".png";
    EXPECT_TRUE(WritePng(png, w, h, rgba));
    std::printf("lineup: %s\n", png.c_str());
}

INSTANTIATE_TEST_SUITE_P(Modes, SurvivorLineupTest, ::testing::Values("Standing", "Run", "Sit"));

}  // namespace
}  // namespace ravel::game
