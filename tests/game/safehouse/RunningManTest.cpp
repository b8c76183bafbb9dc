#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/TemplateRegistry.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/SaveCodec.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/RunnerHealth.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"
#include "support/ContentWorld.h"

namespace ravel::game {
namespace {

constexpr size_t kDressSlot = 1, kShirtSlot = 1, kPantsSlot = 0, kHatSlot = 0;

// Survivor figures made from the real templates in a headless world.
class RunningManTest : public ravel::test::ContentWorldTest {
protected:
    RunningMan* Make(std::string_view kind) {
        RunningMan* man = RunningMan::Load(kind);
        EXPECT_NE(man, nullptr) << kind;
        return man;
    }
    void Seconds(float s) { HeadlessDriver(*engine).AdvanceSeconds(s); }

    // The palette entry every renderer of the part shows in its cloth's slot; -1
    // when they disagree or the part shows none.
    static int Shown(const RunningMan& man, const Object* part, size_t slot) {
        if (!part) return -1;
        int found = -2;
        for (MeshRenderer* r : part->GetComponentsInChildren<MeshRenderer>(true)) {
            const auto& list = r->sharedMaterials();
            if (list.size() <= slot) continue;
            int index = -1;
            for (size_t i = 0; i < man.randomClothesColors.size(); ++i)
                if (man.randomClothesColors[i] == list[slot]) index = static_cast<int>(i);
            if (found == -2) found = index;
            else if (found != index) return -1;
        }
        return found < 0 ? -1 : found;
    }
    // Index of the one active child, -1 when none or more than one is.
    static int ActiveChild(const Object* container) {
        if (!container) return -1;
        int active = -1;
        for (int i = 0; i < container->childCount(); ++i)
            if (container->GetChild(i)->activeSelf()) {
                if (active != -1) return -1;
                active = i;
            }
        return active;
    }
    static int Face(const RunningMan& man) { return ActiveChild(man.head->head); }
    // The variant of the hair style shown, -1 for a style without variants.
    static int HairVariant(const RunningMan& man) {
        const int style = ActiveChild(man.head->hair);
        return style < 0 ? -1 : ActiveChild(man.head->hair->GetChild(style));
    }

    // Everything of a figure's look that shows, in one value to compare.
    struct Look {
        int hair, dress, shirt, pants, hat;
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(const RunningMan& m) {
        return {HairVariant(m), Shown(m, m.dress, kDressSlot), Shown(m, m.shirt, kShirtSlot),
                Shown(m, m.pants, kPantsSlot), Shown(m, m.hat, kHatSlot)};
    }
    // What the figure would be saved with, as the level-complete screen books it.
    static Look SavedOf(const RunningMan& m) {
        return {m.isDog ? -1 : m.head->randomHair, m.randomDress, m.randomShirt, m.randomPants, m.randomHat};
    }
};

// The street's survivor is two figures of one person, and a retry makes both
// again: every one shows the look the first chose, until the level-complete
// screen lets it go. Dress and shirt share their colour.
TEST_F(RunningManTest, OnePersonKeepsTheLookAcrossTheStreetsFiguresAndARetry) {
    for (const char* kind : {"RunningMan", "RunningWoman", "RunningKid", "RunningWomanBaby"}) {
        SCOPED_TRACE(kind);
        gv::ResetClothesSafe();
        RunningMan* runner = Make(kind);
        runner->SetRunning(false, false);
        const Look first = LookOf(*runner);
        EXPECT_EQ(first, SavedOf(*runner));
        EXPECT_EQ(Shown(*runner, runner->dress ? runner->dress : runner->shirt, 1), gv::savedClothes0);
        EXPECT_EQ(first.pants, gv::savedClothes1);
        EXPECT_EQ(first.hat, gv::savedHat);
        if (runner->head->randomHair != -1) EXPECT_EQ(first.hair, gv::savedHairID);

        RunningMan* sitter = Make(kind);
        sitter->SetSitting();
        EXPECT_EQ(LookOf(*sitter), first);

        // The street again: new figures, the same person.
        for (int i = 0; i < 2; ++i) {
            RunningMan* again = Make(kind);
            if (i == 0) again->SetRunning(false, false);
            else again->SetSitting();
            EXPECT_EQ(LookOf(*again), first);
        }
    }
}

// The look saved with a person and read back: booked as the level-complete
// screen books the seated survivor, through the save file, into the waiting
// list's figure and, once taken in, the resident's.
TEST_F(RunningManTest, TheLookIsSavedAndReadBack) {
    for (const char* kind : {"RunningMan", "RunningWoman", "RunningKid", "RunningKidDog", "RunningDog"}) {
        SCOPED_TRACE(kind);
        FreshLaunch();
        RunningMan* sitter = Make(kind);
        sitter->SetSitting();
        const Look shown = sitter->head ? LookOf(*sitter) : Look{-1, -1, -1, -1, -1};
        SaveData& s = pd::saveData();
        s.safeHousePeoplePre.Add(sitter->savedPath);
        s.safeHousePeoplePreHair.Add(sitter->isDog ? -1 : sitter->head->randomHair);
        s.safeHousePeoplePreDress.Add(sitter->randomDress);
        s.safeHousePeoplePreShirt.Add(sitter->randomShirt);
        s.safeHousePeoplePrePants.Add(sitter->randomPants);
        s.safeHousePeoplePreHat.Add(sitter->randomHat);
        gv::ResetClothesSafe();

        SaveData read;
        ASSERT_TRUE(SaveCodec::Read(SaveCodec::Write(s), read, nullptr));
        s = read;
        ASSERT_EQ(s.safeHousePeoplePre.Get(0), std::optional<std::string>(kind));

        RunningMan* waiting = Make(*s.safeHousePeoplePre.Get(0));
        waiting->SetSafeHouseJobs(0);
        if (waiting->head) EXPECT_EQ(LookOf(*waiting), shown);
        EXPECT_EQ(waiting->transform().localScale().x, waiting->defaultScale * 0.7f);

        // Taken in: the residents' lists carry the same entries.
        s.safeHousePeople.Add(s.safeHousePeoplePre.Get(0));
        s.safeHousePeopleHair.Add(s.safeHousePeoplePreHair.Get(0));
        s.safeHousePeopleDress.Add(s.safeHousePeoplePreDress.Get(0));
        s.safeHousePeopleShirt.Add(s.safeHousePeoplePreShirt.Get(0));
        s.safeHousePeoplePants.Add(s.safeHousePeoplePrePants.Get(0));
        s.safeHousePeopleHat.Add(s.safeHousePeoplePreHat.Get(0));
        gv::ResetClothesSafe();
        RunningMan* resident = Make(*s.safeHousePeople.Get(0));
        resident->DoJob(0);
        if (resident->head) EXPECT_EQ(LookOf(*resident), shown);
        EXPECT_TRUE(resident->object().GetComponent<Animator>()->IsPlaying("Standing"));
    }
}

// A saved person shows each saved value; a -1 (nothing saved for that part)
// keeps what is held, and an index outside the palette or the hair colours (a
// save edited by hand) counts as -1.
TEST_F(RunningManTest, ASavedPersonShowsTheSavedValuesAndMissingOnesKeepWhatIsHeld) {
    struct Case {
        const char* name;
        bool house;
        int hair, shirt, pants, hat;  // saved
        int heldShirt;                // gv::savedClothes0 before
        Look expected;                // hair, dress, shirt, pants, hat
    };
    const Case cases[] = {
        {"every part saved", false, 2, 5, 4, 3, -1, {2, -1, 5, 4, 3}},
        {"residents' lists", true, 1, 6, 0, 9, -1, {1, -1, 6, 0, 9}},
        {"shirt missing keeps the held colour", false, 3, -1, 4, 3, 7, {3, -1, 7, 4, 3}},
        {"out of range counts as missing", false, 3, 99, 4, 3, 8, {3, -1, 8, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshLaunch();
        SaveData& s = pd::saveData();
        // Person 1 is the one asked for; person 0 is someone else, and the other
        // lists (residents' or waiting) say something else again.
        auto fill = [&](IntList& asked, IntList& other, int value) {
            asked = IntList::Of({0, value});
            other = IntList::Of({1, 1});
        };
        fill(c.house ? s.safeHousePeopleHair : s.safeHousePeoplePreHair,
             c.house ? s.safeHousePeoplePreHair : s.safeHousePeopleHair, c.hair);
        fill(c.house ? s.safeHousePeopleShirt : s.safeHousePeoplePreShirt,
             c.house ? s.safeHousePeoplePreShirt : s.safeHousePeopleShirt, c.shirt);
        fill(c.house ? s.safeHousePeoplePants : s.safeHousePeoplePrePants,
             c.house ? s.safeHousePeoplePrePants : s.safeHousePeoplePants, c.pants);
        fill(c.house ? s.safeHousePeopleHat : s.safeHousePeoplePreHat,
             c.house ? s.safeHousePeoplePreHat : s.safeHousePeopleHat, c.hat);
        gv::savedClothes0 = c.heldShirt;
        // A boy with short hair (style 0, with variants) and a cap.
        RunningMan* man = Make("RunningKid");
        man->defaultHair = 0;
        man->SetCharacterDetail(man->defaultHead, man->defaultHair, 1, c.house);
        // Shirt and pants: a kid wears no dress.
        EXPECT_EQ(LookOf(*man), c.expected);
        EXPECT_EQ(SavedOf(*man), c.expected);
    }
}

// Styles without variants leave the held hair alone; a figure's face is one of
// its heads, or none out of range.
TEST_F(RunningManTest, HeadDynamicsOfFacesAndHairStyles) {
    RunningMan* man = Make("RunningKidDog");  // hair style 2, without variants
    pd::saveData().safeHousePeoplePreHair = IntList::Of({3});
    man->head->SetHair(2, 0, false);
    EXPECT_EQ(man->head->randomHair, -1);
    EXPECT_EQ(gv::savedHairID, -1);
    EXPECT_EQ(ActiveChild(man->head->hair), 2);

    man->head->SetHair(4, -1, false);  // with variants: one chosen and held
    EXPECT_EQ(ActiveChild(man->head->hair), 4);
    EXPECT_GE(gv::savedHairID, 0);
    EXPECT_EQ(HairVariant(*man), gv::savedHairID);

    for (int face : {0, 7, 3}) {
        man->head->SetHead(face);
        EXPECT_EQ(Face(*man), face);
    }
    man->head->SetHead(99);
    EXPECT_EQ(ActiveChild(man->head->head), -1);
    for (Object* f : man->head->head->children()) EXPECT_FALSE(f->activeSelf());

    RunningMan* mother = Make("RunningWomanBaby");
    EXPECT_EQ(ActiveChild(mother->babyHead->head), 6);
    EXPECT_TRUE(mother->isBaby);
}

// Each mode: the animator state it plays, the scale it sets and the face it shows.
TEST_F(RunningManTest, EachModePlaysItsStateAtItsScale) {
    struct Case {
        const char* kind;
        std::function<void(RunningMan&)> mode;
        const char* state;
        float scale;  // 0: not changed from 1
        int face;     // -1: not checked
    };
    const Case cases[] = {
        {"RunningMan", [](RunningMan& m) { m.SetRunning(false, false); }, "Run", 5, 2},
        {"RunningMan", [](RunningMan& m) { m.SetSitting(), m.Sit(); }, "Sit", 2.5f, 0},
        {"RunningMan", [](RunningMan& m) { m.Sit(), m.StandUp(); }, "Run", 0, -1},
        {"RunningGirl", [](RunningMan& m) { m.SetRescue(); }, "Crying", 5, 2},
        {"RunningKid", [](RunningMan& m) { m.SetChestMode(); }, "Chest", 5, 7},
        {"RunningMan", [](RunningMan& m) { m.Fall(); }, "Fall", 0, -1},
        {"RunningWoman", [](RunningMan& m) { m.SetSafeHouseJobs(0), m.EndWalkIn(); }, "Standing", 3.5f, -1},
        {"RunningWomanBaby", [](RunningMan& m) { m.EndWalkIn(); }, "StandingBaby", 0, -1},
        {"RunningWoman", [](RunningMan& m) { m.WalkOutSafeHouse(true); }, "Happy", 0, 7},
        {"RunningWoman", [](RunningMan& m) { m.WalkOutSafeHouse(false); }, "Sad", 0, 3},
        {"RunningDog", [](RunningMan& m) { m.WalkOutSafeHouse(false); }, "Sad", 0, -1},
        {"RunningMan", [](RunningMan& m) { m.DoJob(0), m.Walk(); }, "Walking", 0, -1},
        {"RunningDog", [](RunningMan& m) { m.SetRunning(false, false); }, "Run", 5, -1},
        {"RunningKitten", [](RunningMan& m) { m.SetSitting(), m.Sit(); }, "Sit", 2.5f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.state);
        RunningMan* man = Make(c.kind);
        c.mode(*man);
        Seconds(0.1f);
        auto* animator = man->object().GetComponent<Animator>();
        EXPECT_EQ(animator->currentState(), c.state);
        EXPECT_FLOAT_EQ(man->transform().localScale().x, c.scale == 0 ? 1 : c.scale);
        if (c.face >= 0) EXPECT_EQ(Face(*man), c.face);
    }
    // A running dog's pace varies; a seated kitten sits up on the seat.
    RunningMan* dog = Make("RunningDog");
    dog->SetRunning(false, false);
    const float pace = dog->object().GetComponent<Animator>()->speed;
    EXPECT_GE(pace, 0.8f);
    EXPECT_LE(pace, 1.2f);
    RunningMan* kitten = Make("RunningKitten");
    kitten->SetSitting();
    EXPECT_FLOAT_EQ(kitten->transform().localPosition().y, 1.31f);
}

// The pet follows its person's modes: it runs with the runner, sits beside the
// seated survivor and sits or walks in the safe house under petForceSit.
TEST_F(RunningManTest, ThePetGoesWithItsPerson) {
    RunningMan* kid = Make("RunningKidDog");
    ASSERT_TRUE(kid->pet);
    EXPECT_TRUE(kid->pet->activeSelf());  // shown at creation
    auto* pet = kid->pet->GetComponent<Animator>();
    kid->SetRunning(false, false);
    EXPECT_EQ(pet->currentState(), "Run");
    kid->MovePetLocation(1, 0);
    EXPECT_FLOAT_EQ(kid->pet->transform().localPosition().x, -RunningMan::kPetSide);
    kid->MovePetLocation(0, 1);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(kid->pet->transform().localPosition().x, RunningMan::kPetSide);

    kid->MovePetLocation(1, 0);
    kid->SetSitting();
    EXPECT_FLOAT_EQ(kid->pet->transform().localPosition().x, RunningMan::kPetSide);
    EXPECT_EQ(pet->controller(), kid->petForceSit);
    EXPECT_EQ(pet->currentState(), "Sit");
    kid->Walk();
    EXPECT_EQ(pet->currentState(), "Walk");
    kid->Stand();
    EXPECT_EQ(pet->currentState(), "Sit");
}

// The timed steps of the street's modes: the speech after a look back, the
// fright once, the cheer after the move, and the head's turns.
TEST_F(RunningManTest, TimedStepsOfTheStreet) {
    Localizer::ParseXML("eng");
    RunningMan* man = Make("RunningMan");
    man->speech = "helpUs";
    man->SetRunning(false, false);
    Object& head = man->head->object();
    Object& bubble = *man->speechBubble;
    EXPECT_FLOAT_EQ(bubble.transform().localScale().x, 0);
    Seconds(1.35f);  // looked back
    EXPECT_NEAR(head.transform().localEulerAngles().y, 360 + RunningMan::kHeadLookBack.y, 0.01f);
    Seconds(1.5f);  // 2.85 s: facing forward again, face 4, the bubble out
    EXPECT_NEAR(head.transform().localEulerAngles().y, 0, 0.01f);
    EXPECT_EQ(Face(*man), 4);
    EXPECT_FLOAT_EQ(bubble.transform().localScale().x, 1);
    EXPECT_EQ(man->speechTxt->text, "Help us!");
    Seconds(4.5f);
    EXPECT_FLOAT_EQ(bubble.transform().localScale().x, 0);

    // A choice runner and a crowd member never speak on their own.
    for (bool wasChoice : {true, false}) {
        RunningMan* quiet = Make("RunningGirl");
        quiet->speech = "helpUs";
        quiet->SetRunning(wasChoice, !wasChoice);
        EXPECT_FALSE(quiet->IsInvoking("ShowBubble"));
        EXPECT_FALSE(quiet->IsInvoking("RotateHeadLookBack"));
    }

    // The fright: once, googly eyes for 4 s.
    man->OMG();
    man->OMG();
    EXPECT_TRUE(man->didOMG);
    EXPECT_EQ(man->speech, "pleaseHurry");
    EXPECT_TRUE(man->head->googly->activeSelf());
    Seconds(3);
    EXPECT_TRUE(man->head->googly->activeSelf());
    Seconds(1.1f);
    EXPECT_FALSE(man->head->googly->activeSelf());
    man->OMG();
    EXPECT_FALSE(man->head->googly->activeSelf());
    // Without a bubble, no fright at all.
    RunningMan* dog = Make("RunningDog");
    dog->OMG();
    EXPECT_FALSE(dog->didOMG);
    dog->RotateHead();
    dog->RotateHeadLookBack();
    dog->FinishRotateHead();

    man->RotateHead();
    Seconds(0.35f);
    EXPECT_NEAR(head.transform().localEulerAngles().y, RunningMan::kHeadTowardsVehicle.y, 0.01f);

    for (int typ : {0, 1}) {
        RunningMan* fan = Make("RunningKid");
        fan->MoveToCheer({1, 2, 3}, {0, 90, 0}, typ);
        Seconds(0.45f);
        EXPECT_NEAR(fan->transform().localPosition().z, 3, 1e-4f);
        EXPECT_NEAR(fan->transform().localEulerAngles().y, 90, 1e-3f);
        EXPECT_EQ(fan->object().GetComponent<Animator>()->currentState(), typ ? "Cheer 1" : "Cheer");
    }
}

// Caught: the figure falls once, its health bar goes, the road takes it.
TEST_F(RunningManTest, DieRunsOnceAndTheHealthBarFollowsTheStreet) {
    Object* hidden = Object::Create("Shell");
    hidden->SetActive(false);
    gv::core = hidden->AddComponent<Core>();
    auto* street = Object::Create("Street")->AddComponent<LevelRunner>();
    gv::core->levelRunner = street;

    RunningMan* man = Make("RunningMan");
    ASSERT_TRUE(man->health);
    Object* container = man->health->container;
    EXPECT_FALSE(container->activeSelf());
    EXPECT_FLOAT_EQ(man->health->object().transform().localPosition().z, 0.025f);
    street->deathCounterMax = 750;
    street->deathCounter = 750;
    man->SetHealth();
    EXPECT_FALSE(container->activeSelf());  // unhurt
    street->deathCounter = 375;
    man->SetHealth();
    EXPECT_TRUE(container->activeSelf());
    EXPECT_FLOAT_EQ(man->health->healthBar->fillAmount, 0.5f);

    auto* sticker = Object::Create("Sticker")->AddComponent<LevelRunner>();  // any component stands in
    sticker->SetEnabled(false);
    man->sticker = sticker;
    man->Die();
    EXPECT_TRUE(man->isDead);
    EXPECT_FALSE(man->health->object().activeSelf());
    EXPECT_TRUE(sticker->enabled());
    EXPECT_EQ(man->object().GetComponent<Animator>()->currentState(), "Die");
    man->object().GetComponent<Animator>()->Play("Run");
    man->Die();
    EXPECT_EQ(man->object().GetComponent<Animator>()->currentState(), "Run");
    gv::core = nullptr;
}

// The safe house: the walk in ends standing in front of the jobs, the walk out
// ends with the figure gone, a wander stays in the room, and the salary pops.
TEST_F(RunningManTest, TimedStepsOfTheSafeHouse) {
    RunningMan* man = Make("RunningMan");
    man->WalkInSafeHouse();
    EXPECT_EQ(man->object().GetComponent<Animator>()->currentState(), "Walking");
    Seconds(0.55f);
    EXPECT_NEAR(man->transform().localPosition().x, 0.026f, 1e-4f);
    EXPECT_NEAR(man->transform().localPosition().z, -12, 1e-4f);
    EXPECT_EQ(man->object().GetComponent<Animator>()->currentState(), "Standing");

    Ref<Object> leaving = &man->object();
    man->WalkOutSafeHouse(true);
    Seconds(2.9f);
    EXPECT_TRUE(leaving);
    EXPECT_EQ(man->object().GetComponent<Animator>()->currentState(), "Walking");
    Seconds(0.2f);
    EXPECT_FALSE(leaving);

    RunningMan* resident = Make("RunningWoman");
    for (int i = 0; i < 3; ++i) {
        resident->CancelInvoke();
        resident->WalkRandom();
        Seconds(1.05f);
        const Vec3 p = resident->transform().localPosition();
        EXPECT_GE(p.x, -24.25f);
        EXPECT_LE(p.x, -16.6f);
        EXPECT_GE(p.z, -9.22f);
        EXPECT_LE(p.z, -2.72f);
        EXPECT_FLOAT_EQ(p.y, 5);
        EXPECT_EQ(resident->object().GetComponent<Animator>()->currentState(), "Standing");
        EXPECT_TRUE(resident->IsInvoking("WalkRandom"));
    }

    for (int salary : {9, 10}) {
        SCOPED_TRACE(salary);
        RunningMan* worker = Make("RunningKid");
        worker->jobDetail._salary = salary;
        worker->FireSalary();
        ASSERT_TRUE(worker->SalaryHolder);
        Object& popup = *worker->SalaryHolder;
        EXPECT_EQ(popup.parent(), &worker->object());
        EXPECT_FLOAT_EQ(popup.transform().localScale().x, salary < 10 ? 0.2f : 0.3f);
        EXPECT_EQ(worker->salaryTxt->text, "$" + std::to_string(salary));
        Seconds(1.25f);
        EXPECT_NEAR(popup.transform().localPosition().y, 1.5f, 1e-4f);
        EXPECT_NEAR(popup.transform().localScale().x, 0, 1e-4f);
        worker->FireSalary();  // the same popup again
        EXPECT_EQ(worker->object().GetComponentsInChildren<Text>(true).size(), size_t{3});
    }
}

// Every survivor kind has every state the game plays on a survivor, the leap
// aboard and the city screen's dance among them, and all of its clips' parts.
TEST_F(RunningManTest, EveryKindHasEveryStateTheGamePlays) {
    const char* states[] = {"Run",     "Sit",  "Crying",   "Chest",        "Die",   "Fall", "Cheer", "Cheer 1",
                            "Walking", "Walk", "Standing", "StandingBaby", "Happy", "Sad",  "Jump",  "Dance"};
    for (const char* kind : {"RunningMan", "RunningWoman", "RunningWomanBaby", "RunningGirl", "RunningKid",
                             "RunningKidDog", "RunningDog", "RunningKitten"}) {
        SCOPED_TRACE(kind);
        Log::Clear();
        Animator* animator = Make(kind)->object().GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        for (const char* state : states) {
            animator->Play(state);
            EXPECT_EQ(animator->currentState(), state);
        }
        EXPECT_EQ(Log::Count("Animator on"), 0);
    }
}

// Names from the save file or runnerLoadPath build a survivor only when they
// name a survivor kind; anything else builds nothing and says so.
TEST_F(RunningManTest, OnlySurvivorKindsAreBuiltByName) {
    Object* room = Object::Create("Room");
    for (const char* name : {"City", "RunnerHealthBar", "RunningAlien", "", "runningman"}) {
        SCOPED_TRACE(name);
        Log::Clear();
        EXPECT_EQ(RunningMan::Load(name, room), nullptr);
        EXPECT_EQ(room->childCount(), 0);
        EXPECT_TRUE(Log::Contains("no survivor model named \"" + std::string(name) + "\""));
    }
    RunningMan* man = RunningMan::Load("RunningKitten", room);
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->savedPath, "RunningKitten");
    EXPECT_EQ(man->object().parent(), room);
    EXPECT_TRUE(man->isCat);
    EXPECT_FALSE(man->head);
}

}  // namespace
}  // namespace ravel::game
