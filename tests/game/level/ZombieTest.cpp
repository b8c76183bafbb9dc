#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/TemplateRegistry.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/Bullet.h"
#include "game/combat/Gun.h"
#include "game/controller/Core.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/BoxHitter.h"
#include "game/level/ChunkSticker.h"
#include "game/level/LevelRunner.h"
#include "game/level/MiniCar.h"
#include "game/level/Runner_Chunk.h"
#include "game/level/TrailerHit.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieHangers.h"
#include "game/level/ZombieMini.h"
#include "game/level/ZombieTypes.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::game {
namespace {

enum Kind { kBasic = 0, kGhoul = 3, kBlob = 6, kMini = 7, kKing = 8, kExploder = 9 };

// A street with its controller, zombie holder and gun, reached through a Core
// that never starts (its object stays inactive).
class ZombieTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshLaunch();
        engine = std::make_unique<Engine>();
        content::RegisterTemplates();
        Object* shell = Object::Create("Shell");
        shell->SetActive(false);
        gv::core = shell->AddComponent<Core>();
        Object* streetObject = Object::Create("Street");
        street = streetObject->AddComponent<LevelRunner>();
        gv::core->levelRunner = street;
        holder = Object::Create("ZombieHolder", streetObject);
        street->zombieHolder = holder;
        gun = streetObject->AddComponent<Gun>();
        street->gun = gun;
        street->deathCounter = street->deathCounterMax = 750;
        street->isCleared = true;  // these streets never end: a kill only counts
        Log::Clear();
    }
    void TearDown() override {
        engine.reset();
        FreshLaunch();
    }

    // A zombie of the kind as the street sends one: counted and listed.
    Zombie* Send(int kind, const Vec3& at = {-30, -5.51f, 0}) {
        const ZombieType& type = ZombieTypes::zombies[kind];
        auto* z = Templates::Instantiate<Zombie>("Zombie_" + type._path, holder);
        z->transform().SetLocalPosition(at);
        z->InitMe(type);
        street->zombies.emplace_back(z);
        street->aliveZombies += 1;
        return z;
    }
    static BoxHitter* Box(Zombie& z, bool head) {
        for (BoxHitter* b : z.object().GetComponentsInChildren<BoxHitter>(true))
            if (b->isHead == head) return b;
        return nullptr;
    }
    static void Shoot(Zombie& z, bool head) {
        const Vec3 at = Box(z, head)->transform().position();
        Box(z, head)->TriggerHit(at.x, at.y, at.z);
    }
    // Whole physics steps: one per frame of exactly one step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(0.02f);
    }
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }
    static std::vector<Zombie*> Live(const std::vector<Ref<Zombie>>& list) {
        std::vector<Zombie*> out;
        for (const Ref<Zombie>& z : list)
            if (z && !z->isDestroyed) out.push_back(z.get());
        return out;
    }

    std::unique_ptr<Engine> engine;
    LevelRunner* street = nullptr;
    Object* holder = nullptr;
    Gun* gun = nullptr;
};

// Shots through the real hit boxes: damage, doubling on the head, death, pay
// and the kill's count.
TEST_F(ZombieTest, ShotsThroughTheHitBoxesHurtKillAndPay) {
    struct Case {
        const char* name;
        int kind;
        bool elite;
        int power;
        std::vector<bool> shots;  // true: a head shot
        int healthLeft;
        bool dead;
        int gold;
    } cases[] = {
        {"a body shot takes the power", kBasic, false, 1, {false}, 1, false, 0},
        {"a head shot takes double", kBasic, false, 1, {true}, 0, true, 1},
        {"a ghoul dies from any hit", kGhoul, false, 1, {false}, 0, true, 1},
        {"an elite has 7 and pays 25", kBasic, true, 1, {true, true, true, false}, 0, true, 25},
        {"an elite survives six", kBasic, true, 1, {true, true, true}, 1, false, 0},
        {"power 3 on the body", kExploder, false, 3, {false, false, false}, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pd::saveData().gold = 0;
        pd::saveData().killedCount = 0;
        street->aliveZombies = 0;
        gun->power = c.power;
        Zombie* z = Send(c.kind);
        if (c.elite) z->SetElite();
        for (bool head : c.shots) Shoot(*z, head);
        EXPECT_EQ(std::max(z->health, 0), c.healthLeft);
        EXPECT_EQ(z->isDestroyed, c.dead);
        EXPECT_EQ(pd::saveData().gold, c.gold);
        EXPECT_EQ(pd::saveData().killedCount, c.dead ? 1 : 0);
        EXPECT_EQ(street->aliveZombies, c.dead ? 0 : 1);
        if (c.dead) {
            EXPECT_TRUE(z->IsInvoking("DelayedDestroy"));
            const std::string state = z->animator()->currentState();
            EXPECT_TRUE(state == "Death" || state == "Death1" || state == "Death2") << state;
        }
    }
    Zombie* elite = Send(kBasic);
    const float plain = elite->rig->transform().localScale().x;
    elite->SetElite();
    EXPECT_FLOAT_EQ(elite->geom->transform().localScale().x, plain * 1.2f);
    EXPECT_EQ(elite->healthMax, 7);
}

// The owner is looked for on the box's own object and at most 15 ancestors.
TEST_F(ZombieTest, AHitBoxFindsItsOwnerWithinSixteenObjectsOnly) {
    for (const int between : {15, 16}) {
        SCOPED_TRACE(between);
        Zombie* z = Send(kBasic);
        Object* o = &z->object();
        for (int i = 0; i < between; ++i) o = Object::Create("Bone", o);
        auto* box = o->AddComponent<BoxHitter>();  // the zombie is its between-th ancestor
        box->TriggerHit(0, 0, 0);
        const bool found = between < BoxHitter::kSearchDepth;
        EXPECT_EQ(box->parentZombie.get(), found ? z : nullptr);
        EXPECT_EQ(z->health, found ? 1 : 2);
    }
    auto* orphan = Object::Create("Orphan")->AddComponent<BoxHitter>();
    orphan->TriggerHit(0, 0, 0);  // nothing above: no owner, nothing happens
    EXPECT_FALSE(orphan->parentZombie);
    EXPECT_EQ(orphan->GetOwnerX(), 0);
}

// Each renderer flashes its own materials: another copy and the template keep
// theirs, and so does the street's shared skin.
TEST_F(ZombieTest, TheFlashOfOneZombieLeavesAnotherCopyUntouched) {
    auto skin = Material::Create({0.9f, 1, 0.9f});
    street->zombieColors = {skin};
    Zombie* a = Send(kBasic);
    Zombie* b = Send(kBasic);
    Shoot(*a, false);
    Steps(1);
    auto emission = [](Zombie& z) {
        std::vector<Color> out;
        for (MeshRenderer* r : z.geom->GetComponentsInChildren<MeshRenderer>(true))
            for (int i = 0; i < static_cast<int>(r->sharedMaterials().size()); ++i)
                out.push_back(r->MaterialForPart(i)->emissionColor);
        return out;
    };
    for (const Color& c : emission(*a)) EXPECT_GT(c.r, 0.5f);
    for (const Color& c : emission(*b)) EXPECT_EQ(c, Color::Black());
    EXPECT_EQ(skin->emissionColor, Color::Black());
    for (MeshRenderer* r : Templates::Prototype("Zombie_basic")->GetComponentsInChildren<MeshRenderer>(true))
        EXPECT_EQ(r->sharedMaterial()->emissionColor, Color::Black());
    Seconds(0.3f);
    for (const Color& c : emission(*a)) EXPECT_EQ(c, Color::White() * 0);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, a->savedScale);
}

// A corpse's street sticker holds its death position for five physics steps
// while it attaches the corpse to the street piece under it, which then carries
// it off; a flyer that a piece catches drops onto the road.
TEST_F(ZombieTest, TheStreetStickerPinsACorpseThenLetsTheStreetCarryIt) {
    Object* piece = Object::Create("Piece", &street->object());
    piece->transform().SetLocalPosition({-30, -5.51f, 0});
    piece->AddComponent<Runner_Chunk>();
    auto* ground = piece->AddComponent<BoxCollider>();
    ground->isTrigger = true;
    ground->size = {40, 4, 12};

    Zombie* z = Send(kGhoul);
    Shoot(*z, false);
    ASSERT_TRUE(z->sticker()->enabled());
    const Vec3 fell = z->transform().position();
    std::vector<float> xs;
    for (int step = 0; step < 7; ++step) {
        piece->transform().SetLocalPosition(piece->transform().localPosition() + Vec3{1, 0, 0});
        Steps(1);
        xs.push_back(z->transform().position().x);
    }
    EXPECT_EQ(z->object().parent(), piece);
    EXPECT_TRUE(z->sticker()->chunked);
    for (int step = 0; step < 5; ++step) EXPECT_FLOAT_EQ(xs[step], fell.x) << step;
    EXPECT_FLOAT_EQ(xs[5], fell.x + 1);
    EXPECT_FLOAT_EQ(xs[6], fell.x + 2);

    Zombie* bat = Send(5, {-30, -5.51f, 0});
    bat->sticker()->SetEnabled(true);
    Seconds(0.2f);
    EXPECT_EQ(bat->object().parent(), holder);  // still high above the road
    Seconds(1.6f);
    EXPECT_EQ(bat->object().parent(), piece);
    Seconds(0.4f);
    // On the road's top, where the street's zombies stand, not into it.
    EXPECT_NEAR(holder->transform().InverseTransformPoint(bat->transform().position()).y, LevelRunner::kZombieY, 1e-4f);
}

// The exploding zombie: where it stops or strikes at the runner, and its blast.
TEST_F(ZombieTest, TheExplodingZombieStopsOrStrikesAndItsBlastSparesItsKind) {
    struct Case {
        int level;
        bool strikes;
    } cases[] = {{15, false}, {16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Log::Clear();
        pd::saveData().hiddenLevelID = c.level;
        const Ref<Zombie> z = Send(kExploder, {-6.5f, -5.51f, 0});
        street->carDestroyed = false;
        Steps(3);
        EXPECT_EQ(street->carDestroyed, c.strikes);
        if (c.strikes) {
            EXPECT_FALSE(z);  // the wreck clears the street's zombies
            continue;
        }
        EXPECT_GT(z->transform().localPosition().x, Zombie::kExploderStop);
        EXPECT_LT(z->transform().localPosition().x, -6.4f);
        Destroy(&z->object());
    }

    pd::saveData().hiddenLevelID = 3;
    Zombie* bomber = Send(kExploder, {-40, -5.51f, 0});
    const Ref<Zombie> near = Send(kBasic, {-30, -5.51f, 1});
    const Ref<Zombie> far = Send(kBasic, {-55.5f, -5.51f, 1});
    const Ref<Zombie> other = Send(kExploder, {-42, -5.51f, 2});
    gun->power = 5;
    Shoot(*bomber, true);
    ASSERT_TRUE(bomber->isDestroyed);
    EXPECT_FALSE(near);  // inside 15 units: gone at once
    EXPECT_TRUE(far);    // outside
    EXPECT_TRUE(other);  // its own kind is spared
    EXPECT_FALSE(other->isDestroyed);
    EXPECT_FALSE(bomber->geom->activeSelf());
    EXPECT_FALSE(bomber->rig->activeSelf());
}

// A splitter dies into two halves, then four quarters, which die for good:
// seven kills, each half a copy with half the size and hit points.
TEST_F(ZombieTest, ASplitterSplitsTwiceIntoSmallerCopies) {
    gun->power = 10;
    const Ref<Zombie> blob = Send(kBlob, {-50, -5.51f, 0});
    const float size = blob->geom->transform().localScale().x;
    Shoot(*blob, false);
    EXPECT_FALSE(blob);  // gone at once
    std::vector<Zombie*> halves = Live(street->zombies);
    ASSERT_EQ(halves.size(), 2u);
    for (Zombie* h : halves) {
        EXPECT_EQ(h->myType._path, "blob");
        EXPECT_EQ(h->healthMax, 2);
        EXPECT_EQ(h->health, 2);
        EXPECT_EQ(h->splitCount, 1);
        EXPECT_FLOAT_EQ(h->geom->transform().localScale().x, size * 0.5f);
    }
    EXPECT_NE(halves[0]->explode.get(), halves[1]->explode.get());  // each has its own burst
    for (Zombie* h : halves) Shoot(*h, false);
    std::vector<Zombie*> quarters = Live(street->zombies);
    ASSERT_EQ(quarters.size(), 4u);
    for (Zombie* q : quarters) {
        EXPECT_EQ(q->healthMax, 1);
        EXPECT_EQ(q->splitCount, 0);
    }
    for (Zombie* q : quarters) Shoot(*q, false);
    EXPECT_TRUE(Live(street->zombies).empty());
    EXPECT_EQ(pd::saveData().killedCount, 7);
    EXPECT_EQ(street->aliveZombies, 0);
    EXPECT_EQ(pd::saveData().gold, 4);  // only the quarters' deaths pay
}

// The truck carries six riders and its king, all still; its end comes through
// the riders, the king, or twenty trailer hits through its own contact handler.
TEST_F(ZombieTest, TheTruckEndsThroughItsRidersItsKingOrItsTrailer) {
    enum class Way { Riders, King, Trailer };
    for (const Way way : {Way::Riders, Way::King, Way::Trailer}) {
        SCOPED_TRACE(static_cast<int>(way));
        street->aliveZombies = 0;
        auto* car = Templates::Instantiate<ZombieCar>("ZombieCar", &street->object());
        car->transform().SetLocalPosition({-80.16f, -4.38f, 0.2f});
        street->zombieCar = car;
        car->InitMe();
        ASSERT_EQ(car->carZombies.size(), 6u);
        EXPECT_EQ(street->aliveZombies, 6);
        EXPECT_EQ(car->zombieKing->myType._path, "king");
        for (const Ref<Zombie>& r : car->carZombies) EXPECT_TRUE(r->isFake);
        const Vec3 riderAt = car->carZombies[0]->transform().localPosition();
        Steps(2);
        EXPECT_EQ(car->carZombies[0]->transform().localPosition(), riderAt);  // riders ride, not run

        gun->power = 20;
        if (way == Way::Riders) {
            for (int i = 0; i < 5; ++i) Shoot(*car->carZombies[i], true);
            EXPECT_FALSE(car->isDestroyed);
            Shoot(*car->carZombies[5], true);
        } else if (way == Way::King) {
            Shoot(*car->zombieKing, true);
        } else {
            auto* trailer = car->trailer->GetComponentInChildren<TrailerHit>();
            for (int hit = 0; hit < 20; ++hit) {
                EXPECT_FALSE(car->isDestroyed) << hit;
                Object* shot = Object::Create("Bullet");
                auto* bullet = shot->AddComponent<Bullet>();
                Collision contact;
                contact.object = shot;
                trailer->OnCollisionEnter(contact);
                trailer->OnCollisionEnter(contact);  // a spent bullet hits nothing more
                EXPECT_TRUE(bullet->wasUsed);
            }
            EXPECT_EQ(car->carHealth, 0);
        }
        EXPECT_TRUE(car->isDestroyed);
        EXPECT_FALSE(street->zombieCar);
        EXPECT_TRUE(car->zombieKing->isDestroyed);
        for (const Ref<Zombie>& r : car->carZombies) EXPECT_TRUE(r->isDestroyed);
        EXPECT_TRUE(car->IsInvoking("FinishDestroy"));
        const int kills = pd::saveData().killedCount;
        Shoot(*car->carZombies[0], false);  // the wreck's riders count no more
        EXPECT_EQ(pd::saveData().killedCount, kills);
        Destroy(&car->object());
        pd::saveData().killedCount = 0;
    }
}

// A truck that reaches the vehicle destroys it and goes.
TEST_F(ZombieTest, ATruckThatReachesTheVehicleDestroysIt) {
    const Ref<ZombieCar> car = Templates::Instantiate<ZombieCar>("ZombieCar", &street->object());
    car->transform().SetLocalPosition({-5, -4.38f, 0.2f});
    street->zombieCar = car;
    car->InitMe();
    Steps(8);
    EXPECT_FALSE(street->carDestroyed);
    Steps(8);
    EXPECT_TRUE(street->carDestroyed);
    EXPECT_FALSE(car);
}

// Wave zombies rise out of the road, the bomb kind 1.5 s and the ghoul 0.8 s
// before they run, the others at once; they run when the sender says.
TEST_F(ZombieTest, WaveZombiesRiseThenRun) {
    struct Case {
        int kind;
        float shownAfter;  // seconds
    } cases[] = {{kBasic, 0}, {4, 1.5f}, {kGhoul, 2.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Zombie* z = Send(c.kind, {5.28f, -5.51f, 4.1f});
        z->SetWaveMode(3);
        z->Invoke(&Zombie::ActivateRunningForward, 3);
        float elapsed = 0;
        auto wait = [&](float s) {
            Seconds(s);
            elapsed += s;
        };
        EXPECT_TRUE(z->waveMode);
        EXPECT_EQ(z->object().activeSelf(), c.shownAfter == 0);
        if (c.shownAfter > 0) {
            wait(c.shownAfter - 0.06f);
            EXPECT_FALSE(z->object().activeSelf());
            wait(0.1f);
        }
        EXPECT_TRUE(z->object().activeSelf());
        EXPECT_EQ(z->animator()->currentState(), "Spawn");
        const float x = z->transform().localPosition().x;
        wait(2.9f - elapsed);
        EXPECT_TRUE(z->waveMode);
        EXPECT_FLOAT_EQ(z->transform().localPosition().x, x);
        wait(0.2f);
        EXPECT_FALSE(z->waveMode);
        EXPECT_EQ(z->animator()->currentState(), "Idle");
        Destroy(&z->object());
    }
}

// Window zombies jump out and run; hanging ones hang still, then drop and run.
TEST_F(ZombieTest, WindowAndHangingZombiesMakeTheirEntrances) {
    Zombie* window = Send(kGhoul, {-30, -2.74f, -14.64f});
    window->SetWindowMode();
    Steps(3);
    EXPECT_TRUE(window->glassExplode->isAlive());
    EXPECT_EQ(window->glassExplode->object().parent(), &street->object());  // left behind at the window
    EXPECT_FALSE(window->sticker()->enabled());
    const float x = window->transform().localPosition().x;
    Seconds(0.2f);
    EXPECT_TRUE(window->waveMode);
    EXPECT_FLOAT_EQ(window->transform().localPosition().x, x);  // not yet running
    Seconds(0.15f);
    EXPECT_FALSE(window->waveMode);
    EXPECT_GT(window->transform().localPosition().x, x);

    const Ref<ZombieHangers> group = Templates::Instantiate<ZombieHangers>("ZombieHangers", &street->object());
    street->zombies.clear();
    group->InitMe();
    ASSERT_EQ(group->hangers.size(), 4u);
    EXPECT_EQ(street->zombies.size(), 4u);
    std::vector<Vec3> hung;
    for (const Ref<Zombie>& h : group->hangers) {
        EXPECT_EQ(h->myType._path, "basic");
        EXPECT_TRUE(h->isStationary);
        EXPECT_FALSE(h->animator()->enabled());
        EXPECT_EQ(h->armLeft->transform().localEulerAngles(), Vec3(58.098f, 255.984f, 174.243f));
        hung.push_back(h->transform().localPosition());
    }
    Seconds(0.9f);
    for (size_t i = 0; i < hung.size(); ++i) EXPECT_EQ(group->hangers[i]->transform().localPosition(), hung[i]);
    Seconds(1.8f);  // all dropped (1 s, up to 1 s more, 0.3 s fall) and running
    for (const Ref<Zombie>& h : group->hangers) {
        EXPECT_FALSE(h->isStationary);
        EXPECT_TRUE(h->animator()->enabled());
        EXPECT_EQ(h->object().parent(), holder);
        EXPECT_NEAR(h->transform().localPosition().y, -5.44f, 1e-4f);
    }
    Seconds(5.5f);
    EXPECT_FALSE(group);
    EXPECT_EQ(Live(street->zombies).size(), 4u);  // the group goes, its zombies stay
}

// At the runner: it only hurts on early streets; later, with the runner's
// health gone, it catches the survivor or wrecks the vehicle.
TEST_F(ZombieTest, AtTheRunnerAZombieHurtsThenCatches) {
    struct Case {
        int level;
        int deathCounter;
        bool survivor;
        int steps;  // the vehicle recovers one a step before the zombie strikes
        bool caught;
        bool wrecked;
    } cases[] = {
        {5, 0, true, 1, false, false},
        {6, 1, true, 1, false, false},
        {6, 0, true, 1, true, false},
        {6, 0, false, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.deathCounter));
        pd::saveData().hiddenLevelID = c.level;
        street->caughtPlayer = false;
        street->isLost = false;
        street->isHitting = false;
        street->deathCounter = c.deathCounter;
        RunningMan* man = c.survivor ? Object::Create("Survivor")->AddComponent<RunningMan>() : nullptr;
        street->runningMan = man;
        const Ref<Zombie> z = Send(kBasic, {-10.5f, -5.51f, 0});
        Steps(c.steps);
        EXPECT_TRUE(street->isHitting);
        EXPECT_EQ(man && man->isDead, c.caught);
        EXPECT_EQ(street->carDestroyed, c.wrecked);
        EXPECT_EQ(street->caughtPlayer, c.caught);
        if (c.wrecked) {
            EXPECT_FALSE(z);  // the wreck clears the street's zombies
            continue;
        }
        EXPECT_EQ(z->caughtPlayer, c.caught);
        EXPECT_EQ(z->animator()->currentState() == "Eat", c.caught);
        Destroy(&z->object());
        if (man) Destroy(&man->object());
    }
}

// On the city map the player's car knocks a small zombie over (it goes three
// seconds later) and stops at its mark.
TEST_F(ZombieTest, TheMapCarKnocksASmallZombieOverAndStops) {
    Object* carObject = Object::Create("MiniCar");
    auto* car = carObject->AddComponent<MiniCar>();
    car->rigid = carObject->AddComponent<Rigidbody>();
    car->rigid->mass = 1000;
    car->rigid->useGravity = false;
    car->rigid->freezeRotation = true;
    carObject->AddComponent<BoxCollider>()->size = {1, 1, 1};
    car->isDriving = true;

    Object* miniObject = Object::Create("ZombieMini");
    miniObject->transform().SetLocalPosition({2, 0, 0});
    auto* mini = miniObject->AddComponent<ZombieMini>();
    mini->rigid = miniObject->AddComponent<Rigidbody>();
    mini->rigid->isKinematic = true;
    miniObject->AddComponent<BoxCollider>()->size = {0.5f, 1, 0.5f};
    const Ref<ZombieMini> knocked = mini;

    Seconds(1);
    EXPECT_TRUE(mini->wasCollided);
    EXPECT_FALSE(mini->rigid->isKinematic);
    EXPECT_TRUE(Log::Contains("haptic: LightImpact"));
    EXPECT_GE(carObject->transform().localPosition().x, MiniCar::kArrivalX);
    EXPECT_TRUE(car->rigid->isKinematic);
    EXPECT_EQ(car->rigid->velocity, Vec3::Zero());
    Seconds(2.5f);
    EXPECT_FALSE(knocked);
}

}  // namespace
}  // namespace ravel::game
