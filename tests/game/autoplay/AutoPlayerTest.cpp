#include "game/autoplay/AutoPlayer.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Time.h"
#include "engine/sdk/AdNetwork.h"
#include "game/city/CityUI.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Grenade.h"
#include "game/combat/Gun.h"
#include "game/combat/GunBase.h"
#include "game/combat/TouchDragger.h"
#include "game/level/LevelRunner.h"
#include "game/level/StreetFixture.h"
#include "game/level/Zombie.h"
#include "game/loot/GunList.h"
#include "game/loot/OfferPopup.h"
#include "game/outcomes/Rescue.h"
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
// stop at the road's end, announced and passed, counts in the summary.
TEST_F(AutoPlayerTest, PlaysARoadToItsStop) {
    Launch();
    AutoPlayer player = Player(2);
    ASSERT_TRUE(PlayUntil(player, 60 * 120, [&] { return player.done(); })) << player.OpenScreen();
    EXPECT_EQ(pd::saveData().savedCount, 1);
    EXPECT_EQ(Log::Count("Button Clicked: saveQuestion"), 1);
    EXPECT_NE(player.Summary().find("streets 2, level 2, "), std::string::npos) << player.Summary();
    EXPECT_NE(player.Summary().find(", stops 1, "), std::string::npos) << player.Summary();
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
