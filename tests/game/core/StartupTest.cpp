#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/EventLog.h"
#include "game/city/CityUI.h"
#include "game/core/ShellFixture.h"
#include "game/effects/CamShakeSimple.h"
#include "game/level/LevelRunner.h"
#include "game/level/Vehicle.h"
#include "game/level/VehicleBase.h"
#include "game/services/MaxMediation.h"

namespace ravel::game::test {
namespace {

using Lines = std::vector<std::string>;

// Launching is left to each test, since several have to write a save file or choose a screen size
// first.
class StartupTest : public ShellTest {};

TEST_F(StartupTest, FirstLaunchPlaysTheFirstStreetAndSavesTwice) {
    Launch();
    // No file: a new record. The language decision saves with firstOpen still
    // true; the street is playable (not a backdrop); no city screen; the last
    // save, with firstOpen false, comes before the banner loop's first banner.
    EXPECT_EQ(Trace(), (Lines{
                           "SHOULD BE INIT STORE CORE",
                           "save firstOpen=True",
                           "PATH: qzo_eng",
                           "CHECK STATE 6  True",
                           "== LEVEL BEGIN",
                           "== INIT LEVEL",
                           "CLEAR LEVEL",
                           "== LEVEL RUNNER INIT",
                           "== LEVEL START: 0000",
                           "== LEVEL BEGIN DONE",
                           "save firstOpen=False",
                       }));
    const SaveData saved = ReadSave();
    EXPECT_FALSE(saved.firstOpen);
    EXPECT_EQ(saved.languageSet, 1);
    EXPECT_EQ(saved.activeLanguage, "eng");
    EXPECT_EQ(saved.cashBoxCash, 0);
    EXPECT_EQ(saved.currentLevel, 6);
    EXPECT_TRUE(core->isLoaded);
    EXPECT_TRUE(core->isFocused);
    EXPECT_EQ(core->saveData, &pd::saveData());
    EXPECT_EQ(gv::core, core);
    EXPECT_TRUE(gv::GAOK);
    EXPECT_TRUE(core->IsInvoking("ForeverBanner"));
    // The services saw the social activation after its initialisation, then analytics start.
    ASSERT_GE(EventLog::Events().size(), 3u);
    EXPECT_EQ(EventLog::Events()[0].kind, "social");
    EXPECT_EQ(EventLog::Events()[0].name, "initialize");
    EXPECT_EQ(EventLog::Events()[1].name, "activateApp");
    EXPECT_EQ(EventLog::Events()[2].name, "initialize");
    EXPECT_EQ(EventLog::Events()[2].kind, "analytics");
}

TEST_F(StartupTest, SecondLaunchBuildsABackdropUnderTheCityScreen) {
    Launch();
    Launch();
    // languageSet is 1 now: the stored language is set again (and saved);
    // the cash box is refilled (upgrade2 0: 0 * 10 + 50).
    EXPECT_EQ(Trace(), (Lines{
                           "SHOULD BE INIT STORE CORE",
                           "save firstOpen=False",
                           "PATH: qzo_eng",
                           "CHECK STATE 6  False",
                           "== LEVEL BEGIN",
                           "== INIT LEVEL",
                           "CLEAR LEVEL",
                           "== LEVEL START: 0000",
                           "== LEVEL BEGIN DONE",
                           "save firstOpen=False",  // the city screen's
                           "save firstOpen=False",
                       }));
    EXPECT_EQ(pd::saveData().milesLeft, 1000);  // a launch counts no road
    // The street under it is a backdrop: no zombies, only the vehicle's model.
    ASSERT_TRUE(core->levelRunner);
    EXPECT_TRUE(core->levelRunner->isInit);
    EXPECT_TRUE(core->levelRunner->zombies.empty());
    EXPECT_TRUE(core->levelRunner->tractor->currentVehicle);
    EXPECT_EQ(pd::saveData().cashBoxCash, 50);
    EXPECT_EQ(ReadSave().cashBoxCash, 50);
}

TEST_F(StartupTest, StoredValuesThatStartUpOverwrites) {
    SaveData stored;
    stored.firstOpen = false;
    // A value of 1 marks the language as already decided, so "de" is kept although Launch sets the
    // system language to English.
    stored.languageSet = 1;
    stored.activeLanguage = "de";
    stored.currentLevel = 3;
    stored.upgrade2 = 5;  // cash value 5 * 10 + 50 = 100
    stored.cashBoxCash = 7;
    // This number reaches the level start marker padded to four digits, 12 as 0012, while the
    // stored currentLevel of 3 gives way to 6.
    stored.hiddenLevelID = 12;
    // The file has to exist before Launch, because start-up reads it in the first frame.
    WriteSave(stored);
    Launch();
    const SaveData& sd = pd::saveData();
    EXPECT_EQ(sd.currentLevel, 6);
    EXPECT_EQ(sd.cashBoxCash, 100);
    EXPECT_EQ(sd.activeLanguage, "de");
    EXPECT_TRUE(Log::Contains("CHECK STATE 6  False"));
    EXPECT_TRUE(Log::Contains("PATH: qzo_de"));
    EXPECT_TRUE(Log::Contains("== LEVEL START: 0012"));
    EXPECT_EQ(ReadSave().currentLevel, 6);
}

TEST_F(StartupTest, FirstLaunchTakesTheDeviceLanguage) {
    struct Case {
        const char* system;
        const char* code;
    };
    // The first three system languages have a code of their own; Dutch has none here and falls
    // back to "eng".
    for (const Case& c :
         {Case{"ChineseTraditional", "tw"}, Case{"Chinese", "cn"}, Case{"Vietnamese", "vi"}, Case{"Dutch", "eng"}}) {
        // Launch sets the system language to English, so a value set before it would be lost.
        // Holding back the first frame leaves room to change the language before start-up reads
        // it.
        Launch(1242, 2688, false);
        Localizer::systemLanguage = c.system;
        Frames(1);
        EXPECT_EQ(pd::saveData().activeLanguage, c.code) << c.system;
        EXPECT_EQ(ReadSave().activeLanguage, c.code) << c.system;
        // Removing the save makes the next round a first launch again; its languageSet of 1 would
        // otherwise keep this round's language.
        std::filesystem::remove(DataManager::SaveFilePath());
    }
}

TEST_F(StartupTest, SceneStartSettings) {
    struct Case {
        int width, height;
        const char* mode;
    };
    // 650 / 1000 and 500 / 1000 are exactly the floats 0.65f and 0.5f.
    for (const Case& c : {Case{650, 1000, "ipad"}, Case{500, 1000, "old"}, Case{4999, 10000, "normal"},
                          Case{1536, 2048, "ipad"}, Case{1242, 2688, "normal"}}) {
        // The mode follows width divided by height, with rows on both borders: 0.65 gives "ipad",
        // 0.5 gives "old" and 0.4999 gives "normal". The last two rows are about 0.75 and 0.46.
        Launch(c.width, c.height);
        EXPECT_EQ(gv::deviceMode, c.mode) << c.width << "x" << c.height;
    }
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_EQ(Application::vSyncCount, 0);
    PhysicsWorld& physics = engine->physics();
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(15, 14));
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(10, 17));
    // Layers 15 and 17 each belong to an ignored pair above but still collide with each other, so
    // the setting applies to pairs and not to whole layers.
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(15, 17));
    EXPECT_FALSE(Log::Contains("tween capacity"));
    ASSERT_TRUE(core->camShake);
    EXPECT_EQ(core->camShake->mainCamera, core->mainCamera);
    EXPECT_EQ(core->camShake->originalCameraPosition, core->mainCamera->transform().position());
}

// The controller's references are checked as it starts: with the whole main
// scene nothing is missing (the street runner, the rescue, the city and the
// on-demand menus are still empty then, and may be), and a screen or service the
// content did not wire is named, once. The cases are ones start-up itself never reads.
TEST_F(StartupTest, TheStartUpCheckNamesAControllerReferenceTheContentLeftOut) {
    struct Case {
        const char* missing;  // null: everything wired
        void (*unwire)(Core&);
    };
    const Case cases[] = {
        {nullptr, [](Core&) {}},
        {"debugMenu", [](Core& c) { c.debugMenu = {}; }},
        {"safeHouseInfo", [](Core& c) { c.safeHouseInfo = {}; }},
        {"fullSafe", [](Core& c) { c.fullSafe = {}; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.missing ? k.missing : "everything wired");
        Launch(1242, 2688, false);
        k.unwire(*core);
        Frames(1);
        EXPECT_EQ(Log::Count("is required but empty"), k.missing ? 1 : 0);
        if (k.missing)
            EXPECT_EQ(Log::Count(std::string("Core.") + k.missing + " on " + core->object().path() +
                                 " is required but empty"),
                      1);
    }
}

TEST_F(StartupTest, FirstFocusLossIsReportedOncePerInstall) {
    const std::string event = "**** GA **** :: FirstMinimizeGame_0  val: -1";
    // The scene exists but its first frame has not run, so the events below reach a Core that has
    // not loaded yet.
    Launch(1242, 2688, false);
    // Before loading: dropped.
    engine->world().Broadcast(World::AppEvent::FocusLost);
    engine->world().Broadcast(World::AppEvent::Paused);
    EXPECT_FALSE(core->isLoaded);
    EXPECT_EQ(Log::Count(event), 0);
    Frames(1);
    // Still 0 after loading, so the early events were not kept and replayed.
    EXPECT_EQ(pd::saveData().firstExit, 0);

    engine->world().Broadcast(World::AppEvent::FocusLost);
    EXPECT_FALSE(core->isFocused);
    EXPECT_EQ(pd::saveData().firstExit, 1);
    // The flag is saved at the moment focus is lost, without waiting for a later save. This is
    // what stops the next launch from reporting the event again.
    EXPECT_EQ(ReadSave().firstExit, 1);
    engine->world().Broadcast(World::AppEvent::FocusGained);
    EXPECT_TRUE(core->isFocused);
    engine->world().Broadcast(World::AppEvent::FocusLost);
    EXPECT_EQ(Log::Count(event), 1);

    Launch();  // reads firstExit 1
    engine->world().Broadcast(World::AppEvent::FocusLost);
    // Launch cleared the log, so the count covers this run alone, and searching for the prefix
    // finds the event whatever its suffix.
    EXPECT_EQ(Log::Count("FirstMinimizeGame_"), 0);
}

TEST_F(StartupTest, PauseAndQuitClearFocusAndRecording) {
    // Resumed is listed because it clears focus just as a pause does; the test above shows
    // FocusGained setting it again.
    for (World::AppEvent e : {World::AppEvent::Paused, World::AppEvent::Resumed, World::AppEvent::Quit}) {
        // A fresh launch for each event starts with focus set; otherwise the first event would
        // leave nothing for the next to clear.
        Launch();
        core->isRecording = true;
        engine->world().Broadcast(e);
        EXPECT_FALSE(core->isFocused);
        EXPECT_FALSE(core->isRecording);
    }
}

TEST_F(StartupTest, BannerLoopRunsEverySecondAndShowsOnlyWithAdverts) {
    for (const bool removedAds : {false, true}) {
        SCOPED_TRACE(removedAds);
        SaveData stored;
        stored.removedAds = removedAds;
        WriteSave(stored);
        Launch();
        Seconds(2.5f);
        EXPECT_EQ(AdNetwork::IsBannerShown(), !removedAds);
        // The loop goes on running even when adverts are removed; it just leaves the banner
        // hidden.
        EXPECT_TRUE(core->IsInvoking("ForeverBanner"));
        // Removed adverts: the remove button is hidden and the banner killed at start-up.
        EXPECT_EQ(core->cityUI->removeAdsBtn->activeSelf(), !removedAds);
        // This is counted before the test hides the banner itself, since that call could add an
        // event of its own.
        EXPECT_EQ(EventLog::Count("ads", "hideBanner"), removedAds ? 1 : 0);
        // Hidden by a screen, the banner is back within a second, unless adverts were removed.
        AdNetwork::HideBanner(core->Max->bannerID);
        // A little more than one period, so a round of the loop falls within it wherever the loop
        // stood when the banner was hidden.
        Seconds(1.1f);
        EXPECT_EQ(AdNetwork::IsBannerShown(), !removedAds);
    }
}

TEST_F(StartupTest, HapticsAreRateLimitedAndFollowTheSetting) {
    Launch();
    Util::Vibrate(HapticType::Selection);
    Frames(3);  // 0.05 s: still locked
    Util::Vibrate(HapticType::HeavyImpact);
    // The second call was dropped, not put off: the count is 1 here and reaches 2 only with the
    // third call.
    EXPECT_EQ(Log::Count("haptic: "), 1);
    // The lock ends somewhere between 3 and 7 frames. Checking on either side of that moment keeps
    // float rounding from tipping the result.
    Frames(4);  // 0.117 s after the first: unlocked
    EXPECT_FALSE(Util::vibrationIsLocked);
    Util::Vibrate(HapticType::MediumImpact);
    EXPECT_EQ(Log::Count("haptic: "), 2);
    EXPECT_TRUE(Log::Contains("haptic: MediumImpact"));

    Launch();
    pd::saveData().haptics = false;
    Util::Vibrate(HapticType::Selection);
    EXPECT_EQ(Log::Count("haptic: "), 0);
    // With haptics off the call leaves without taking the lock, so no unlock is scheduled and none
    // is needed.
    EXPECT_FALSE(Util::vibrationIsLocked);
    EXPECT_FALSE(core->IsInvoking("VibrationUnlock"));
}

// A later launch opens the city screen over the backdrop street; a tap anywhere
// on it goes through the button dispatch and starts the next road's street.
TEST_F(StartupTest, TheCityScreensTapStartsTheNextStreet) {
    Launch();
    Launch();
    ASSERT_TRUE(core->cityUI->object().activeInHierarchy());
    Log::Clear();
    HeadlessDriver(*engine).Tap({621, 1344});
    Frames(2);
    EXPECT_TRUE(Log::Contains("Button Clicked: tapToPlay"));
    EXPECT_TRUE(Log::Contains("MILES LEFT CHECK 1000"));  // a launch leaves the miles as they were
    EXPECT_EQ(Trace(), (Lines{"== LEVEL BEGIN", "== INIT LEVEL", "CLEAR LEVEL", "== LEVEL RUNNER INIT",
                              "== LEVEL START: 0000", "== LEVEL BEGIN DONE"}));
    EXPECT_FALSE(core->cityUI->object().activeSelf());
}

}  // namespace
}  // namespace ravel::game::test
