/*
 * Runs the operations of Core on a launched headless game and checks what they leave behind in the
 * game state, the save, the camera rig and the log. Every case starts from the same fixture, so
 * the lines Trace() returns come from the case alone, and comparing them as a whole list fixes
 * both the order of the work and the absence of extra work. Trace() covers only part of the log;
 * other lines are looked up with Log::Count. Camera places are read one frame after the call that
 * sets them. The last case checks which references of Core the main scene fills and which stay
 * empty until play sets them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/sdk/AdNetwork.h"
#include "game/city/City.h"
#include "game/city/CityUI.h"
#include "game/controller/LevelManager.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/ShellFixture.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_Chunk.h"
#include "game/level/Runner_SceneManager.h"
#include "game/outcomes/Home.h"
#include "game/services/RemoveAdsDiscount.h"

namespace ravel::game::test {
namespace {

using Lines = std::vector<std::string>;

// Vectors equal to within float noise (transform read-backs).
void ExpectNear(const Vec3& a, const Vec3& b) {
    // The tolerance is absolute, per component: 90.00001 matches 90, but angles are compared as
    // plain numbers, so 359.9999 does not match 0.
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class CoreOperationsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Launch();
        // Launching already builds a street and logs it; without this clear those lines would head
        // every expected trace.
        Log::Clear();
    }
};

TEST_F(CoreOperationsTest, StreetsFromTheCityAndFromHome) {
    // Stale values on purpose: each differs from what PlayNextLevel must leave, so the three
    // checks after it fail if a reset is dropped.
    gv::runnerLoadPath = "RunningGirl";
    gv::streetProgress = -1;
    core->home->savedMoneyAmount = 40;
    pd::saveData().hiddenLevelID = 3;
    core->PlayNextLevel();
    EXPECT_EQ(gv::runnerLoadPath, "");
    EXPECT_EQ(gv::streetProgress, 0);
    EXPECT_EQ(core->home->savedMoneyAmount, 0);

    // The next street puts the street's side decorations back.
    ASSERT_FALSE(core->sceneManager->Pieces().empty());
    // The sides have to be hidden first, or the loop below would pass without BeginNextLevel doing
    // anything. The check that pieces exist keeps the loop from passing over an empty list.
    core->sceneManager->ClearSidesAll();
    core->BeginNextLevel();
    for (Runner_Chunk* piece : core->sceneManager->Pieces())
        EXPECT_TRUE(piece->object().Find("BuildingsLeft")->activeSelf());
    EXPECT_FALSE(core->cityUI->object().activeSelf());
    // The log is not cleared between PlayNextLevel and BeginNextLevel, so one list covers both
    // calls. The street is built twice, and each build clears the level before the runner's init
    // and ends with the start line, where hiddenLevelID 3 is padded to 0003.
    EXPECT_EQ(Trace(), (Lines{
                           "== LEVEL BEGIN",
                           "== INIT LEVEL",
                           "CLEAR LEVEL",
                           "== LEVEL RUNNER INIT",
                           "== LEVEL START: 0003",
                           "== LEVEL BEGIN DONE",
                           "CLEAR LEVEL",
                           "== INIT LEVEL",
                           "CLEAR LEVEL",
                           "== LEVEL RUNNER INIT",
                           "== LEVEL START: 0003",
                       }));
    EXPECT_FLOAT_EQ(RenderSettings::shadowDistance, Home::kClosedShadowDistance);  // home closed last
    // The rig lands on the street's camera place with the next tween update.
    Object& rig = *core->cameraMover;
    // Moves the rig well away, so that the check below cannot pass on a place left over from the
    // calls above.
    rig.transform().SetLocalPosition({9, 9, 9});
    Frames(1);
    ExpectNear(rig.transform().localPosition(), {-0.5730006f, 1.92153f, -5.784695f});
    ExpectNear(rig.transform().localEulerAngles(), {0, 90.00001f, 26.343f});
}

TEST_F(CoreOperationsTest, AutoNextRebuildsUnlessFinal) {
    core->AutoNext();
    core->levelManager->isFinalLevel = true;
    core->AutoNext();
    // One set of lines for two calls: the first AutoNext rebuilds, the second, with isFinalLevel
    // set, adds nothing.
    EXPECT_EQ(Trace(), (Lines{"== INIT LEVEL", "CLEAR LEVEL", "== LEVEL RUNNER INIT"}));
}

TEST_F(CoreOperationsTest, OpenCityClearsTheRoadsEndAndNeverOpensComplete) {
    gv::isGunShop = gv::isStorage = gv::isSafeHouse = gv::isBoss = 1;
    core->OpenCity(true, false);
    // All four flags were set to 1, so a single one left standing would make the sum 1.
    EXPECT_EQ(gv::isGunShop + gv::isStorage + gv::isSafeHouse + gv::isBoss, 0);
    // Opened after a road: the miles drop, and the screen saves.
    EXPECT_TRUE(core->cityUI->object().activeSelf());
    EXPECT_EQ(pd::saveData().milesLeft, 925);
    EXPECT_EQ(Trace(), (Lines{"save firstOpen=False"}));
}

TEST_F(CoreOperationsTest, RemakeCityBuildsTheCityTemplate) {
    core->RemakeCity();
    ASSERT_TRUE(core->city);
    EXPECT_EQ(core->city->object().name, "City");
    // Compared exactly, unlike the rig's place below, which is read after a tween update and needs
    // the tolerance.
    EXPECT_EQ(core->city->transform().localPosition(), (Vec3{-3.159817f, -3.636036f, 4.676617f}));
    EXPECT_EQ(Trace(), (Lines{"City.Open(false, true)"}));
    Frames(1);
    ExpectNear(core->cameraMover->transform().localPosition(), {-5.622f, 10.26f, -7.237f});
    ExpectNear(core->cameraMover->transform().localEulerAngles(), {10.449f, 111.215f, 55.604f});
}

TEST_F(CoreOperationsTest, InstantPlacesACopyUnderTheParent) {
    Object* parent = Object::Create("Parent");
    // The parent stands off the origin to tell local from world placement: a copy put at world x 1
    // would read back a local x of 1 - 100 = -99.
    parent->transform().SetLocalPosition({100, 0, 0});
    Object* made = core->Instant("City", parent, {1, 2, 3}, {2, 2, 2}, {0, 90, 0});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), parent);
    EXPECT_EQ(made->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(made->transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(made->transform().localEulerAngles(), (Vec3{0, 90, 0}));
    EXPECT_NE(made->GetComponent<City>(), nullptr);
    // An unknown template name gives null, not an empty object, so a caller has to check the
    // result before using it.
    EXPECT_EQ(core->Instant("NoSuchTemplate", parent, {}, {1, 1, 1}, {}), nullptr);
}

TEST_F(CoreOperationsTest, RemovingAdvertsHidesThemAndSaves) {
    core->RemovedAds();
    // Looks at the stored save, not at the record in memory, so the flag must have been written
    // out by the time RemovedAds returns.
    EXPECT_TRUE(ReadSave().removedAds);
    EXPECT_FALSE(core->cityUI->removeAdsBtn->activeSelf());
    EXPECT_FALSE(core->discountPopup->object().activeSelf());
    EXPECT_EQ(Trace(), (Lines{"save firstOpen=False"}));
    EXPECT_FALSE(AdNetwork::IsBannerShown());
    Seconds(1.5f);  // the banner loop no longer brings it back
    EXPECT_FALSE(AdNetwork::IsBannerShown());
}

TEST_F(CoreOperationsTest, PurchaseCallbacksCloseTheCoverAndGoToTheStore) {
    core->processing->SetActive(true);
    EXPECT_EQ(core->ProcessPurchase({{"tessel_vip_weekly"}}), PurchaseProcessingResult::Complete);
    EXPECT_FALSE(core->processing->activeSelf());
    // The cover is raised again because the purchase just closed it; otherwise the check after the
    // failure would pass on the earlier result.
    core->processing->SetActive(true);
    core->OnPurchaseFailed({"qzo_remove_ads_discount"}, PurchaseFailureReason::UserCancelled);
    EXPECT_FALSE(core->processing->activeSelf());
    core->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    EXPECT_EQ(Log::Count("OnPurchaseFailed: FAIL. Product: 'qzo_remove_ads_discount', PurchaseFailureReason: "
                         "UserCancelled"),
              1);
    EXPECT_EQ(Log::Count("OnInitializeFailed InitializationFailureReason:NoProductsAvailable"), 1);
    EXPECT_FALSE(pd::saveData().removedAds);  // an unconfigured id changes nothing
}

TEST_F(CoreOperationsTest, SmallForwards) {
    core->EnterHome();
    core->CheckAskRate();
    core->AskRate();
    pd::saveData().gold = 1234;
    core->UpdateCoins();
    core->OpenRoundComplete();
    EXPECT_TRUE(core->home->object().activeSelf());
    // One save is all that the five calls together may add to the trace.
    EXPECT_EQ(Trace(), (Lines{"save firstOpen=False"}));
    // The count spans CheckAskRate and AskRate together, which is why it is two.
    EXPECT_EQ(EventLog::Count("review", "requestReviewFlow"), 2);
    // Changing gold in the save does not by itself promise a new label; UpdateCoins is the call
    // that has to bring it over, with no thousands separator.
    EXPECT_EQ(core->mainUI->money->moneyTxt->text, "$1234");
}

// Each subsystem's content wires its own references on Core: together they
// wire every one into the main scene (the ones the game sets later stay empty:
// a set rescue means a rescue in progress to the street's rules).
TEST_F(CoreOperationsTest, TheMainSceneWiresEveryReference) {
    ASSERT_NE(core, nullptr);
    // Turns a handle into the object it belongs to, since a field of Core may refer to an object
    // or to a component on one. An empty handle resolves to null, both casts of null fail, and the
    // result is null, which the list of later fields relies on.
    auto place = [](Handle h) -> Object* {
        Entity* e = Handles::Resolve(h);
        if (auto* o = dynamic_cast<Object*>(e)) return o;
        if (auto* c = dynamic_cast<Component*>(e)) return &c->object();
        return nullptr;
    };
    // clang-format off
#define RAVEL_FIELD(f) {#f, [](const Core& c) { return c.f.handle(); }}
    // clang-format on
    const std::vector<std::pair<const char*, std::function<Handle(const Core&)>>> wired = {
        RAVEL_FIELD(adsRef),        RAVEL_FIELD(Max),
        RAVEL_FIELD(mainUI),        RAVEL_FIELD(blackness),
        RAVEL_FIELD(Flash),         RAVEL_FIELD(settingsPopup),
        RAVEL_FIELD(music),         RAVEL_FIELD(ratePopup),
        RAVEL_FIELD(cameraMover),   RAVEL_FIELD(tutorialManager),
        RAVEL_FIELD(levelManager),  RAVEL_FIELD(nextPopup),
        RAVEL_FIELD(noRewards),     RAVEL_FIELD(retry),
        RAVEL_FIELD(retryReward),   RAVEL_FIELD(endSpeech),
        RAVEL_FIELD(levelComplete), RAVEL_FIELD(home),
        RAVEL_FIELD(touchDragger),  RAVEL_FIELD(sceneManager),
        RAVEL_FIELD(bombButton),    RAVEL_FIELD(messageManager),
        RAVEL_FIELD(cityUI),        RAVEL_FIELD(gunShop),
        RAVEL_FIELD(storageShop),   RAVEL_FIELD(offer),
        RAVEL_FIELD(damageFader),   RAVEL_FIELD(debugMenu),
        RAVEL_FIELD(goog),          RAVEL_FIELD(survey),
        RAVEL_FIELD(saveQuestion),  RAVEL_FIELD(spawn),
        RAVEL_FIELD(safeHouse),     RAVEL_FIELD(safeHouseLive),
        RAVEL_FIELD(timers),        RAVEL_FIELD(fullSafe),
        RAVEL_FIELD(notifier),      RAVEL_FIELD(elite),
        RAVEL_FIELD(processing),    RAVEL_FIELD(discountPopup),
        RAVEL_FIELD(genericGift),   RAVEL_FIELD(safeHouseInfo),
        RAVEL_FIELD(recorder),      RAVEL_FIELD(languageSelect),
        RAVEL_FIELD(camShake),      RAVEL_FIELD(mainCamera),
        RAVEL_FIELD(blackFader),
    };
    // A field belongs in exactly one of the two lists. When content starts to wire one of these
    // into the main scene, it has to move to the list above, or the null check below fails.
    const std::vector<std::pair<const char*, std::function<Handle(const Core&)>>> later = {
        RAVEL_FIELD(rescue),  // set only while the rescue scene is open
        RAVEL_FIELD(city),
        RAVEL_FIELD(gunMenu),
        RAVEL_FIELD(vehicleMenu),
    };
#undef RAVEL_FIELD
    // The null check is an ASSERT because the next line calls through the pointer; the field's
    // name in the message tells which reference is missing. IsChildOf then rejects an object that
    // exists but stands outside the main scene.
    for (const auto& [name, field] : wired) {
        Object* o = place(field(*core));
        ASSERT_NE(o, nullptr) << name;
        EXPECT_TRUE(o->IsChildOf(main)) << name;
    }
    for (const auto& [name, field] : later) EXPECT_EQ(place(field(*core)), nullptr) << name;
    // Start-up built the first street: the runner is its own, outside the main scene.
    ASSERT_TRUE(core->levelRunner);
    // Compares addresses, so the runner and the level manager must share the very same street
    // object, not two equal ones.
    EXPECT_EQ(&core->levelRunner->object(), &core->levelManager->currentLevel->object());
    // The wiring among the screens too.
    EXPECT_TRUE(core->cityUI->removeAdsBtn->IsChildOf(main));
    EXPECT_TRUE(core->mainUI->money->object().IsChildOf(main));
}

}  // namespace
}  // namespace ravel::game::test
