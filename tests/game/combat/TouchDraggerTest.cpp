/*
 * Plays touch aiming in a headless game, from the finger's path to the crosshair, the choice of a
 * target and the hit. The fixture writes a save, launches a street from it and sends pointer
 * events through the headless driver, stepping the game so that each event is handled before the
 * next check. Hit boxes enter the dragger's lists as they are created, and CheckAim picks
 * aimingHead from them. Tests that measure the crosshair or call the chooser themselves launch
 * with auto-aim off, so that nothing else moves the aim; the shot and toggle tests start with it
 * on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/combat/CombatContent.h"
#include "content/kit/SceneUnits.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Image.h"
#include "game/combat/AutoAimToggle.h"
#include "game/combat/Boss.h"
#include "game/combat/TouchDragger.h"
#include "game/core/ShellFixture.h"
#include "game/effects/UITextSpam.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"
#include "game/outcomes/Rescue.h"

namespace ravel::game::test {
namespace {

// A first street in a headless game, the finger on its field.
class TouchDraggerTest : public ShellTest {
protected:
    // The save has to be on disk before Launch, since the launched game starts from it. The
    // default size is the one at which a canvas unit equals a screen pixel.
    TouchDragger& LaunchStreet(int width = 1242, int height = 2688, int autoAim = 1) {
        SaveData record;
        record.hiddenLevelID = 3;  // past the tutorial's slow motion
        record.autoAim = autoAim;
        WriteSave(record);
        Launch(width, height);
        Frames(2);
        EXPECT_TRUE(core->levelRunner);
        EXPECT_TRUE(core->touchDragger->object().activeInHierarchy());
        return *core->touchDragger;
    }
    // Local to the crosshair's parent, the space in which the reach limits kMinX to kMaxY are
    // given.
    Vec3 Crosshair() const { return core->touchDragger->dragRef->transform().localPosition(); }
    void Down(Vec2 at) {
        HeadlessDriver(*engine).PointerDown(at);
        Frames(1);
    }
    void Move(Vec2 to) {
        HeadlessDriver(*engine).PointerMove(to);
        Frames(1);
    }
    void Up(Vec2 at) {
        HeadlessDriver(*engine).PointerUp(at);
        Frames(1);
    }
    // A hit box owned by a boss stand-in standing at street x and z.
    BoxHitter* OwnedBox(float x, float z, bool isPriority = false) {
        // The owner gets its Boss before the box exists: the box is listed during its own
        // AddComponent, and on a boss street only a boss's box may be listed. isPriority is set
        // after that, so it counts when CheckAim runs, not at listing.
        Object* owner = Object::Create("Owner", core->levelRunner->zombieHolder.get());
        owner->transform().SetLocalPosition({x, 0, z});
        owner->AddComponent<Boss>();
        auto* box = Object::Create("Box", owner)->AddComponent<BoxHitter>();
        box->isPriority = isPriority;
        return box;
    }
    // Body boxes of the living zombies, taken from the street itself and not from the dragger's
    // lists, so that the two can be compared.
    static std::vector<BoxHitter*> StreetBodies(const LevelRunner& street) {
        std::vector<BoxHitter*> out;
        for (const Ref<Zombie>& z : street.zombies)
            if (z && !z->isDestroyed)
                for (BoxHitter* b : z->object().GetComponentsInChildren<BoxHitter>())
                    if (!b->isHead) out.push_back(b);
        return out;
    }
};

// The crosshair moves twice the finger's way in canvas units, whatever the
// screen's size: the drag's first move only starts the drag (it re-anchors).
TEST_F(TouchDraggerTest, ADragMovesTheCrosshairTwiceTheFingersWay) {
    // The driver takes canvas units. At half size the factor is 0.5, so 10 pixels are 20 canvas
    // units and the crosshair must go 40; at full size 10 pixels are 10 units and it goes 20.
    struct Case {
        int width, height;
        float pixels, units;
    } cases[] = {{1242, 2688, 10, 20}, {621, 1344, 10, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        LaunchStreet(c.width, c.height, 0);
        // Read after the launch, because the factor depends on the screen size just launched.
        const float canvas = c.pixels / CanvasScale::Factor();
        const Vec2 press{600, 1500};
        const Vec3 home = Crosshair();
        Down(press);
        Move(press + Vec2{12 / CanvasScale::Factor(), 0});  // past the drag threshold
        EXPECT_EQ(Crosshair(), home);
        // The 12 pixels that started the drag are not made up for: only the way beyond them
        // counts. The next move changes y alone, which shows that both axes keep the finger's
        // sign.
        Move(press + Vec2{12 / CanvasScale::Factor() + canvas, 0});
        EXPECT_NEAR(Crosshair().x - home.x, c.units, 1e-3f);
        Move(press + Vec2{12 / CanvasScale::Factor() + canvas, canvas});
        EXPECT_NEAR(Crosshair().y - home.y, c.units, 1e-3f);
        Up(press);
    }
}

// Pressing anywhere leaves the crosshair where it was; dragging far pins it
// at its reach.
TEST_F(TouchDraggerTest, APressDoesNotMoveTheCrosshairAndDragsStopAtItsReach) {
    LaunchStreet(1242, 2688, 0);
    const Vec3 home = Crosshair();
    // A point far from the crosshair, so a jump to the finger would show. The press still starts
    // the fire and the release ends it.
    Down({50, 200});
    EXPECT_EQ(Crosshair(), home);
    EXPECT_TRUE(core->levelRunner->isFiring);
    Up({50, 200});
    EXPECT_EQ(Crosshair(), home);
    EXPECT_FALSE(core->levelRunner->isFiring);

    // The second drag starts from the corner where the first one ended. From +20 to +2000 the
    // finger goes 1980 units, doubled to 3960, enough to cross the whole reach.
    struct Case {
        Vec2 way;
        float x, y;
    } cases[] = {{{-2000, -2000}, TouchDragger::kMinX, TouchDragger::kMinY},
                 {{2000, 2000}, TouchDragger::kMaxX, TouchDragger::kMaxY}};
    for (const Case& c : cases) {
        const Vec2 press{621, 1344};
        Down(press);
        // Uses up the move that only starts the drag; without it the long move would be swallowed
        // and the crosshair would stay.
        Move(press + Vec2{20, 20});
        Move(press + c.way);
        EXPECT_FLOAT_EQ(Crosshair().x, c.x);
        EXPECT_FLOAT_EQ(Crosshair().y, c.y);
        EXPECT_FLOAT_EQ(Crosshair().z, 0);
        Up(press + c.way);
    }
}

TEST_F(TouchDraggerTest, HomePutsTheStreetsAimPointAheadOfTheGun) {
    TouchDragger& aim = LaunchStreet(1242, 2688, 0);
    // Checked with no frame in between, so the call itself must place the target.
    aim.ResetTarget();
    const Vec3 target = core->levelRunner->target->transform().localPosition();
    EXPECT_FLOAT_EQ(target.x, -7.9f);
    EXPECT_NEAR(target.y, 1.869582f, 1e-5f);
    EXPECT_NEAR(target.z, -0.092f, 1e-5f);
}

// Auto-aim takes the front-most zombie of the window ahead (x below -4, z
// within 6), the first listed when none beats it, and a priority box over all.
TEST_F(TouchDraggerTest, AutoAimChoosesTheFrontZombieOrAPriorityBox) {
    struct Box {
        float x, z;
        bool priority;
    };
    // chosen is an index into boxes. "In order" takes -5, since -3 lies outside the window. With
    // -3 listed first, -5 does not beat it and the first stays. "Beside the road" shows that z = 6
    // is already out while -5.9 is in. Of two priority boxes the later one wins, even at -20.
    // During a rescue the first listed is kept, although -5 would win on the street.
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        int chosen;
        bool inRescue;
    } cases[] = {
        {"in order", {{-10, 0, false}, {-5, 0, false}, {-3, 0, false}}, 1, false},
        {"first outside the window", {{-3, 0, false}, {-10, 0, false}, {-5, 0, false}}, 0, false},
        {"alone", {{-3, 0, false}}, 0, false},
        {"beside the road", {{-10, 0, false}, {-5, 6, false}, {-6, -5.9f, false}}, 2, false},
        {"priority", {{-10, 0, true}, {-5, 0, false}}, 0, false},
        {"last priority", {{-10, 0, true}, {-5, 0, false}, {-20, 0, true}, {-6, 0, false}}, 2, false},
        {"rescue", {{-10, 0, false}, {-5, 0, false}}, 0, true},
    };
    TouchDragger& aim = LaunchStreet(1242, 2688, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the street's own zombies, so that only the boxes of this case compete.
        aim.bodies.clear();
        std::vector<BoxHitter*> made;
        for (const Box& b : c.boxes) made.push_back(OwnedBox(b.x, b.z, b.priority));
        EXPECT_EQ(aim.bodies.size(), made.size());
        if (c.inRescue) core->rescue = Object::Create("Rescue", main)->AddComponent<Rescue>();
        // Cleared so that a choice left from the previous case cannot pass for this one.
        aim.aimingHead = nullptr;
        aim.CheckAim(false);
        EXPECT_EQ(aim.aimingHead.get(), made[static_cast<size_t>(c.chosen)]);
        core->rescue = nullptr;
        // Destroys the owner and its box with it; the frame after lets the destruction take effect
        // before the next case.
        for (BoxHitter* b : made) Destroy(b->object().parent());
        Frames(1);
    }
    // Destroyed boxes are pruned, and an empty list keeps the choice.
    aim.aimingHead = nullptr;
    aim.CheckAim(false);
    EXPECT_TRUE(aim.bodies.empty());
    EXPECT_FALSE(aim.aimingHead);
}

TEST_F(TouchDraggerTest, OnABossStreetOrdinaryZombiesAreNotTargets) {
    TouchDragger& aim = LaunchStreet(1242, 2688, 0);
    LevelRunner& street = *core->levelRunner;
    // Shows that an ordinary street does list its zombies, so the empty lists below come from
    // isBoss.
    ASSERT_FALSE(aim.bodies.empty());
    // Set before the zombies are built, as their boxes are listed or left out while they are being
    // created.
    gv::isBoss = 1;
    aim.heads.clear();
    aim.bodies.clear();
    street.BuildZombies(false, false, false);
    Frames(1);
    // Body boxes do exist on the street; without this check the empty lists could just mean that
    // no zombies were built.
    EXPECT_FALSE(StreetBodies(street).empty());
    EXPECT_TRUE(aim.heads.empty());
    EXPECT_TRUE(aim.bodies.empty());
    BoxHitter* boss = OwnedBox(-10, 0);
    ASSERT_EQ(aim.bodies.size(), 1u);
    EXPECT_EQ(aim.bodies[0].get(), boss);
}

// Lifting the finger chooses a zombie and auto-aim brings the crosshair onto
// it; a shot there hits its box and shows the gun's damage.
TEST_F(TouchDraggerTest, AutoAimBringsTheCrosshairOntoAZombieAndTheShotHitsIt) {
    TouchDragger& aim = LaunchStreet();
    Down({300, 600});
    Up({300, 600});
    // Time for the crosshair to travel to the chosen zombie step by step.
    Seconds(1.5f);
    ASSERT_TRUE(aim.aimingHead);
    const Vec3 box = core->mainCamera->WorldToScreenPoint(aim.aimingHead->transform().position());
    const Vec3 cross = aim.dragRef->transform().position();
    // A little behind a zombie that advances: each step covers a share of the way.
    EXPECT_NEAR(cross.x, box.x, 30);
    EXPECT_NEAR(cross.y, box.y, 30);
    EXPECT_FLOAT_EQ(aim.dragRef->transform().localPosition().z, 0);
    EXPECT_TRUE(aim.IsHitting());

    // Changed in the live save, without a relaunch, so the crosshair stays on the zombie.
    pd::saveData().currentGun = 3;  // power 3
    Log::Clear();
    aim.RayCheck();
    // The damage number rises from the crosshair: 3 x 10 for a body hit.
    Object* field = aim.dragRef->parent();
    // With several numbers up, the last child's is the one read.
    UITextSpam* number = nullptr;
    for (Object* child : field->children())
        if (auto* spam = child->GetComponent<UITextSpam>()) number = spam;
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->txt->text, "30");
    // Read before any time passes, while the picture is still at its kicked size; half a second
    // later it is back at rest.
    EXPECT_FLOAT_EQ(aim.targetGraphic->transform().localScale().x, TouchDragger::kPictureKick);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(aim.targetGraphic->transform().localScale().x, TouchDragger::kPictureRest);
}

TEST_F(TouchDraggerTest, TogglingAutoAimTwiceTurnsItBackOn) {
    LaunchStreet();
    // The toggle is built here by hand, under the same parent as the dragger.
    Object* units = kit::SceneRoot("Units", core->touchDragger->object().parent());
    AutoAimToggle* toggle = content::combat::BuildAutoAimToggle(*units);
    toggle->ToggleAim();
    // Lets the knob and the fill finish moving; the checks want their end values.
    Seconds(0.3f);
    EXPECT_EQ(pd::saveData().autoAim, 0);
    EXPECT_FLOAT_EQ(toggle->toggleDot->transform().localPosition().x, -AutoAimToggle::kKnobX);
    EXPECT_FLOAT_EQ(toggle->toggleFill->fillAmount, 0);
    toggle->ToggleAim();
    Seconds(0.3f);
    EXPECT_EQ(pd::saveData().autoAim, 1);
    EXPECT_FLOAT_EQ(toggle->toggleDot->transform().localPosition().x, AutoAimToggle::kKnobX);
    EXPECT_FLOAT_EQ(toggle->toggleFill->fillAmount, 1);
    // Read after the second toggle, so this is the knob's colour when on: 0x53 is 83, and 83 / 255
    // is about 0.325 of red under full green.
    const Color green = toggle->toggleDot->color;
    EXPECT_NEAR(green.r, 0x53 / 255.0f, 1e-4f);
    EXPECT_NEAR(green.g, 1, 1e-4f);
    EXPECT_NEAR(green.b, 0, 1e-4f);
}

}  // namespace
}  // namespace ravel::game::test
