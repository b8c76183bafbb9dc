#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/MainScene.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawItem.h"
#include "game/controller/Core.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/ButtonCore.h"
#include "game/core/DataManager.h"
#include "game/core/SaveCodec.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/effects/TutorialManager.h"
#include "game/localization/Localizer.h"
#include "support/Scratch.h"

namespace ravel::game::test {

// Launches of the game on a data folder of its own. Each Launch is a fresh
// process as far as the game can tell: a new engine, the shell's statics at
// their launch values, the main scene, then the first frame, in which Core's
// start-up runs. Every save notes the record's firstOpen in the log ("save
// firstOpen=True"), so a trace shows where the saves fall.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ::ravel::test::ScratchPath("ravel-shell");
        std::filesystem::remove_all(folder_);
        DataFolder::SetOverride(folder_.string());
    }
    void TearDown() override {
        engine.reset();
        FreshLaunch();
        EventLog::Reset();
        DataFolder::ClearOverride();
        std::filesystem::remove_all(folder_);
    }

    void Launch(int screenWidth = 1242, int screenHeight = 2688, bool runStartUp = true) {
        engine.reset();
        FreshLaunch();  // the engine made below resets the engine's own statics
        Localizer::systemLanguage = "English";
        Log::Clear();
        DataManager::faultHook = [](DataManager::SaveStep step) {
            if (step == DataManager::SaveStep::WriteTemp)
                Log::Info(std::string("save firstOpen=") + (pd::saveData().firstOpen ? "True" : "False"));
            return DataManager::Fault::None;
        };
        EngineConfig config;
        config.screenWidth = screenWidth;
        config.screenHeight = screenHeight;
        engine = std::make_unique<Engine>(config);
        main = BuildMainScene();
        core = main->GetComponentInChildren<Core>();
        if (!runStartUp) return;
        Frames(1);
        // The first street's aiming hint slows the game until the first shot;
        // close it as that shot would, so the street runs at full speed.
        if (closeTutorialHint && core->tutorialManager) core->tutorialManager->CloseTutorial();
    }
    void Frames(int n) { HeadlessDriver(*engine).AdvanceFrames(n); }
    // Taps the middle of the shown button of this type string through the real
    // pointer path, as a player would; false when none is shown or something
    // else is on top of it there.
    bool TapButton(const std::string& type) {
        for (Canvas* canvas : Canvas::Prepare(engine->world()))
            for (const UIDrawItem& item : canvas->DrawList()) {
                Object& face = item.graphic->object();
                const auto* button = face.GetComponent<ButtonCore>();
                if (!button || button->buttonID != type) continue;
                const Vec3 middle = (item.corners[0] + item.corners[2]) * 0.5f;
                const Vec2 screen{middle.x, middle.y};
                if (EventSystem::Raycast(engine->world(), screen) != &face) return false;
                HeadlessDriver(*engine).Tap(CanvasScale::ToCanvas(screen));
                return true;
            }
        return false;
    }
    void Seconds(float s) { HeadlessDriver(*engine).AdvanceSeconds(s); }

    // The log lines that tell the story of start-up: stand-in calls, saves, the
    // language files loaded and the marker lines (the street's, its start's report and the store's too). A street's
    // set-up is one line, "== LEVEL RUNNER INIT", whatever it calls.
    static std::vector<std::string> Trace() {
        std::vector<std::string> out;
        bool inStreetSetUp = false;
        for (const Log::Line& l : Log::Lines()) {
            const std::string& t = l.text;
            if (t.rfind("== LEVEL RUNNER INIT: ", 0) == 0) {
                out.push_back("== LEVEL RUNNER INIT");
                inStreetSetUp = true;
            } else if (t == "== LEVEL RUNNER INIT DONE") {
                inStreetSetUp = false;
            } else if (inStreetSetUp) {
                continue;
            } else if (t.rfind("stand-in: ", 0) == 0) out.push_back(t.substr(10));
            else if (t.rfind("save firstOpen=", 0) == 0 || t.rfind("== LEVEL BEGIN", 0) == 0 ||
                     t.rfind("CHECK STATE ", 0) == 0 || t.rfind("== LEVEL START: ", 0) == 0 ||
                     t.rfind("PATH: ", 0) == 0 || t == "== INIT LEVEL" || t == "CLEAR LEVEL" ||
                     t == "SHOULD BE INIT STORE CORE")
                out.push_back(t);
        }
        return out;
    }

    static void WriteSave(const SaveData& record) {
        ASSERT_TRUE(DataFolder::Ensure());
        const std::vector<uint8_t> bytes = SaveCodec::Write(record);
        std::ofstream f(DataManager::SaveFilePath(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The record as the save file holds it now.
    static SaveData ReadSave() {
        std::ifstream f(DataManager::SaveFilePath(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        SaveData record;
        SaveCodec::ReadError error;
        EXPECT_TRUE(SaveCodec::Read(bytes, record, &error)) << "at " << error.offset << ": " << error.expected;
        return record;
    }

    std::unique_ptr<Engine> engine;
    Object* main = nullptr;
    Core* core = nullptr;
    bool closeTutorialHint = true;  // false: a launch keeps the first street's hint (and its slow motion)

private:
    std::filesystem::path folder_;
};

}  // namespace ravel::game::test
