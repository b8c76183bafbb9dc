#include "game/autoplay/AutoPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "content/kit/Widgets.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdNetwork.h"
#include "game/city/CityMenuBtn.h"
#include "game/city/CityUI.h"
#include "game/city/VehicleMenu.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Grenade.h"
#include "game/combat/Gun.h"
#include "game/combat/GunBase.h"
#include "game/combat/TouchDragger.h"
#include "game/core/ButtonCore.h"
#include "game/level/LevelRunner.h"
#include "game/level/StreetFixture.h"
#include "game/level/Vehicle.h"
#include "game/level/VehicleBase.h"
#include "game/level/Zombie.h"
#include "game/loot/GunList.h"
#include "game/loot/OfferPopup.h"
#include "game/loot/StorageUI.h"
#include "game/loot/Treasure.h"
#include "game/outcomes/Rescue.h"
#include "game/safehouse/SafeHouseLiveUI.h"
#include "game/services/AdOverlay.h"
#include "game/services/Ads.h"

namespace ravel::game::test {

namespace {

class AutoPlayerTest : public StreetFixture {
protected:
    // Frames with the player acting before each, until done says so; false when n ran out.
    template <class Done>
    bool PlayUntil(AutoPlayer& player, int n, Done done) {
        for (int i = 0; i < n; ++i) {
            player.Step();
            Frames(1);
            if (done()) return true;
        }
        return false;
    }
    AutoPlayer Player(int streets, double stuckSeconds = AutoPlayer::kStuckSeconds) {
        return AutoPlayer(
            *engine, streets, [this](const std::string& l) { lines.push_back(l); }, stuckSeconds);
    }
    // The rescue scene, made with the main scene and closed until opened.
    Rescue& TheRescue() {
        Object* top = &core->object();
        while (top->parent()) top = top->parent();
        return *top->GetComponentInChildren<Rescue>(true);
    }
    std::vector<std::string> lines;
};

}  // namespace

// Through pointer events alone, the finger drags the crosshair onto a zombie
// as the camera draws it and holds there: the aim ray meets a hit box.
TEST_F(AutoPlayerTest, DragsTheCrosshairOntoAZombieAndHolds) {
    Launch();
    AutoPlayer player = Player(1);
    TouchDragger& dragger = *core->touchDragger;
    ASSERT_TRUE(PlayUntil(player, 300, [&] { return dragger.IsHitting(); })) << player.OpenScreen();
    EXPECT_TRUE(engine->events().pressed());
    EXPECT_TRUE(LevelRunner::Current()->isFiring);
}

// A rewarded advert in the middle of a street: the player stops firing, waits
// for the advert to earn its reward, closes it with its button and the
// reward is paid.
TEST_F(AutoPlayerTest, ClosesAnAdvertWithItsButton) {
    Launch();
    AdNetwork::Configure({1, 0, 1});
    AutoPlayer player = Player(1);
    Seconds(1);
    core->adsRef->ShowReward("skip");
    ASSERT_TRUE(AdOverlay::IsAdvertUp());
    ASSERT_TRUE(PlayUntil(player, 60 * 3, [&] { return !AdOverlay::IsAdvertUp(); })) << player.OpenScreen();
    EXPECT_TRUE(AdNetwork::showing().format == AdNetwork::Format::None);
    Frames(2);
    EXPECT_EQ(Log::Count("STREET SKIPPED"), 1);
}

// The boss's chest: the player waits until it may also decline, then takes
// the first chest offered, watches its advert and the road ends on the city.
TEST_F(AutoPlayerTest, WaitsForBothAnswersToTheChestThenOpensIt) {
    LevelRunner& street = LaunchStreet(5);
    AdNetwork::Configure({1, 0, 1});
    Seconds(1);
    street.isBoss = true;
    Treasure* chest = Treasure::LeaveOnStreet(street);
    ASSERT_TRUE(chest);
    street.PopTreasure();
    AutoPlayer player = Player(1);
    PlayUntil(player, 60 * 3, [] { return false; });  // the open button alone
    EXPECT_FALSE(AdOverlay::IsAdvertUp());
    EXPECT_FALSE(chest->opened);
    ASSERT_TRUE(PlayUntil(player, 60 * 8, [&] { return chest->opened; })) << player.OpenScreen();
    EXPECT_TRUE(PlayUntil(player, 60 * 4, [&] { return street.treasureEnded; })) << player.OpenScreen();
}

// The grenade's hint slows the street and puts the touch area away until the
// grenade is thrown: the player taps the grenade, and the street goes on at
// full speed with the touch area back.
TEST_F(AutoPlayerTest, ThrowsTheGrenadeTheHintWaitsFor) {
    LevelRunner& street = LaunchStreet(3);
    AutoPlayer player = Player(1);
    Seconds(1);
    Grenade& grenade = *street.grenadeExplode;
    grenade.MaxBomb();
    grenade.ShowTutorial();
    ASSERT_FALSE(core->touchDragger->object().activeInHierarchy());
    ASSERT_TRUE(PlayUntil(player, 60 * 3, [&] { return grenade.bombUsed; })) << player.OpenScreen();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(core->touchDragger->object().activeInHierarchy());
}

// From street 17 on, an exploding zombie that reaches the vehicle blows it
// up. One comes while tough elites walk ahead of it: the player shoots the
// exploding one first, and the vehicle stands.
TEST_F(AutoPlayerTest, ShootsTheExploderFirst) {
    LevelRunner& street = LaunchStreet(16);
    for (const Ref<Zombie>& zombie : street.zombies)
        if (zombie) zombie->SetElite();
    street.SendExploder();
    const Ref<Zombie> exploder = street.zombies.back();
    ASSERT_TRUE(exploder && exploder->myType.isBomb);
    AutoPlayer player = Player(1);
    ASSERT_TRUE(PlayUntil(player, 60 * 20, [&] { return !exploder || exploder->isDestroyed || street.carDestroyed; }))
        << player.OpenScreen();
    EXPECT_FALSE(street.carDestroyed);
}

// Two streets of a new game, the first road: the moral question is answered
// with one tap (its chosen answer stays up while the survivor speaks), and the
// stop at the road's end, the gun shop, is passed with the pointer alone: its
// first visit has no decline button, so the gold gun is bought; then the city
// screen's guns menu (its first visit there), from which the next road starts.
// The stop counts in the summary.
TEST_F(AutoPlayerTest, PlaysARoadToItsStop) {
    Launch();
    AutoPlayer player = Player(2);
    ASSERT_TRUE(PlayUntil(player, 60 * 120, [&] { return player.done(); })) << player.OpenScreen();
    EXPECT_EQ(pd::saveData().savedCount, 1);
    EXPECT_EQ(Log::Count("Button Clicked: saveQuestion"), 1);
    EXPECT_NE(player.Summary().find("streets 2, level 2, "), std::string::npos) << player.Summary();
    EXPECT_NE(player.Summary().find(", stops 1, "), std::string::npos) << player.Summary();
    EXPECT_EQ(Log::Count("Button Clicked: chooseGun0"), 1);
    EXPECT_EQ(Log::Count("Button Clicked: cityBtn0"), 1);
    EXPECT_EQ(Log::Count("Button Clicked: tapToPlay"), 0);
    EXPECT_EQ(pd::saveData().currentGun, 12);  // the Kolt 45, the best gun it owns
    EXPECT_EQ(pd::saveData().gunShopVisit, 1);
    EXPECT_EQ(pd::saveData().currentStreet, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("street 2, hiddenLevelID 1, won"), std::string::npos) << lines[1];
}

// The laser offered before a street: the player answers once the card has
// popped in (a tap while it grows would miss), takes it, and keeps the beam
// going by lifting whenever its energy runs out and pressing again once it
// has come back.
TEST_F(AutoPlayerTest, TakesTheLaserAndLiftsWhenItRunsDry) {
    LaunchStreet(5);
    AdNetwork::Configure({1, 0, 1});
    Seconds(1);
    pd::saveData().offeredCount = OfferPopup::kStartsBetween;
    gv::debugZombieAmount = 40;  // a street long enough to run the beam dry
    core->BeginNextLevel();
    Frames(1);
    ASSERT_TRUE(core->offer->IsOpen());
    AutoPlayer player = Player(1);
    ASSERT_TRUE(PlayUntil(player, 60 * 5, [&] { return gv::tempOfferGunID == GunList::kLaser; }))
        << player.OpenScreen();
    EXPECT_EQ(Log::Count("Button Clicked: OfferOk"), 1);
    const Image& energy = *core->mainUI->bullets->laserMeterFill;
    ASSERT_TRUE(PlayUntil(player, 60 * 10, [&] { return energy.fillAmount == 0; })) << player.OpenScreen();
    // Lifted at once; pressed again as soon as the meter is half full (about
    // two thirds of a second).
    int frames = 0;
    ASSERT_TRUE(PlayUntil(player, 60 * 4, [&] { return ++frames, LevelRunner::Current()->isFiring; }))
        << player.OpenScreen();
    EXPECT_LT(frames, 60) << frames;
    EXPECT_GT(energy.fillAmount, 0.4f);
}

// Back on the city screen, the player opens the guns menu, chooses the best
// gun it owns (the most power, then the quickest fire), on its first visit
// watches an advert towards a gun too, and starts the road from the menu.
TEST_F(AutoPlayerTest, EquipsTheBestGunItOwnsFromTheCity) {
    SaveData record;
    record.firstOpen = false;
    record.hiddenLevelID = 4;
    for (const int owned : {2, 5, 6}) record.gunStatus.Set(owned, 1);  // smg, machine gun, repeater
    WriteSave(record);
    Launch();
    AdNetwork::Configure({1, 0, 1});
    Seconds(1);
    ASSERT_TRUE(core->cityUI->object().activeSelf());
    AutoPlayer player = Player(1);
    ASSERT_TRUE(PlayUntil(player, 60 * 10, [&] { return core->levelRunner && !core->levelRunner->isInit; }))
        << player.OpenScreen();
    EXPECT_EQ(Log::Count("Button Clicked: cityBtn0"), 1);
    EXPECT_EQ(Log::Count("GUN REWARD "), 1);
    EXPECT_EQ(pd::saveData().currentGun, 5);
    EXPECT_EQ(core->levelRunner->gun->activeGun->id, 5);
}

// With gold for the next vehicle, the player opens the vehicle menu from the
// city screen's vehicles button, buys it, closes the menu and plays the road
// in it; while the button's lock shows it leaves the button alone.
TEST_F(AutoPlayerTest, BuysTheNextVehicleItCanAfford) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        SaveData record;
        record.firstOpen = false;
        record.gold = 2600;
        WriteSave(record);
        Launch();
        Seconds(1);
        ASSERT_TRUE(core->cityUI->object().activeSelf());
        // The city screen's safe-house and vehicles buttons, high on the screen.
        std::vector<Ref<CityMenuBtn>>& buttons = core->cityUI->cityMenuBtns;
        buttons.clear();
        for (int i = 0; i < 2; ++i) {
            ButtonCore* b =
                kit::Button("MenuBtn", &core->cityUI->object(), i == 1 ? "cityBtn1" : "cityBtn2", {250, 250});
            b->transform().SetLocalPosition({i == 1 ? -300.0f : 300.0f, 800, 0});
            auto* menuBtn = b->object().AddComponent<CityMenuBtn>();
            menuBtn->locked = Object::Create("Locked", &b->object());
            menuBtn->locked->SetActive(locked);
            buttons.emplace_back(menuBtn);
        }
        Log::Clear();
        AutoPlayer player = Player(1);
        ASSERT_TRUE(PlayUntil(player, 60 * 10, [&] { return core->levelRunner && !core->levelRunner->isInit; }))
            << player.OpenScreen();
        EXPECT_EQ(Log::Count("Button Clicked: cityBtn1"), locked ? 0 : 1);
        EXPECT_EQ(pd::saveData().currentVehicle, locked ? 0 : 1);
        EXPECT_FALSE(core->vehicleMenu);
        const VehicleBase* model = core->levelRunner->tractor->currentVehicle.get();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->object().name, locked ? "Vehicle_0" : "Vehicle_1");
    }
}

// With the city's safe-house button unlocked, the player opens the safe
// house, collects the full cash box, buys an upgrade it can pay for and goes
// back to the city.
TEST_F(AutoPlayerTest, CollectsTheCashBoxAndBuysAnUpgrade) {
    SaveData record;
    record.firstOpen = false;
    record.firstSafeHouse = 1;
    record.gold = 60;
    record.safeHousePeople.Add(std::string("RunningWoman"));
    record.jobsTracker.Add(4);
    WriteSave(record);
    Launch();
    ASSERT_TRUE(core->cityUI->object().activeSelf());
    ASSERT_EQ(pd::saveData().cashBoxCash, 50);  // filled at launch
    // The city's safe-house button, unlocked.
    ButtonCore* open = kit::Button("SafeHouseBtn", &core->cityUI->object(), "cityBtn2", {200, 200});
    open->transform().SetLocalPosition({-400, -800, 0});  // clear of the tap's middle
    auto* menu = open->object().AddComponent<CityMenuBtn>();
    menu->locked = Object::Create("Locked", &open->object());
    menu->locked->SetActive(false);
    core->cityUI->cityMenuBtns = {menu};
    AutoPlayer player = Player(1);
    ASSERT_TRUE(PlayUntil(player, 60 * 10, [&] { return Log::Count("Button Clicked: closeSafeHouse") > 0; }))
        << player.OpenScreen();
    EXPECT_EQ(pd::saveData().cashBoxCash, 0);
    EXPECT_EQ(pd::saveData().gold, 60 + 50 - 100);  // the first upgrade's price
    EXPECT_EQ(pd::saveData().upgrade0, 1);
    Frames(2);
    EXPECT_FALSE(core->safeHouseLive->object().activeSelf());
    EXPECT_TRUE(core->cityUI->object().activeSelf());
}

// A save whose street counter is already at its limit: the counter cannot
// rise, so the won street is known by its street-complete screen.
TEST_F(AutoPlayerTest, CountsAWonStreetWithTheCounterAtItsLimit) {
    LaunchStreet(std::numeric_limits<int>::max());
    AutoPlayer player = Player(1);
    ASSERT_TRUE(PlayUntil(player, 60 * 120, [&] { return player.done(); })) << player.OpenScreen();
    EXPECT_EQ(pd::saveData().hiddenLevelID, std::numeric_limits<int>::max());
    EXPECT_NE(player.Summary().find("streets 1, "), std::string::npos) << player.Summary();
}

// The rescue scene opened over the first street: the player shoots its
// zombie, the scene closes and hands the street back, and the street is won.
TEST_F(AutoPlayerTest, PlaysOnPastTheRescueScene) {
    Launch();
    Rescue& rescue = TheRescue();
    rescue.Open();
    AutoPlayer player = Player(1);
    ASSERT_TRUE(PlayUntil(player, 60 * 60, [&] { return player.done(); })) << player.OpenScreen();
    EXPECT_FALSE(core->rescue);
}

// Three storage stops in turn: the free crate first, then none, one and two
// crates for an advert, then the decline (or, with no advert to be had, the
// crates it tries stay shut and it declines all the same). Each stop ends on
// the city screen with the road counted once.
TEST_F(AutoPlayerTest, TakesTheFreeCrateSometimesMoreThenDeclines) {
    for (const double fill : {1.0, 0.0}) {
        SCOPED_TRACE(fill);
        Launch();
        AdNetwork::Configure({fill, 0, 1});
        AutoPlayer player = Player(1);
        StorageUI& storage = *core->storageShop;
        std::vector<int> opened;
        for (int visit = 0; visit < 3; ++visit) {
            core->cityUI->Close();
            core->touchDragger->object().SetActive(false);
            const int32_t road = pd::saveData().cityProgress;
            storage.Open();
            ASSERT_TRUE(PlayUntil(player, 60 * 20, [&] { return !storage.isOpen(); })) << player.OpenScreen();
            opened.push_back(static_cast<int>(std::count_if(storage.chestBtn.begin(), storage.chestBtn.end(),
                                                            [](const Ref<ChestBtn>& c) { return c->opened; })));
            EXPECT_EQ(pd::saveData().cityProgress, road + 1);
        }
        EXPECT_EQ(opened, (fill > 0 ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 1, 1}));
    }
}

// A game that cannot go on (here the street's touch area is gone, so the
// finger has nothing to press and no button moves the game on) is reported as
// stuck once nothing has changed for the stuck time, naming what is open.
TEST_F(AutoPlayerTest, AGameThatCannotGoOnIsReportedStuck) {
    Launch();
    AutoPlayer player = Player(1, 5);
    core->touchDragger->object().SetActive(false);
    ASSERT_TRUE(PlayUntil(player, 60 * 6, [&] { return player.stuck(); }));
    EXPECT_FALSE(player.done());
    EXPECT_NE(player.StuckLine().find("nothing progressed for 5 s of game time"), std::string::npos);
    EXPECT_NE(player.StuckLine().find("street 0 (rescueState 0"), std::string::npos) << player.StuckLine();
    EXPECT_EQ(player.Summary().rfind("autoplay: streets 0, level 0, gold ", 0), 0u) << player.Summary();
}

}  // namespace ravel::game::test
