#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/TemplateRegistry.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Image.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/SurvivorKinds.h"
#include "game/core/gv.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/RunnerHealth.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"
#include "support/GlDriver.h"

namespace ravel::game {
namespace {

constexpr int kWidth = 1600, kHeight = 520;

// Every survivor model side by side on a pavement, in one mode, drawn by the
// real renderer: the picture to look at (written to the test's temporary
// folder), and each figure's clothes in the colours it holds.
class SurvivorLineupTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
        FreshLaunch();
        platform_ = test::OpenHiddenWindow(kWidth, kHeight);
        ASSERT_NE(platform_, nullptr);
        engine_ = std::make_unique<Engine>(EngineConfig{.screenWidth = kWidth, .screenHeight = kHeight});
        content::RegisterTemplates();
        Localizer::ParseXML("eng");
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
    cam->transform().SetPosition({-0.1f, 0.95f, -8.2f});
    if (const char* at = std::getenv("LINEUP_CAMERA")) {  // x,y,z: a closer look
        Vec3 p;
        std::sscanf(at, "%f,%f,%f", &p.x, &p.y, &p.z);
        cam->transform().SetPosition(p);
    }
    cam->transform().SetEulerAngles({2, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 40;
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
            man->transform().SetLocalScale({5, 5, 5});     // at the running size, to be seen
            man->transform().SetLocalPosition({x, 0, 0});  // the kitten sits up only on a seat
        } else if (mode == "Faces") {
            // Face i on figure i (7 on the first), the speech bubble, the health
            // bar, a fright.
            man->SetRunning(false, true);
            man->Stand();
            const int i = static_cast<int>(figures.size());
            if (man->head) man->head->SetHead(i == 0 ? 7 : i);
            man->speech = "helpUs";
            man->ShowBubble();
            if (i == 1) man->OMG();
            if (man->health) {
                man->health->container->SetActive(true);
                man->health->healthBar->fillAmount = 1 - 0.12f * static_cast<float>(i);
            }
        } else if (mode == "Dance") {  // as on the city screen
            man->SetRunning(false, true);
            man->object().GetComponent<Animator>()->Play("Dance");
        } else {
            man->SetRunning(false, true);
            man->Stand();
        }
        figures.push_back(man);
        x += kind == "RunningKidDog" ? 3.0f : 2.1f;
    }
    HeadlessDriver(*engine_).AdvanceFrames(mode == "Faces" ? 30 : 14);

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

    // Standing, each person's shirt or dress shows the colour held for them: of
    // the palette's colours, the one nearest in hue to the pixel at the middle of
    // the torso (the light changes brightness, not hue much).
    if (mode != "Standing") return;
    auto hue = [](Color c) {
        const float m = std::max({c.r, c.g, c.b, 1e-3f});
        return Vec3{c.r / m, c.g / m, c.b / m};
    };
    for (RunningMan* man : figures) {
        Object* top = man->dress ? man->dress.get() : man->shirt.get();
        if (!top || man->baby) continue;  // a baby covers its carrier's shirt
        SCOPED_TRACE(man->savedPath);
        const Vec3 at = camera->WorldToScreenPoint(top->GetComponent<MeshRenderer>()->worldBounds().center());
        ASSERT_TRUE(at.x >= 0 && at.x < w && at.y >= 0 && at.y < h) << "out of the picture";
        const size_t i =
            (static_cast<size_t>(h - 1 - static_cast<int>(at.y)) * static_cast<size_t>(w) + static_cast<size_t>(at.x)) *
            4;
        const Vec3 seen = hue({rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1});
        int nearest = -1;
        float best = 1e9f;
        for (size_t k = 0; k < man->randomClothesColors.size(); ++k) {
            const Vec3 d = hue(man->randomClothesColors[k]->color) - seen;
            if (const float dd = d.x * d.x + d.y * d.y + d.z * d.z; dd < best) best = dd, nearest = static_cast<int>(k);
        }
        EXPECT_EQ(nearest, man->randomDress != -1 ? man->randomDress : man->randomShirt);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SurvivorLineupTest, ::testing::Values("Standing", "Run", "Sit", "Faces", "Dance"));

}  // namespace
}  // namespace ravel::game
