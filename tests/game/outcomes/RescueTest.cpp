#include "game/outcomes/Rescue.h"

#include <gtest/gtest.h>

#include <iterator>

#include "game/combat/BulletMeter.h"
#include "game/combat/Gun.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/ShellFixture.h"
#include "game/level/BoxHitter.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"

namespace ravel::game::test {
namespace {

class RescueTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Launch();
        Object* top = &core->object();
        while (top->parent()) top = top->parent();
        rescue = top->GetComponentInChildren<Rescue>(true);
        ASSERT_TRUE(rescue && rescue->gun);
        ASSERT_FALSE(core->rescue);  // only while it is open
        ASSERT_FALSE(rescue->zomb);
    }
    Rescue* rescue = nullptr;
};

// Open takes the camera, the aim and the gun over from the street until Close;
// the aim goes to the scene's zombie, not to one of the street's far away.
TEST_F(RescueTest, OpenTakesOverUntilClose) {
    ASSERT_FALSE(core->touchDragger->bodies.empty());  // the street's zombies are targets too
    rescue->deathCounter = 3;
    rescue->Open();
    EXPECT_EQ(core->rescue.get(), rescue);
    EXPECT_LT(Vec3::Distance(core->cameraMover->transform().position(), rescue->cameraSpot->transform().position()),
              1e-3f);
    ASSERT_TRUE(core->touchDragger->aimingHead);
    EXPECT_EQ(core->touchDragger->aimingHead->parentZombie.get(), rescue->zomb.get());
    EXPECT_TRUE(rescue->object().activeSelf());
    EXPECT_EQ(rescue->deathCounter, rescue->deathCounterMax);
    EXPECT_TRUE(core->mainUI->bullets->object().activeSelf());
    EXPECT_FALSE(core->bombButton->activeSelf());
    ASSERT_TRUE(rescue->zomb);  // made on opening, not before: a made zombie is a target
    rescue->Close();
    EXPECT_FALSE(core->rescue);
    EXPECT_FALSE(rescue->object().activeSelf());
    EXPECT_LT(Vec3::Distance(core->cameraMover->transform().localPosition(), Core::kStreetCameraPosition), 1e-3f);
    const Zombie* first = rescue->zomb.get();
    rescue->Open();
    EXPECT_EQ(rescue->zomb.get(), first);
}

// A held finger fires every 7 - fireRate physics steps, the first at once;
// a tap or a press is one shot.
TEST_F(RescueTest, ShotsFollowTheGunsRate) {
    rescue->Open();
    const struct {
        float gunRate;
        int steps, shots;
    } cases[] = {{4, 7, 3}, {6, 5, 5}, {0, 8, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gunRate);
        gv::bulletCount = 100;
        rescue->gun->fireRate = c.gunRate;
        rescue->gun->isReloading = false;
        rescue->fireRate = 0;
        rescue->Firing();
        for (int i = 0; i < c.steps; ++i) rescue->FixedUpdate();
        rescue->StopFiring();
        rescue->FixedUpdate();
        EXPECT_EQ(100 - gv::bulletCount, c.shots);
    }
    gv::bulletCount = 100;
    rescue->WasTapped();
    rescue->Down();
    EXPECT_EQ(gv::bulletCount, 98);
}

// Only the last zombie's death ends the shooting: the ammunition, the
// crosshair and the money leave; every death counts as a kill.
TEST_F(RescueTest, TheLastZombieDownEndsTheShooting) {
    rescue->Open();
    rescue->aliveZombies = 2;
    rescue->Firing();
    const int kills = pd::saveData().killedCount;
    rescue->TargetDestroyed();
    EXPECT_TRUE(rescue->isFiring);
    EXPECT_TRUE(core->mainUI->bullets->object().activeSelf());
    rescue->deathCounter = 10;
    rescue->TargetDestroyed();
    EXPECT_FALSE(rescue->isFiring);
    EXPECT_EQ(rescue->deathCounter, rescue->deathCounterMax);
    EXPECT_FALSE(core->mainUI->bullets->object().activeSelf());
    EXPECT_FALSE(core->mainUI->money->object().activeSelf());
    EXPECT_EQ(pd::saveData().killedCount, kills + 2);
}

// Its zombie shot dead is the scene's kill, not the street's: the street's
// count stands. A moment later the scene closes and gives the street back its
// touch area, ammunition meter, money and grenade button as it found them.
TEST_F(RescueTest, ItsZombieDownClosesTheSceneAndGivesTheStreetBack) {
    LevelRunner& street = *core->levelRunner;
    core->bombButton->SetActive(true);  // a charged grenade waits
    Object* hud[] = {&core->touchDragger->object(), &core->mainUI->bullets->object(), &core->mainUI->money->object(),
                     core->bombButton.get()};
    bool shown[std::size(hud)];
    for (size_t i = 0; i < std::size(hud); ++i) shown[i] = hud[i]->activeSelf();
    const int alive = street.aliveZombies, kills = pd::saveData().killedCount;
    rescue->Open();
    Zombie& zombie = *rescue->zomb;
    for (int shot = 0; shot < 100 && !zombie.isDestroyed; ++shot) zombie.HitMe(0, 0, 0, false);
    ASSERT_TRUE(zombie.isDestroyed);
    EXPECT_EQ(street.aliveZombies, alive);
    EXPECT_EQ(pd::saveData().killedCount, kills + 1);
    EXPECT_EQ(rescue->aliveZombies, 0);
    EXPECT_FALSE(core->touchDragger->object().activeSelf());
    Seconds(Rescue::kCloseSeconds - 0.2f);
    EXPECT_TRUE(core->rescue);
    Seconds(0.4f);
    EXPECT_FALSE(core->rescue);
    EXPECT_FALSE(rescue->object().activeSelf());
    for (size_t i = 0; i < std::size(hud); ++i) EXPECT_EQ(hud[i]->activeSelf(), shown[i]) << hud[i]->name;
}

}  // namespace
}  // namespace ravel::game::test
