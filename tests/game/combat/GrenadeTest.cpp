#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawItem.h"
#include "game/combat/Grenade.h"
#include "game/combat/GrenadeBlast.h"
#include "game/combat/GrenadeExploder.h"
#include "game/combat/GrenadePiece.h"
#include "game/combat/TouchDragger.h"
#include "game/core/ShellFixture.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieTypes.h"
#include "game/localization/Localizer.h"

namespace ravel::game::test {
namespace {

// A street past the first in a headless game, emptied of its own zombies so
// that each case sets out the ones it needs.
class GrenadeTest : public ShellTest {
protected:
    void LaunchStreet(int bombTutorial = 1) {
        SaveData record;
        record.hiddenLevelID = 3;
        record.bombTutorial = bombTutorial;
        WriteSave(record);
        Launch();
        Frames(2);
        ASSERT_TRUE(core->levelRunner);
        street = core->levelRunner.get();
        grenade = street->grenadeExplode.get();
        ASSERT_TRUE(grenade);
        for (const Ref<Zombie>& z : street->zombies)
            if (z) Destroy(&z->object());
        street->zombies.clear();
        street->aliveZombies = 0;
        Frames(1);
    }
    Zombie* Send(int kind, float x) {
        const ZombieType& type = ZombieTypes::zombies[kind];
        auto* z = Templates::Instantiate<Zombie>("Zombie_" + type._path, street->zombieHolder.get());
        z->transform().SetLocalPosition({x, LevelRunner::kZombieY, 0});
        z->InitMe(type);
        street->zombies.emplace_back(z);
        street->aliveZombies += 1;
        return z;
    }
    // Frames until this much game time has passed (a dip slows it).
    void GameSeconds(double s) {
        const double end = Time::time + s;
        while (Time::time < end) Frames(1);
    }
    static int LivePieces(const Object& under) {
        return static_cast<int>(under.GetComponentsInChildren<GrenadePiece>().size());
    }
    bool ButtonShown() const { return core->bombButton->activeSelf(); }
    // The middle of a picture on the screen, in pixels.
    Vec2 Middle(const Object& picture) {
        for (Canvas* canvas : Canvas::Prepare(engine->world()))
            for (const UIDrawItem& item : canvas->DrawList())
                if (&item.graphic->object() == &picture) {
                    const Vec3 c = (item.corners[0] + item.corners[2]) * 0.5f;
                    return {c.x, c.y};
                }
        ADD_FAILURE() << picture.name << " is not drawn";
        return {};
    }
    Vec2 ButtonMiddle() { return Middle(*core->bombButton); }
    Object& Crosshair() const { return *core->touchDragger->dragRef; }

    LevelRunner* street = nullptr;
    Grenade* grenade = nullptr;
};

constexpr int kBasic = 0;
constexpr int kExploder = ZombieTypes::kExploder;

// Seven kills charge it: from the first the button shows, its cover emptying
// by a seventh a kill, and a press on it is aim for the street behind; the
// seventh readies the button, the bomb's sparkles and its pulse; a throw ends
// the charging.
TEST_F(GrenadeTest, SevenKillsReadyTheGrenadeAndAThrowEndsTheCharging) {
    LaunchStreet();
    ASSERT_TRUE(grenade->bombFill);
    EXPECT_FLOAT_EQ(grenade->bombFill->fillAmount, 1);
    EXPECT_FALSE(ButtonShown());
    for (int i = 0; i < 6; ++i) grenade->FillBomb();
    EXPECT_NEAR(grenade->bombFill->fillAmount, 1.0f / 7, 1e-6f);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(grenade->sparkles->isPlaying());
    EXPECT_FALSE(TapButton("throwBomb"));
    EXPECT_EQ(EventSystem::Raycast(engine->world(), ButtonMiddle()), &core->touchDragger->object());
    Frames(2);
    EXPECT_FALSE(grenade->bombUsed);

    grenade->FillBomb();
    EXPECT_FLOAT_EQ(grenade->bombFill->fillAmount, 0);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(EventSystem::Raycast(engine->world(), ButtonMiddle()), core->bombButton.get());
    EXPECT_TRUE(grenade->bomb->activeSelf());
    EXPECT_TRUE(grenade->sparkles->isPlaying());
    EXPECT_TRUE(grenade->IsInvoking("Pulse"));

    grenade->Throw();
    grenade->FillBomb();
    EXPECT_EQ(grenade->bombCounter, 7);
    EXPECT_FALSE(grenade->bombBkgd->activeSelf());
    EXPECT_FALSE(grenade->bombTxt->activeSelf());
    EXPECT_FALSE(grenade->bomb->GetComponent<Rigidbody>()->isKinematic);

    grenade->ResetBomb();
    EXPECT_EQ(grenade->bombCounter, 0);
    EXPECT_FALSE(grenade->bombUsed);
    EXPECT_FLOAT_EQ(grenade->bombFill->fillAmount, 1);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(grenade->sparkles->isPlaying());
}

// Only the first throw of a save record is reported.
TEST_F(GrenadeTest, TheFirstThrowIsReportedOnce) {
    LaunchStreet();
    grenade->MaxBomb();
    grenade->Throw();
    grenade->Throw();
    EXPECT_EQ(pd::saveData().firstGrenade, 1);
    EXPECT_EQ(EventLog::Count("design", "UsedBombFirstTime"), 1);
}

TEST_F(GrenadeTest, DebrisGrowsWithTheKills) {
    struct Case {
        int kills, grenade, bomber;
    } cases[] = {{0, 0, 10},  {1, 10, 20}, {2, 10, 20},   {3, 30, 30},   {4, 30, 30},
                 {5, 80, 80}, {7, 80, 80}, {8, 100, 100}, {20, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        EXPECT_EQ(GrenadeBlast::PiecesForKills(c.kills), c.grenade);
        EXPECT_EQ(GrenadeBlast::PiecesForBomberKills(c.kills), c.bomber);
    }
}

// 1.2 s after the throw: the flash, the burst and the scorch mark; a zombie
// truck within reach is blown up and throws 25 pieces in the street's skin,
// which are gone 0.9 s later. A truck beyond reach is left alone, and with
// nothing killed there is no debris.
TEST_F(GrenadeTest, TheBlastBlowsUpATruckWithinReach) {
    struct Case {
        float carX;
        bool blown;
        int pieces;
    } cases[] = {{-30, true, 25}, {-36.5f, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carX);
        LaunchStreet();
        street->SendVehicleZombies();
        ASSERT_TRUE(street->zombieCar);
        ZombieCar& car = *street->zombieCar;
        grenade->MaxBomb();
        grenade->Throw();
        GameSeconds(Grenade::kFuseSeconds - 0.05);
        EXPECT_EQ(LivePieces(grenade->object()), 0);
        EXPECT_FLOAT_EQ(core->Flash->color.a, 0);
        car.transform().SetLocalPosition({c.carX, car.transform().localPosition().y, 0});  // it drives on
        GameSeconds(0.1);
        EXPECT_FALSE(grenade->bomb->activeSelf());
        EXPECT_GT(core->Flash->color.a, 0);
        EXPECT_TRUE(grenade->groundMarker->activeSelf());
        EXPECT_EQ(car.isDestroyed, c.blown);
        EXPECT_EQ(LivePieces(grenade->object()), c.pieces);
        for (GrenadePiece* piece : grenade->object().GetComponentsInChildren<GrenadePiece>()) {
            const auto& slots = piece->object().GetComponent<MeshRenderer>()->sharedMaterials();
            const std::shared_ptr<Material>& skin = slots.back();
            EXPECT_TRUE(slots.size() <= 2 || slots.size() == 6);
            EXPECT_NE(std::find(street->zombieColors.begin(), street->zombieColors.end(), skin),
                      street->zombieColors.end());
            EXPECT_FLOAT_EQ(piece->transform().localScale().x, 2);
        }
        GameSeconds(0.75);  // the pieces are some 0.8 s old
        if (c.pieces) EXPECT_GT(LivePieces(grenade->object()), 0);
        GameSeconds(0.15);
        EXPECT_EQ(LivePieces(grenade->object()), 0);
    }
}

// Either blast dips the time scale toward 0.1 and brings it back to 1, the
// physics step following it; the bomber's climb starts at once.
TEST_F(GrenadeTest, TheDipReturnsToFullSpeed) {
    for (const bool bomber : {false, true}) {
        SCOPED_TRACE(bomber);
        LaunchStreet();
        if (bomber) {
            Send(kExploder, -20)->ExplodeMe();
        } else {
            grenade->Throw();
            GameSeconds(Grenade::kFuseSeconds);
        }
        float lowest = 1;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            lowest = std::min(lowest, Time::timeScale);
            EXPECT_FLOAT_EQ(Time::fixedDeltaTime, Time::timeScale * 0.02f);
        }
        EXPECT_LT(lowest, bomber ? 0.7f : 0.3f);
        EXPECT_FLOAT_EQ(Time::timeScale, 1);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
    }
}

// A bomber's blast at x -10 kills what stands strictly within 15 units of it,
// spares other bombers, and throws debris by its kills from where it stood.
TEST_F(GrenadeTest, ABomberKillsWithinFifteenUnitsButSparesBombers) {
    LaunchStreet();
    Zombie* bomber = Send(kExploder, -10);
    const struct {
        int kind;
        float x;
        bool dies;
    } around[] = {{kBasic, -25, false},
                  {kBasic, -24.9f, true},
                  {kBasic, 4.9f, true},
                  {kBasic, 5, false},
                  {kExploder, -12, false}};
    std::vector<Ref<Zombie>> others;
    for (const auto& z : around) others.emplace_back(Send(z.kind, z.x));
    bomber->ExplodeMe();
    for (size_t i = 0; i < others.size(); ++i) {
        SCOPED_TRACE(around[i].x);
        EXPECT_EQ(!others[i], around[i].dies);
    }
    EXPECT_FALSE(bomber->myGrenade->bomb->activeInHierarchy());
    EXPECT_TRUE(bomber->myGrenade->groundMarker->activeSelf());
    EXPECT_EQ(LivePieces(bomber->object()), GrenadeBlast::PiecesForBomberKills(2));
}

// The first zombie at the runner fills the grenade and slows the game to 0.2
// (the physics step unchanged) with the pointer at the button, the words of
// the hint and no crosshair; a press on the button, or on the pointer that
// points at it, throws, which ends it: full speed, the words gone, the
// crosshair back home. On a street without live zombies the hint never starts.
TEST_F(GrenadeTest, TheHintSlowsTheStreetUntilTheThrow) {
    for (const bool onThePointer : {false, true}) {
        SCOPED_TRACE(onThePointer);
        LaunchStreet(0);
        Crosshair().transform().SetLocalPosition({-300, 100, 0});
        street->isFiring = true;
        Send(kBasic, Zombie::kRunnerZone + 0.01f);
        Frames(3);
        EXPECT_EQ(pd::saveData().bombTutorial, 1);
        EXPECT_TRUE(ButtonShown());
        EXPECT_TRUE(grenade->bombTutorial->object().activeSelf());
        EXPECT_FLOAT_EQ(Time::timeScale, Grenade::kTutorialTimeScale);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
        EXPECT_FALSE(Crosshair().activeInHierarchy());
        EXPECT_FALSE(street->isFiring);
        const Object& words = *core->tutorialManager->TutorialBomb;
        ASSERT_TRUE(words.activeInHierarchy());
        const Text* said = words.GetComponentInChildren<Text>();
        ASSERT_TRUE(said);
        EXPECT_EQ(said->text, Localizer::GetString("tutorialBomb"));

        pd::saveData().autoAim = 0;  // the crosshair stays where the throw puts it
        const Vec2 press = Middle(onThePointer ? grenade->bombTutorial->object() : *core->bombButton);
        HeadlessDriver(*engine).Tap(CanvasScale::ToCanvas(press));
        Frames(2);
        EXPECT_TRUE(grenade->bombUsed);
        EXPECT_FLOAT_EQ(Time::timeScale, 1);
        EXPECT_FALSE(grenade->bombTutorial->object().activeSelf());
        EXPECT_FALSE(words.activeInHierarchy());
        EXPECT_TRUE(Crosshair().activeInHierarchy());
        const Vec3 home = Crosshair().transform().localPosition();
        EXPECT_FLOAT_EQ(home.x, TouchDragger::kHome.x);
        EXPECT_FLOAT_EQ(home.y, TouchDragger::kHome.y);
    }

    LaunchStreet(0);
    grenade->ShowTutorial();
    EXPECT_FALSE(grenade->bombTutorial->object().activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    Time::timeScale = 0.5f;
    grenade->EndTutorial();  // not shown: the time scale is not its own
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
}

}  // namespace
}  // namespace ravel::game::test
