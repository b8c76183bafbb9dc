#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GalleryFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlRenderer.h"
#include "game/core/ShellFixture.h"
#include "game/core/gv.h"
#include "game/effects/TutorialManager.h"
#include "game/level/ClearStreet.h"

namespace ravel::game::test {

// Pictures of the game from a hidden window, to look at, written to the
// gallery's folder.
class Gallery : public ShellTest {
protected:
    static constexpr int kW = 540, kH = 1170;  // the window, pixels

    void SetUp() override {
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
    // A first launch of the game at the window's size, drawing with the real
    // renderer; its street has a survivor of this kind when one is named.
    void Start(const std::string& survivor = "") {
        if (engine) engine->SetRenderer(std::make_unique<NullRenderBackend>());
        std::filesystem::remove_all(DataFolder::Path());  // no save: a first launch
        Launch(kW, kH, false);
        gv::debugRunner = survivor;
        Frames(1);
        if (closeTutorialHint && core->tutorialManager) core->tutorialManager->CloseTutorial();
        Platform* p = platform.get();
        engine->SetRenderer(
            std::make_unique<GlRenderer>([p](const char* n) { return p->GetGlProcAddress(n); }, false, kW, kH));
    }
    // The street cleared, its complete screen collected, and home open with its
    // survivors run in. False if the street could not be cleared or collected.
    bool ClearToHome() {
        if (!ClearStreet(*engine)) return false;
        Seconds(2);
        if (!TapButton("collect")) return false;
        Seconds(2.5f);
        return true;
    }
    void Shoot(const std::string& file) {
        Frames(1);
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(engine->renderer().ReadPixels(w, h, rgba));
        ASSERT_TRUE(WritePng(gallery::PicturePath(file), w, h, rgba))
            << "could not write " << gallery::PicturePath(file);
    }

    std::unique_ptr<Platform> platform;
};

}  // namespace ravel::game::test
