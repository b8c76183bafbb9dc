#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/CanvasScale.h"
#include "game/core/ShellFixture.h"
#include "game/level/LevelRunner.h"

// Pictures of the street's events from the street camera, to look at, not checks:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_tests --gtest_also_run_disabled_tests --gtest_filter='*StreetGallery*'
// writes street-setup.png, street-wave.png, street-truck.png, street-window.png
// and street-hanging.png there.
namespace ravel::game::test {
namespace {

constexpr int kW = 540, kH = 1170;

class StreetGallery : public ShellTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") || !std::getenv("RAVEL_GALLERY")) GTEST_SKIP();
        ShellTest::SetUp();
        platform = CreateSdlPlatform();
        Platform::WindowConfig c;
        c.width = kW;
        c.height = kH;
        c.hidden = true;
        ASSERT_TRUE(platform->OpenWindow(c));
    }
    void TearDown() override {
        if (engine) engine->SetRenderer(std::make_unique<NullRenderBackend>());
        ShellTest::TearDown();
        platform.reset();
    }
    // A first launch of the game at the window's size, drawing with the real renderer.
    void Start() {
        if (engine) engine->SetRenderer(std::make_unique<NullRenderBackend>());
        std::filesystem::remove_all(DataFolder::Path());  // no save: a first launch
        Launch(kW, kH);
        Platform* p = platform.get();
        engine->SetRenderer(
            std::make_unique<GlRenderer>([p](const char* n) { return p->GetGlProcAddress(n); }, false, kW, kH));
    }
    void Shoot(const std::string& file) {
        Frames(1);
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(engine->renderer().ReadPixels(w, h, rgba));
        ASSERT_TRUE(WritePng(std::string(std::getenv("RAVEL_GALLERY")) + "/" + file, w, h, rgba));
    }

    std::unique_ptr<Platform> platform;
};

TEST_F(StreetGallery, DISABLED_Events) {
    const struct {
        const char* file;
        std::function<void(LevelRunner&)> send;
        float seconds;
    } shots[] = {
        {"street-setup.png", [](LevelRunner&) {}, 2},
        {"street-wave.png", [](LevelRunner& r) { r.SendWave(); }, 4.5f},
        {"street-truck.png", [](LevelRunner& r) { r.SendVehicleZombies(); }, 3},
        {"street-window.png", [](LevelRunner& r) { r.SendWindowZombies(); }, 2.2f},
        {"street-hanging.png", [](LevelRunner& r) { r.SendHangingZombies(); }, 2},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.file);
        Start();
        ASSERT_TRUE(core->levelRunner);
        shot.send(*core->levelRunner);
        Seconds(shot.seconds);
        Shoot(shot.file);
    }
}

}  // namespace
}  // namespace ravel::game::test
