// The stops at a road's end and the gun shop, through a launched headless
// game: the building brought in and its one screen, the shop's offers by
// visit, buying, the advert gun, the decline button's rules, and a shop that
// closes once whatever is pressed when.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AdSettings.h"
#include "engine/sdk/EventLog.h"
#include "engine/ui/Text.h"
#include "game/city/CityUI.h"
#include "game/combat/GunBase.h"
#include "game/controller/Core.h"
#include "game/core/ShellFixture.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/StreetFixture.h"
#include "game/localization/Localizer.h"
#include "game/loot/GunBtn.h"
#include "game/loot/GunChooseBtn.h"
#include "game/loot/GunContainer.h"
#include "game/loot/GunShopGame.h"
#include "game/loot/GunShopUI.h"
#include "game/loot/GunStats.h"
#include "game/services/AdOverlay.h"

namespace ravel::game::test {
namespace {

class GunShopTest : public StreetFixture {
protected:
    // A launched street from a save that has come this far, with this much gold
    // and this gun-shop visit next.
    void LaunchAt(int hiddenLevelID, int64_t gold, int visit, int didFirstGunShop = 0,
                  const AdSettings& ads = {1, 0, 1}) {
        SaveData record;
        record.hiddenLevelID = hiddenLevelID;
        record.bombTutorial = 1;
        record.gold = gold;
        record.gunShopVisit = visit;
        record.didFirstGunShop = didFirstGunShop;
        record.firstElite = 1;  // the elite notice, seen: the city screens between visits stay bare
        WriteSave(record);
        Launch(1242, 2688, false);
        Frames(1);
        if (core->tutorialManager) core->tutorialManager->CloseTutorial();
        AdNetwork::Configure(ads);
        Seconds(1);  // the advert network loads
    }
    // The road's end at the stop these flags name, as home starts it: the
    // building slides in (3 s), the camera turns and the screen opens 1.5 s later.
    void ArriveAt(int gunShop, int safeHouse, int storage) {
        gv::isGunShop = gunShop;
        gv::isSafeHouse = safeHouse;
        gv::isStorage = storage;
        gv::streetProgress = -1;
        core->EnterHome();
        Seconds(4.55f);
    }
    GunShopUI& Shop() { return *core->gunShop; }
    bool CityShown() { return Shown(core->cityUI.get()); }
    // The advert asked for by the advert offer, watched to its end and closed.
    void WatchTheAdvert() {
        Frames(2);
        Seconds(1.1f);
        ASSERT_TRUE(AdOverlay::CanClose());
        ASSERT_TRUE(TapButton("adClose"));
        Frames(2);
    }
};

// Each stop flag brings its own building, sign and screen: exactly one, the
// one the hub's ribbon names when two flags are set. Each stop adds one to
// bossCounter, so after three stops the next road's end is a boss.
TEST_F(GunShopTest, EachStopBringsItsBuildingAndOneScreen) {
    LaunchAt(2, 5000, 1);
    const struct {
        int gunShop, safeHouse, storage;
        const char* building;
        const char* sign;       // shown; empty: none of the shop's two
        const char* screen;     // the screen that opened, by its log line
        const char* notOpened;  // another flag's screen, which did not
    } stops[] = {
        {1, 0, 1, "GunShop", "GunShopSign", "GUN SHOP OPEN: visit 1", "STORAGE OPEN"},
        {0, 1, 1, "SafeHouse", "", "SAFE HOUSE OPEN", "STORAGE OPEN"},
        {0, 0, 1, "GunShop", "StorageSign", "STORAGE OPEN", "GUN SHOP OPEN"},
    };
    int bossCounter = 0;
    for (const auto& s : stops) {
        SCOPED_TRACE(s.building + std::string(" ") + s.screen);
        Log::Clear();
        const int currentStreet = pd::saveData().currentStreet;
        gv::isGunShop = s.gunShop;
        gv::isSafeHouse = s.safeHouse;
        gv::isStorage = s.storage;
        gv::streetProgress = -1;
        core->EnterHome();
        LevelRunner& street = Street();
        Seconds(1.5f);  // sliding in beside the vehicle
        ASSERT_TRUE(street.gunShop);
        GunShopGame& building = *street.gunShop;
        EXPECT_EQ(building.object().name, s.building);
        EXPECT_GT(building.transform().localPosition().x, 0.39f);
        Seconds(1.6f);
        EXPECT_NEAR(building.transform().localPosition().x, 0.39f, 1e-3f);
        for (const Ref<Object>& sign : building.signObjects)
            EXPECT_EQ(sign->activeSelf(), sign->name == s.sign) << sign->name;
        EXPECT_EQ(pd::saveData().bossCounter, bossCounter + 1);
        bossCounter += 1;
        Seconds(1.5f);  // the camera on the building; the screen opens
        EXPECT_EQ(Log::Count(s.screen), 1);
        EXPECT_EQ(Log::Count(s.notOpened), 0);
        if (s.gunShop) {
            Seconds(2.1f);
            ASSERT_TRUE(TapButton("gunsNoThanks"));
        } else if (s.screen == std::string("STORAGE OPEN")) {  // the free crate, then the decline 2 s later
            Seconds(0.4f);
            ASSERT_TRUE(TapButton("storageChest"));
            Seconds(2.1f);
            ASSERT_TRUE(TapButton("storageNoThanks"));
        } else {
            Seconds(1.1f);  // nobody waits at the safe house: the fade, and the city
        }
        ASSERT_TRUE(CityShown());
        EXPECT_EQ(ReadSave().currentStreet, currentStreet + 1);  // the road counted once, and saved
        EXPECT_EQ(gv::isGunShop + gv::isSafeHouse + gv::isStorage, 0);
        ASSERT_TRUE(TapButton("tapToPlay"));
        Frames(2);
        EXPECT_FALSE(Street().gunShop);  // the next road's first street, without a building
    }
    EXPECT_EQ(ReadSave().bossCounter, 3);
    EXPECT_EQ(gv::GetIsBossLevel(), 1);
}

// The offers of a first visit and of a later one, and when the decline button
// comes: never on a first visit before hiddenLevelID 11 (the player must
// take a gun; the first gold offer is made affordable), else after 2 s.
TEST_F(GunShopTest, TheFirstVisitAndTheDeclineButton) {
    const struct {
        int hiddenLevelID, visit;
        int64_t gold, goldShown;  // saved, and once the shop has opened
        int goldGun, advertGun;
        bool decline;
    } cases[] = {
        {2, 0, 30, 100, 12, 11, false}, {10, 0, 100, 100, 12, 11, false}, {11, 0, 30, 100, 12, 11, true},
        {2, 3, 5000, 5000, 6, 5, true}, {2, 4, 5000, 5000, 2, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hiddenLevelID) + "/" + std::to_string(c.visit));
        LaunchAt(c.hiddenLevelID, c.gold, c.visit);
        ArriveAt(1, 0, 0);
        ASSERT_TRUE(Shop().isOpen());
        EXPECT_EQ(pd::saveData().gold, c.goldShown);
        EXPECT_EQ(Shop().gunBtn0->gunID, c.goldGun);
        EXPECT_EQ(Shop().gunBtn1->gunID, c.advertGun);
        EXPECT_EQ(Shop().gun0->activeGun, c.goldGun);
        EXPECT_EQ(Shop().gun1->activeGun, c.advertGun);
        Seconds(1.9f);
        EXPECT_FALSE(TapButton("gunsNoThanks"));
        Seconds(0.2f);
        EXPECT_EQ(TapButton("gunsNoThanks"), c.decline);
        if (c.decline) {
            EXPECT_TRUE(CityShown());
            EXPECT_EQ(ReadSave().gold, c.goldShown);
            continue;
        }
        // The Kolt 45 for the 100 the visit made sure of: owned, chosen, all paid.
        ASSERT_TRUE(TapButton("chooseGun0"));
        EXPECT_EQ(pd::saveData().gold, c.goldShown - 100);
        Seconds(1.1f);
        EXPECT_TRUE(CityShown());
        const SaveData saved = ReadSave();
        EXPECT_EQ(saved.currentGun, 12);
        EXPECT_EQ(saved.gunStatus.Get(12), 1);
        EXPECT_EQ(saved.gunShopVisit, 1);
    }
}

// A gold offer the player cannot pay is covered and takes no press, even
// called directly; the advert offer always can, from the first frame of the
// fade: its advert paid, the gun is the player's.
TEST_F(GunShopTest, AnOfferThePlayerCannotPayIsCovered) {
    LaunchAt(2, 1999, 1);  // the rifle costs 2000
    ArriveAt(1, 0, 0);
    ASSERT_TRUE(Shop().isOpen());
    EXPECT_TRUE(Shop().gunBtn0->noBuy->activeSelf());
    EXPECT_FALSE(Shop().gunBtn0->Pressable());
    EXPECT_FALSE(TapButton("chooseGun0"));
    Shop().ChooseGun(0);
    EXPECT_EQ(pd::saveData().gold, 1999);
    EXPECT_FALSE(Shop().gunBtn1->noBuy->activeSelf());
    ASSERT_TRUE(TapButton("chooseGun1"));  // the fade over the screen lets it through
    WatchTheAdvert();
    const SaveData saved = ReadSave();
    EXPECT_EQ(saved.currentGun, 4);
    EXPECT_EQ(saved.gunStatus.Get(4), 1);
    EXPECT_EQ(saved.gold, 1999);
    Seconds(1.1f);
    EXPECT_TRUE(CityShown());
}

// An advert that cannot be shown (none loaded, or its display fails) pays
// nothing: the shop goes on offering, the advert offer can be pressed again
// and the decline button still comes.
TEST_F(GunShopTest, AnAdvertThatDoesNotPayLeavesTheShopOffering) {
    const AdSettings cases[] = {{0, 0, 1}, {1, 1, 1}};
    for (const AdSettings& ads : cases) {
        SCOPED_TRACE(ads.fill);
        LaunchAt(11, 0, 1, 0, ads);
        Shop().Open();
        ASSERT_TRUE(TapButton("chooseGun1"));
        Seconds(0.5f);
        const bool notice = TapButton("okNoAds");  // the notice that no advert is ready, if it shows
        Seconds(0.5f);
        ASSERT_TRUE(Shop().isOpen());
        EXPECT_EQ(pd::saveData().currentGun, 0);
        EXPECT_EQ(pd::saveData().gunStatus.Get(4), 0);
        EXPECT_TRUE(TapButton("chooseGun1")) << notice;
        Seconds(0.5f);
        TapButton("okNoAds");
        Seconds(1.6f);
        ASSERT_TRUE(TapButton("gunsNoThanks"));
        EXPECT_TRUE(CityShown());
    }
}

// The pairs follow five visits and start again after the fifth, owned guns or
// not. A saved visit outside the rotation is wrapped into it when the save is
// read; one outside it all the same offers the pistol twice, and the rotation
// starts again after it.
TEST_F(GunShopTest, TheRotationOfVisitsAndAnySavedVisit) {
    const struct {
        int visit;
        bool saved;  // in the save file, else set on the running game
        int goldGun, advertGun, next;
    } cases[] = {
        {4, true, 2, 10, 0},  {0, true, 12, 11, 1}, {-3, true, 1, 3, 3},
        {99, true, 2, 10, 0}, {7, false, 0, 0, 0},  {-1, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.visit);
        LaunchAt(11, 5000, c.saved ? c.visit : 0);
        SaveData& sd = pd::saveData();
        if (!c.saved) sd.gunShopVisit = c.visit;
        sd.gunStatus.Set(12, 1);  // the Kolt 45 already owned
        Shop().Open();
        EXPECT_EQ(Shop().gunBtn0->gunID, c.goldGun);
        EXPECT_EQ(Shop().gunBtn1->gunID, c.advertGun);
        ASSERT_TRUE(TapButton("chooseGun0"));
        Seconds(1.1f);
        EXPECT_TRUE(CityShown());
        EXPECT_EQ(ReadSave().currentGun, c.goldGun);
        EXPECT_EQ(ReadSave().gunShopVisit, c.next);
    }
}

// Each opening suggests the advert gun to analytics and the social service;
// only the first decision ever made in a gun shop is reported, whichever it is.
TEST_F(GunShopTest, OnlyTheFirstDecisionIsReported) {
    LaunchAt(11, 5000, 1);
    EventLog::Reset();
    Shop().Open();
    Seconds(2.1f);
    ASSERT_TRUE(TapButton("gunsNoThanks"));
    for (const char* pick : {"chooseGun0", "chooseGun1"}) {
        core->cityUI->Close();  // the city screen the last visit opened, left for the shop again
        Shop().Open();
        ASSERT_TRUE(TapButton(pick));
        if (std::string(pick) == "chooseGun1") WatchTheAdvert();
        Seconds(1.1f);
        ASSERT_FALSE(Shop().isOpen());
    }
    std::map<std::string, int> design, social;
    for (const SdkEvent& e : EventLog::Events()) {
        if (e.kind == "design") design[e.name] += 1;
        if (e.kind == "social" && !e.params.empty()) social[e.name + "(" + e.params[0].second + ")"] += 1;
    }
    EXPECT_EQ(design["Rewarded:gunShopGun:Suggested:11"], 3);
    EXPECT_EQ(social["RewardedSuggested(gunShopGun)"], 3);
    EXPECT_EQ(design["GunShop_NoThanks"], 1);
    EXPECT_EQ(design["GunShop_CashGun"], 0);
    EXPECT_EQ(design["GunShop_RewardGun"], 0);
    EXPECT_EQ(ReadSave().didFirstGunShop, 1);
    EXPECT_EQ(ReadSave().gunShopVisit, 4);
}

// A gun taken between 1 s and 2 s after opening: the decline button does not
// come back, and nothing pressed or paid afterwards closes the shop again, so
// the road is counted once and the city opens once.
TEST_F(GunShopTest, APickClosesTheShopOnce) {
    LaunchAt(11, 5000, 1);
    const SaveData before = pd::saveData();
    Shop().Open();
    Log::Clear();
    Seconds(1.5f);
    ASSERT_TRUE(TapButton("chooseGun0"));
    Seconds(0.7f);  // past the decline button's 2 s
    EXPECT_FALSE(Shop().noThanksBtn->activeSelf());
    Seconds(0.4f);
    ASSERT_FALSE(Shop().isOpen());
    Shop().NoThanks();
    Shop().GiveReward();
    Shop().ChooseGun(0);
    Shop().Close();
    Seconds(2);
    const SaveData saved = ReadSave();
    EXPECT_EQ(saved.currentStreet, before.currentStreet + 1);
    EXPECT_EQ(saved.totalStreetCount, before.totalStreetCount + 1);
    EXPECT_EQ(saved.cityProgress, before.cityProgress + 1);
    EXPECT_EQ(saved.gunShopVisit, 2);
    EXPECT_EQ(saved.gold, before.gold - 2000);
    EXPECT_EQ(saved.currentGun, 8);
    EXPECT_EQ(Log::Count("--A MILES ARE "), 1);
}

// The ratings of a gun as the shop shows them: each grade's word and colour
// (a speed above the scale keeps the colour it had), "-" for the laser's
// endless magazine, the pistol for an id outside the catalogue. The price
// button shows one model of its row, numbered by its place, with its price.
TEST_F(GunShopTest, TheRatingsAndThePriceButton) {
    LaunchAt(2, 0, 0);
    GunStats& stats = *Shop().gunStats0;
    const struct {
        int id;
        const char *power, *powerColour, *speed, *speedColour, *ammo;
    } cases[] = {
        {3, "high", "2FFF00", "medium", "FF9200", "16"},    {9, "low", "FF5A58", "fast", "FF9200", "-"},
        {10, "low", "FF5A58", "hyperFast", "FF9200", "60"}, {4, "low", "FF5A58", "veryFast", "2FFF00", "35"},
        {8, "low", "FF5A58", "slow", "FF5A58", "16"},       {5, "medium", "FF9200", "fast", "FF9200", "25"},
        {13, "low", "FF5A58", "verySlow", "FF5A58", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        stats.SetStats(c.id);
        EXPECT_EQ(stats.gunPowerTxt->text, Localizer::GetString(c.power));
        EXPECT_EQ(stats.gunPowerTxt->color, Util::GetColor(c.powerColour, 1));
        EXPECT_EQ(stats.gunSpeedTxt->text, Localizer::GetString(c.speed));
        EXPECT_EQ(stats.gunSpeedTxt->color, Util::GetColor(c.speedColour, 1));
        EXPECT_EQ(stats.gunAmmoTxt->text, c.ammo);
    }

    auto* price = Object::Create("GunBtn", main)->AddComponent<GunBtn>();
    price->gunContainer = Templates::Instantiate("GunContainer", &price->object());
    price->costTxt = Object::Create("CostTxt", &price->object())->AddComponent<Text>();
    for (const int id : {12, 5, 13}) {
        SCOPED_TRACE(id);
        price->SetDetails(id);
        EXPECT_EQ(price->costTxt->text, id == 12 ? "$100" : id == 5 ? "$3500" : "$0");
        for (int i = 0; i < static_cast<int>(price->gunModels.size()); ++i) {
            EXPECT_EQ(price->gunModels[i]->id, i);
            EXPECT_EQ(price->gunModels[i]->object().activeSelf(), i == id);
        }
    }
}

}  // namespace
}  // namespace ravel::game::test
