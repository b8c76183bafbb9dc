#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <cmath>

#include "content/combat/GunRig.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/combat/Boss.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/BulletMeterBullet.h"
#include "game/combat/Gun.h"
#include "game/combat/GunBase.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/core/MainUI.h"
#include "game/core/ShellFixture.h"
#include "game/effects/UITextSpam.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"
#include "game/loot/GunList.h"
#include "game/outcomes/Rescue.h"

namespace ravel::game::test {
namespace {

// A street of a headless game, past the first street's hint, auto-aim off so
// that the crosshair stays where a test puts it.
class GunTest : public ShellTest {
protected:
    Gun& LaunchStreet(int gunID = GunList::kPistol) {
        SaveData record;
        record.hiddenLevelID = 3;
        record.autoAim = 0;
        record.currentGun = gunID;
        WriteSave(record);
        Launch();
        Frames(2);
        street = core->levelRunner.get();
        EXPECT_TRUE(street && street->gun);
        return *street->gun;
    }
    BulletMeter& Meter() const { return *core->mainUI->bullets; }
    Reloader& Panel() const { return *core->mainUI->reloader; }
    TouchDragger& Aim() const { return *core->touchDragger; }
    bool Shown(const Ref<Object>& o) const { return o && o->activeInHierarchy(); }
    int LoadedIcons() const {
        int n = 0;
        for (const Ref<BulletMeterBullet>& icon : Meter().bullets)
            if (icon->bullets[icon->bulletType]->GetChild(1)->activeSelf()) ++n;
        return n;
    }
    // The damage number the last hit put up, empty if none.
    std::string DamageNumber() const {
        std::string text;
        for (Object* child : Aim().dragRef->parent()->children())
            if (auto* spam = child->GetComponent<UITextSpam>()) text = spam->txt->text;
        return text;
    }
    // The crosshair onto a box of the first zombie on the street.
    Zombie& AimAtFirstZombie(bool head) {
        for (const Ref<Zombie>& z : street->zombies) {
            if (!z || z->isDestroyed) continue;
            for (BoxHitter* box : z->object().GetComponentsInChildren<BoxHitter>()) {
                if (box->isHead != head) continue;
                const Vec3 at = core->mainCamera->WorldToScreenPoint(box->transform().position());
                Transform& cross = Aim().dragRef->transform();
                cross.SetPosition({at.x, at.y, cross.position().z});
                return *z;
            }
        }
        ADD_FAILURE() << "no zombie on the street";
        return *street->zombies.front();
    }

    LevelRunner* street = nullptr;
};

// A round from a gun of power 3: the shot ray hits the box under the
// crosshair, the damage shows as 30 for the body and 60 for the head, and
// the zombie loses 3 or 6; the meter shows one round fewer, a bullet flies
// from the street for a moment and the gun's mount kicks.
TEST_F(GunTest, AShotSpendsARoundAndHitsTheBoxUnderTheCrosshair) {
    struct Case {
        bool head;
        const char* number;
        int loss;
    } cases[] = {{false, "30", 3}, {true, "60", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head ? "head" : "body");
        Gun& gun = LaunchStreet(3);
        ASSERT_EQ(gun.power, 3);
        const int full = gv::bulletCount;
        Zombie& zombie = AimAtFirstZombie(c.head);
        const int health = zombie.health;

        gun.Fire(false);
        EXPECT_EQ(DamageNumber(), c.number);
        EXPECT_EQ(zombie.health, health - c.loss);
        EXPECT_EQ(gv::bulletCount, full - 1);
        EXPECT_EQ(LoadedIcons(), full - 1);
        EXPECT_TRUE(Log::Contains("GUN FIRED!"));
        std::vector<Ref<Object>> bullets;
        for (Object* child : street->object().children())
            if (child->GetComponent<Bullet>()) bullets.push_back(child);
        ASSERT_EQ(bullets.size(), 1u);
        // The mount kicks out to 1.2 and then back to its size.
        Object& mount = *street->gunRotator;
        float kick = 0;
        for (int frame = 0; frame < 12; ++frame) {
            Frames(1);
            kick = std::max(kick, mount.transform().localScale().x);
        }
        EXPECT_NEAR(kick, Gun::kKickScale, 0.01f);
        EXPECT_FLOAT_EQ(mount.transform().localScale().x, 1);
        EXPECT_FALSE(bullets.front());
    }
}

// The aim line turns to the point under the crosshair, wherever it is put:
// its marker lies on the way from the line's pivot to that point.
TEST_F(GunTest, TheAimLineAndItsMarkerFollowTheCrosshair) {
    Gun& gun = LaunchStreet();
    const Vec2 places[] = {{300, 900}, {900, 1300}, {620, 1900}};  // screen pixels
    for (const Vec2& at : places) {
        SCOPED_TRACE(at.x);
        Transform& cross = Aim().dragRef->transform();
        cross.SetPosition({at.x, at.y, cross.position().z});
        const Vec3 point = Aim().AmbientRayCheck();
        const Vec3 pivot = gun.lineLooker->transform().position();
        const Vec3 toPoint = (point - pivot).Normalized();
        const Vec3 toMarker = (gun.gunTarget->transform().position() - pivot).Normalized();
        EXPECT_GT(Vec3::Dot(toPoint, toMarker), 0.9999f);
    }
}

// The pistol's twelfth round opens the reload panel: the gun lowers, the
// crosshair and the aim line hide and a thirteenth shot does nothing. The
// meter is back to one round 0.2 s later, then one more each 0.05 s; at
// 0.2 + 11 x 0.05 s the magazine is full, the panel closes and the crosshair
// and the aim line's marker are back, the line itself 0.1 s after.
TEST_F(GunTest, TwelveShotsEmptyThePistolAndTheReloadRefillsIt) {
    Gun& gun = LaunchStreet();
    ASSERT_EQ(gv::bulletMax, 12);
    for (int i = 0; i < 12; ++i) gun.Fire(false);
    EXPECT_EQ(gv::bulletCount, 0);
    EXPECT_TRUE(Panel().object().activeSelf());
    EXPECT_TRUE(gun.isReloading);
    EXPECT_FALSE(street->isFiring);
    EXPECT_FALSE(Aim().object().activeSelf());
    EXPECT_FALSE(Shown(gun.gunLine));
    EXPECT_FALSE(Shown(gun.gunTarget));
    Log::Clear();
    gun.Fire(false);
    EXPECT_EQ(gv::bulletCount, 0);
    EXPECT_FALSE(Log::Contains("GUN FIRED!"));

    struct Moment {
        float at;  // seconds after the last shot
        int rounds;
        bool reloading;
    } moments[] = {{0.18f, 0, true}, {0.22f, 1, true}, {0.47f, 6, true}, {0.72f, 11, true}, {0.78f, 12, false}};
    float now = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        Seconds(m.at - now);
        now = m.at;
        EXPECT_EQ(gv::bulletCount, m.rounds);
        EXPECT_EQ(LoadedIcons(), m.rounds);
        EXPECT_EQ(Panel().object().activeSelf(), m.reloading);
        EXPECT_EQ(gun.isReloading, m.reloading);
        EXPECT_EQ(Aim().object().activeSelf(), !m.reloading);
        EXPECT_EQ(Shown(gun.gunTarget), !m.reloading);
    }
    Seconds(0.15f);
    EXPECT_TRUE(Shown(gun.gunLine));
    gun.Fire(false);
    EXPECT_EQ(gv::bulletCount, 11);
}

// Up to 12 rounds stand in one column 0.034 apart; more take two staggered
// columns at half the spacing, every second round beside and behind the one
// before; thin rounds (ammoImage 1) halve the spacing again. The laser shows
// its energy meter instead.
TEST_F(GunTest, TheMeterStacksTheMagazineInOneOrTwoColumns) {
    struct Case {
        int gun;
        size_t icons;
        float spacing;
        bool twoColumns;
    } cases[] = {
        {GunList::kPistol, 12, 0.034f, false},  // 12 rounds
        {6, 30, 0.017f, true},                  // the repeater: 30
        {2, 35, 0.0085f, true},                 // the smg: 35 thin rounds
        {GunList::kLaser, 0, 0, false},
    };
    LaunchStreet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun);
        pd::saveData().currentGun = c.gun;
        street->gun->SetGunType();
        const std::vector<Ref<BulletMeterBullet>>& icons = Meter().bullets;
        ASSERT_EQ(icons.size(), c.icons);
        EXPECT_EQ(Meter().laserMeter->activeSelf(), c.gun == GunList::kLaser);
        if (icons.empty()) continue;
        const Transform& first = Meter().bulletRef->transform();
        const Object* parent = Meter().bulletRef->parent();
        for (size_t i = 0; i < icons.size(); ++i) {
            const Vec3 at = icons[i]->transform().localPosition();
            const bool second = c.twoColumns && i % 2 == 1;
            EXPECT_NEAR(at.y, first.localPosition().y + c.spacing * static_cast<float>(i), 1e-5f) << i;
            EXPECT_NEAR(at.x, first.localPosition().x + (second ? BulletMeter::kSecondColumnOffset : 0), 1e-6f) << i;
            EXPECT_FLOAT_EQ(icons[i]->transform().localEulerAngles().z, BulletMeter::kIconTilt);
            if (second) EXPECT_LT(icons[i]->object().GetSiblingIndex(), icons[i - 1]->object().GetSiblingIndex());
            EXPECT_EQ(icons[i]->object().parent(), parent);
        }
        EXPECT_EQ(LoadedIcons(), static_cast<int>(c.icons));
    }
}

// The laser's energy lasts 100 physics steps of fire and comes back in 67 at
// rest; fired empty, the gun drops the fire and its beam, and spends nothing.
TEST_F(GunTest, TheLaserDrainsIn100StepsAndRefillsIn67) {
    Gun& gun = LaunchStreet(GunList::kLaser);
    Image& fill = *Meter().laserMeterFill;
    ASSERT_FLOAT_EQ(fill.fillAmount, 1);
    street->isFiring = true;
    for (int i = 0; i < 99; ++i) Meter().FixedUpdate();
    EXPECT_GT(fill.fillAmount, 0);
    Meter().FixedUpdate();
    EXPECT_EQ(fill.fillAmount, 0);

    gun.activeGun->FireMe();
    const int rounds = gv::bulletCount;
    gun.Fire(false);
    EXPECT_FALSE(street->isFiring);
    EXPECT_FALSE(gun.activeGun->laser->activeSelf());
    EXPECT_EQ(gv::bulletCount, rounds);

    for (int i = 0; i < 66; ++i) Meter().FixedUpdate();
    EXPECT_LT(fill.fillAmount, 1);
    Meter().FixedUpdate();
    EXPECT_EQ(fill.fillAmount, 1);
}

// DisableTarget hides the aim point, the line and its marker for 2 s;
// DisableTargetFull within that time keeps them hidden, and so does an open
// reload panel when the 2 s are up.
TEST_F(GunTest, DisableTargetHidesTheAimForTwoSecondsUnlessMadeFull) {
    struct Case {
        const char* name;
        bool full, reloading, backAfter;
    } cases[] = {
        {"alone", false, false, true},
        {"then full", true, false, false},
        {"reload panel open", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gun& gun = LaunchStreet();
        gun.DisableTarget();
        EXPECT_FALSE(Shown(street->target));
        EXPECT_FALSE(Shown(gun.gunLine));
        EXPECT_FALSE(Shown(gun.gunTarget));
        Seconds(1);
        if (c.full) gun.DisableTargetFull();
        if (c.reloading) Panel().object().SetActive(true);
        Seconds(1.2f);
        EXPECT_EQ(Shown(street->target), c.backAfter);
        EXPECT_EQ(Shown(gun.gunTarget), c.backAfter);
        Seconds(0.2f);
        EXPECT_EQ(Shown(gun.gunLine), c.backAfter);
    }
}

// The boss's finishing shot spends no round, even from an empty magazine: it
// sends a bullet that touches, takes the camera rig along and slows the game
// to a quarter. Its hit on the boss sets the rig free before the bullet goes.
TEST_F(GunTest, TheFinishingShotSpendsNoRoundAndTakesTheCamera) {
    Gun& gun = LaunchStreet();
    auto* boss = Object::Create("Boss", &street->object())->AddComponent<Boss>();
    street->zombieBoss = boss;
    gv::bulletCount = 0;

    gun.FireCamera();
    EXPECT_EQ(gv::bulletCount, 0);
    EXPECT_FALSE(Panel().object().activeSelf());
    EXPECT_TRUE(Log::Contains("GUN FIRED!"));
    EXPECT_EQ(DamageNumber(), "");
    ASSERT_TRUE(gun.camBullet);
    Bullet& bullet = *gun.camBullet;
    EXPECT_TRUE(bullet.cameraBullet);
    EXPECT_TRUE(bullet.object().GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(core->cameraMover->parent(), &bullet.object());
    EXPECT_FLOAT_EQ(Time::timeScale, Gun::kFinishingTimeScale);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.005f);

    bullet.Used();  // a zombie in the way: the finishing bullet flies on
    EXPECT_FALSE(bullet.object().destroying());
    Log::Clear();
    // A second of game time later the street lands the bullet on the boss.
    const Ref<Object> flying = &bullet.object();
    const double fired = Time::time;
    auto until = [&](double t) {
        while (Time::time < t) Frames(1);
    };
    until(fired + 0.98);
    EXPECT_FALSE(boss->isDestroyed);
    until(fired + 1.02);
    EXPECT_TRUE(boss->isDestroyed);  // the finishing hit: the boss blew up
    EXPECT_EQ(core->cameraMover->parent(), core->object().parent());
    EXPECT_FALSE(flying);
}

// While a rescue is open its own gun fires: a round of the shared magazine
// spent, its bullet under the rescue, the street's aim point left alone; the
// last round lowers the rescue's gun to its own pose, and the refill gives
// the crosshair back.
TEST_F(GunTest, TheRescuesGunFiresFromTheSharedMagazine) {
    Gun& streetGun = LaunchStreet();
    auto* rescue = Object::Create("Rescue", core->object().parent())->AddComponent<Rescue>();
    Object* mount = Object::Create("GunRotator", &rescue->object());
    Gun& gun = *content::combat::BuildGunRig(*mount);
    rescue->gun = &gun;
    core->rescue = rescue;
    gun.SetGunType();
    ASSERT_EQ(Gun::InUse(), &gun);
    Log::Clear();

    gun.FireRescue();
    EXPECT_EQ(gv::bulletCount, 11);
    EXPECT_FALSE(Log::Contains("GUN FIRED!"));
    int bullets = 0;
    for (Object* child : rescue->object().children()) bullets += child->GetComponent<Bullet>() ? 1 : 0;
    EXPECT_EQ(bullets, 1);

    rescue->isFiring = true;
    while (gv::bulletCount > 0) gun.FireRescue();
    EXPECT_TRUE(gun.isReloading);
    EXPECT_FALSE(streetGun.isReloading);
    EXPECT_FALSE(rescue->isFiring);
    EXPECT_TRUE(Shown(street->target));
    Seconds(0.5f);
    const Vec3 pose = mount->transform().localEulerAngles();
    auto wrapped = [](float a) { return std::fmod(a + 720.0f, 360.0f); };
    EXPECT_NEAR(pose.x, wrapped(Gun::kRescueReloadPose.x), 0.01f);
    EXPECT_NEAR(pose.y, wrapped(Gun::kRescueReloadPose.y), 0.01f);
    EXPECT_NEAR(pose.z, wrapped(Gun::kRescueReloadPose.z), 0.01f);
    Seconds(0.4f);
    EXPECT_EQ(gv::bulletCount, 12);
    EXPECT_FALSE(gun.isReloading);
    EXPECT_TRUE(Aim().object().activeSelf());
    core->rescue = nullptr;
}

}  // namespace
}  // namespace ravel::game::test
