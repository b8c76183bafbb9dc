/*
 * Checks the gun catalogue against the models built for it, then how those models and the aim line
 * behave. An id is at once an index into GunList::guns, a child index in the GunContainer row and
 * the number the save keeps for ownership, so most tests walk the ids in order. SetGun picks the
 * visible model, GetGun returns it, and SetEnableState then colours it by ownership. The aim line
 * test builds its own small scene and calls the trigger handlers directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/TemplateRegistry.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/Gun.h"
#include "game/combat/GunBase.h"
#include "game/controller/Core.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/loot/GunContainer.h"
#include "game/loot/GunLine.h"
#include "game/loot/GunList.h"
#include "game/loot/GunModel.h"
#include "game/safehouse/RunningMan.h"
#include "support/ContentWorld.h"

namespace ravel::game::test {
namespace {

class GunCatalogueTest : public ravel::test::ContentWorldTest {
protected:
    // Each call makes a separate instance of the template, so a test can hold two rows and compare
    // them.
    static GunContainer* Row() { return Templates::Instantiate<GunContainer>("GunContainer"); }
    static void Step(float seconds) {
        // Runs whole frames of 0.02 s until the sum reaches the time asked for. Step(0.3f) is 15
        // frames, or 16 if rounding leaves the sum just short.
        for (float t = 0; t < seconds; t += 0.02f) Engine::Current().Frame(0.02f);
    }
    // The colour the model's body is drawn in now.
    static Color BodyColour(const GunBase& model) {
        // Reads the renderer on the model's own object. Child parts such as the laser's Glow have
        // their own renderer and are checked separately.
        return model.object().GetComponent<MeshRenderer>()->sharedMaterial()->color;
    }
};

// The order matters as much as the values: ownership is saved by id, so moving an entry would make
// an existing save refer to a different gun.
TEST_F(GunCatalogueTest, TheCatalogueHoldsTheThirteenGunsInIdOrder) {
    struct Row {
        const char* name;
        int cost, ammo, power;
        float fireRate;
        int ammoImage;
        bool isReward;
    };
    const Row rows[] = {
        {"pistol", 250, 12, 1, -4, 0, false},    {"launcher", 2500, 10, 2, 2, 0, true},
        {"smg", 3850, 35, 1, 3, 1, true},        {"tacticalSg", 2500, 16, 3, 0, 0, true},
        {"assault", 4500, 35, 1, 3.2f, 1, true}, {"machineGun", 3500, 25, 2, 2, 0, true},
        {"repeater", 1650, 30, 1, 1, 0, true},   {"N-16", 8250, 30, 1, 2, 0, true},
        {"rifle", 2000, 16, 1, -2, 0, true},     {"laser", 5500, 9999, 1, 2, 0, true},
        {"miniGun", 2500, 60, 1, 4, 1, true},    {"AK-57", 250, 30, 1, 0, 0, true},
        {"Kolt 45", 100, 15, 1, -2, 0, true},
    };
    // Stops the test on a wrong size, since the loop indexes the catalogue by the table's length
    // and would read past the end of a shorter one.
    ASSERT_EQ(GunList::guns.size(), std::size(rows));
    for (size_t id = 0; id < std::size(rows); ++id) {
        const GunListEntry& gun = GunList::guns[id];
        SCOPED_TRACE(gun._name);
        EXPECT_EQ(gun._name, rows[id].name);
        EXPECT_EQ(gun.cost, rows[id].cost);
        EXPECT_EQ(gun.ammo, rows[id].ammo);
        EXPECT_EQ(gun.power, rows[id].power);
        EXPECT_EQ(gun.fireRate, rows[id].fireRate);
        EXPECT_EQ(gun.ammoImage, rows[id].ammoImage);
        EXPECT_EQ(gun.isReward, rows[id].isReward);
        // The suffix matters, because 0.1f and the double 0.1 are different values and EXPECT_EQ
        // compares exactly.
        EXPECT_EQ(gun.reloadSpd, 0.1f);
        EXPECT_EQ(gun.spread, id == 0 ? 1 : 0);
    }
    // Ties the 9999 in the table to the constant that stands for a magazine without end.
    EXPECT_EQ(GunList::guns[GunList::kLaser].ammo, GunListEntry::kUnlimitedAmmo);
}

// The row has one model per id, in id order, each numbered and named after its
// gun, with its muzzle flash; only the pistols have a slide, only the laser a beam.
TEST_F(GunCatalogueTest, TheRowHasAModelPerGunInIdOrder) {
    GunContainer* row = Row();
    ASSERT_NE(row, nullptr);
    // Both sides must agree before the loop, which uses the child index to look up the catalogue.
    ASSERT_EQ(row->object().childCount(), static_cast<int>(GunList::guns.size()));
    for (int id = 0; id < row->object().childCount(); ++id) {
        Object* child = row->object().GetChild(id);
        auto* model = child->GetComponent<GunBase>();
        ASSERT_NE(model, nullptr);
        SCOPED_TRACE(child->name);
        EXPECT_EQ(model->id, id);
        EXPECT_EQ(child->name, "Gun_" + GunList::guns[static_cast<size_t>(id)]._name);
        EXPECT_NE(child->GetComponent<GunModel>(), nullptr);
        // Asserted rather than expected, because the next line goes through the reference.
        ASSERT_TRUE(model->particle);
        EXPECT_FALSE(model->particle->isPlaying());
        // The casts ask whether the reference is set at all. animObj0 is the slide that the firing
        // test moves.
        EXPECT_EQ(static_cast<bool>(model->animObj0), id == GunList::kPistol || id == GunList::kKolt45);
        EXPECT_EQ(model->isLaser, id == GunList::kLaser);
        EXPECT_EQ(static_cast<bool>(model->laser), id == GunList::kLaser);
    }
}

// SetGun shows exactly the model of the id, in each copy of the row on its own;
// an id without a model hides them all and the row recovers from it.
TEST_F(GunCatalogueTest, SetGunShowsExactlyTheChosenModel) {
    GunContainer* row = Row();
    GunContainer* other = Row();
    // Set before the loop over the first row and checked after it, to show that changing one row
    // leaves the other alone.
    other->SetGun(GunList::kLaser);
    // Gives the index of the visible child if there is exactly one, else minus the number visible:
    // two visible models give -2. None gives 0, which is also the pistol's index, so the checks
    // for an unknown id also require GetGun to be null.
    auto shown = [](const GunContainer& c) {
        int count = 0, which = -1;
        for (int i = 0; i < c.object().childCount(); ++i)
            if (c.object().GetChild(i)->activeSelf()) ++count, which = i;
        return count == 1 ? which : -count;
    };
    EXPECT_EQ(shown(*row), GunList::kPistol);  // as built
    for (int id = 0; id < static_cast<int>(GunList::guns.size()); ++id) {
        row->SetGun(id);
        EXPECT_EQ(shown(*row), id);
        ASSERT_NE(row->GetGun(), nullptr);
        EXPECT_EQ(row->GetGun()->id, id);
        EXPECT_EQ(&row->GetGun()->object(), row->object().GetChild(id));
    }
    EXPECT_EQ(shown(*other), GunList::kLaser);

    // The ids run from 0 to 12, so these are the first value past the end and the first one below
    // the start.
    for (int unknown : {13, -1}) {
        SCOPED_TRACE(unknown);
        Log::Clear();
        row->SetGun(unknown);
        EXPECT_EQ(shown(*row), 0);  // none
        EXPECT_EQ(row->GetGun(), nullptr);
        EXPECT_FALSE(row->SetEnableState(unknown));
        EXPECT_TRUE(Log::Contains("no model for gun " + std::to_string(unknown)));
    }
    // A valid id after the unknown ones must bring its model back, with no lasting effect from the
    // failed calls.
    row->SetGun(3);
    EXPECT_EQ(shown(*row), 3);
}

// A new game owns only the pistol: any other gun is shown black, and turns
// back to its own colours once owned.
TEST_F(GunCatalogueTest, GunsNotOwnedAreShownBlack) {
    GunContainer* row = Row();
    row->SetGun(GunList::kPistol);
    // The result says whether the gun is owned, and the model is coloured to match in the same
    // call.
    EXPECT_TRUE(row->SetEnableState(GunList::kPistol));
    EXPECT_EQ(BodyColour(*row->GetGun()), Color::White());

    row->SetGun(GunList::kLaser);
    GunBase& laser = *row->GetGun();
    // Read before SetEnableState blackens the model, because it is the value the restored colour
    // is compared with at the end.
    const Color glow = laser.object().Find("Glow")->GetComponent<MeshRenderer>()->sharedMaterial()->color;
    EXPECT_FALSE(row->SetEnableState(GunList::kLaser));
    EXPECT_EQ(BodyColour(laser), Color::Black());
    // Blackening must keep all three material slots of the body, not shrink the list to a single
    // black one.
    EXPECT_EQ(laser.object().GetComponent<MeshRenderer>()->sharedMaterials().size(), 3u);
    EXPECT_EQ(laser.object().Find("Glow")->GetComponent<MeshRenderer>()->sharedMaterial()->color, Color::Black());

    // Ownership comes from the save at the time of the call, so the same model regains its colours
    // on the next SetEnableState without being selected again.
    pd::saveData().gunStatus.Set(GunList::kLaser, 1);
    EXPECT_TRUE(row->SetEnableState(GunList::kLaser));
    EXPECT_EQ(BodyColour(laser), Color::White());
    EXPECT_EQ(laser.object().Find("Glow")->GetComponent<MeshRenderer>()->sharedMaterial()->color, glow);
}

// Firing: every model flashes; the pistols' slides kick back and return, the
// laser shows its beam until it stops.
TEST_F(GunCatalogueTest, ModelsFlashKickAndBeam) {
    GunContainer* row = Row();
    for (int id : {GunList::kPistol, GunList::kKolt45}) {
        SCOPED_TRACE(id);
        row->SetGun(id);
        GunBase& gun = *row->GetGun();
        // The flash and the slide are started by separate calls: FireMe plays the particle and
        // PlayGunAnim moves the slide.
        gun.FireMe();
        EXPECT_TRUE(gun.particle->isPlaying());
        gun.PlayGunAnim();
        Object* slide = gun.animObj0;
        // No frame has run since PlayGunAnim, so the kick has to be applied at once. Only the
        // return takes time, and 0.3 s must be enough for it.
        EXPECT_FLOAT_EQ(slide->transform().localPosition().x, GunBase::kSlideKick);
        Step(0.3f);
        EXPECT_NEAR(slide->transform().localPosition().x, 0, 1e-5f);
    }
    row->SetGun(GunList::kLaser);
    GunBase& laser = *row->GetGun();
    // The beam is hidden on a freshly chosen laser. FireMe shows it and it stays until UnfireMe,
    // with no frame needed for either change.
    EXPECT_FALSE(laser.laser->activeSelf());
    laser.FireMe();
    EXPECT_TRUE(laser.laser->activeSelf());
    laser.UnfireMe();
    EXPECT_FALSE(laser.laser->activeSelf());
}

// The aim line holds fire while a survivor crosses it and gives it back when
// they have passed; anything else crossing it changes nothing. Shots pass
// through the line.
TEST_F(GunCatalogueTest, TheAimLineBlocksWhileASurvivorCrossesIt) {
    auto* core = Object::Create("Core")->AddComponent<Core>();
    core->SetEnabled(false);
    core->levelRunner = Object::Create("Level6")->AddComponent<LevelRunner>();
    auto* gun = Object::Create("Gun")->AddComponent<Gun>();
    auto* line = Object::Create("GunLine", &gun->object())->AddComponent<GunLine>();
    gun->gunTarget = Object::Create("GunTarget", &gun->object());
    gun->blockSymbol = Object::Create("BlockSymbol", &gun->object());
    // Starts hidden, as when the gun is free to fire, so that blocked() is false until a survivor
    // crosses.
    gun->blockSymbol->SetActive(false);
    Object* survivor = Object::Create("RunningMan");
    survivor->AddComponent<RunningMan>();
    // The collider sits on a child while RunningMan is on the parent, so the line has to look up
    // the hierarchy from the collider it is given.
    auto* body = Object::Create("Body", survivor)->AddComponent<BoxCollider>();
    auto* zombie = Object::Create("Zombie")->AddComponent<BoxCollider>();
    EXPECT_EQ(line->object().layer(), Physics::kIgnoreRaycastLayer);  // shots pass through it
    // True only when the symbol is shown and the target is hidden. After the exit the two are
    // checked one by one, because a false result here would also come from restoring just one of
    // them.
    auto blocked = [&] { return gun->blockSymbol->activeSelf() && !gun->gunTarget->activeSelf(); };

    // This collider has no RunningMan on it or above it, so canTarget and both markers must stay
    // as they were.
    line->OnTriggerEnter(*zombie);
    EXPECT_TRUE(core->levelRunner->canTarget);
    EXPECT_FALSE(blocked());
    line->OnTriggerEnter(*body);
    EXPECT_FALSE(core->levelRunner->canTarget);
    EXPECT_TRUE(blocked());
    line->OnTriggerExit(*body);
    EXPECT_TRUE(core->levelRunner->canTarget);
    EXPECT_TRUE(gun->gunTarget->activeSelf());
    EXPECT_FALSE(gun->blockSymbol->activeSelf());
}

}  // namespace
}  // namespace ravel::game::test
