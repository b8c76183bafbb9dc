/*
 * Dresses, animates and moves one survivor figure, from the street through the intake to the safe
 * house. Load makes it from a template; a mode method such as SetRunning or DoJob then picks its
 * look through SetCharacterDetail and starts a clip. Longer scenes are chains of Invoke calls
 * running beside tweens, so the delays and the tween lengths have to be changed together. The look
 * chosen is held in gv, where the next figure of the same survivor finds it, and BookSurvivor
 * copies it into the save's waiting lists.
 */
#include "game/safehouse/RunningMan.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/SaveData.h"
#include "game/core/SurvivorKinds.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/RunnerHealth.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/SalarySpam.h"

namespace ravel::game {

namespace {

constexpr float kPi = 3.14159265358979f;

// The cloth's material slot of each clothes part.
constexpr size_t kDressSlot = 1, kShirtSlot = 1, kPantsSlot = 0, kHatSlot = 0;

// Sets the slot of every renderer of the part (its own and its descendants').
void Paint(Object* part, size_t slot, const std::shared_ptr<Material>& material) {
    // A null material, which PaletteEntry gives for an index outside the palette, leaves the part
    // as it was.
    if (!part || !material) return;
    for (MeshRenderer* r : part->GetComponentsInChildren<MeshRenderer>(true)) {
        std::vector<std::shared_ptr<Material>> list = r->sharedMaterials();
        // A renderer with too few slots is skipped, since the write below would run past its list.
        if (list.size() <= slot) continue;
        list[slot] = material;
        r->SetSharedMaterials(std::move(list));
    }
}

// The saved colour of a person, -1 for a new person or nothing saved.
int SavedLook(int personID, bool house, const IntList& houseList, const IntList& waitingList) {
    // The -1 returned here lies outside any palette, so RandomizeClothes falls back on the held or
    // the random colour.
    if (personID == -1) return -1;
    return (house ? houseList : waitingList).Get(personID, -1);
}

}  // namespace

void RunningMan::Reflect(TypeBuilder& t) {
    t.Reference("head", &RunningMan::head)
        .Reference("blood", &RunningMan::blood)
        .Reference("pet", &RunningMan::pet)
        .Reference("baby", &RunningMan::baby)
        .Reference("babyHead", &RunningMan::babyHead)
        .Reference("speechBubble", &RunningMan::speechBubble)
        .Reference("speechTxt", &RunningMan::speechTxt)
        .Reference("dress", &RunningMan::dress)
        .Reference("hat", &RunningMan::hat)
        .Reference("shirt", &RunningMan::shirt)
        .Reference("pants", &RunningMan::pants)
        .Reference("SalaryHolder", &RunningMan::SalaryHolder)
        .Reference("salaryTxt", &RunningMan::salaryTxt)
        .Reference("health", &RunningMan::health)
        .Reference("sticker", &RunningMan::sticker);
    // These are the methods this class hands to Invoke as delayed steps.
    t.Method("EndOMG", &RunningMan::EndOMG)
        .Method("ShowBubble", &RunningMan::ShowBubble)
        .Method("RotateHeadLookBack", &RunningMan::RotateHeadLookBack)
        .Method("FinishRotateHead", &RunningMan::FinishRotateHead)
        .Method("EndWalkIn", &RunningMan::EndWalkIn)
        .Method("ContinueWalkOut", &RunningMan::ContinueWalkOut)
        .Method("FinishDestroy", &RunningMan::FinishDestroy)
        .Method("Cheer", &RunningMan::Cheer)
        .Method("Cheer1", &RunningMan::Cheer1)
        .Method("WalkRandom", &RunningMan::WalkRandom);
}

RunningMan* RunningMan::Load(std::string_view path, Object* parent) {
    // An unknown name ends here, before any template is asked for, so callers must be ready for
    // null.
    if (!IsSurvivorKind(path)) {
        Log::Warning("no survivor model named \"" + std::string(path) + "\": nobody is made");
        return nullptr;
    }
    RunningMan* man = Templates::Instantiate<RunningMan>(path, parent);
    // Kept because BookSurvivor saves this path as the person's identity in the waiting list.
    if (man) man->savedPath = std::string(path);
    return man;
}

void RunningMan::Awake() {
    // The bubble stays active but starts at scale 0; ShowBubble makes it visible by scaling it up.
    if (speechBubble) speechBubble->transform().SetLocalScale(Vec3::Zero());
    if (pet) pet->SetActive(true);
    if (babyHead) babyHead->SetHead(6);
    // The bar is made here and hung under the figure, which fills `health` for SetHealth and Die.
    // Its container starts hidden.
    if (Object* bar = Templates::Instantiate("RunnerHealthBar", &object())) {
        health = bar->GetComponent<RunnerHealth>();
        if (health && health->container) health->container->SetActive(false);
        bar->transform().SetLocalPosition({0, healthBarHeight, 0.025f});
    }
}

// ---- the look

void RunningMan::SetCharacterDetail(int headID, int hair, int personID, bool isHouse) {
    // Without a head switch the clothes are left alone too, and nothing held in gv changes.
    if (!head) return;
    // Nothing of the look held: a new person, whose hat is their own too.
    if (gv::savedHairID == -1 && gv::savedClothes0 == -1 && gv::savedClothes1 == -1) gv::savedHat = -1;
    head->SetHead(headID);
    // Has to come after the test for a new person: SetHair may hold a style variant in
    // gv::savedHairID, and the person would then no longer count as new and would keep the last
    // one's hat.
    head->SetHair(hair, personID, isHouse);
    if (randomizeClothes) RandomizeClothes(personID, isHouse);
}

bool RunningMan::InPalette(int index) const {
    return index >= 0 && index < static_cast<int>(randomClothesColors.size());
}

std::shared_ptr<Material> RunningMan::PaletteEntry(int index) const {
    return InPalette(index) ? randomClothesColors[static_cast<size_t>(index)] : nullptr;
}

void RunningMan::RandomizeClothes(int personID, bool house) {
    Log::Info("RANDOMIZE CLOTHES " + std::to_string(personID));
    const int size = static_cast<int>(randomClothesColors.size());
    if (size == 0) return;
    const SaveData& s = pd::saveData();
    // One part: a random colour unless one is held; the person's saved colour
    // over both. `random` ends as the colour shown, the one the person is saved
    // with. Indexes outside the palette (an edited save) count as none.
    auto choose = [&](int& held, int& random, int saved) {
        // With a palette of 6 and a draw of 4: held -1 and nothing saved gives 4; held 2 stays 2;
        // held 9 is dropped and becomes 4; a saved 5 wins over each of them. The winner is written
        // back to `held`, so it also reaches the next figure.
        random = Random::Range(0, size);
        if (!InPalette(held)) held = -1;
        if (held == -1) held = random;
        if (InPalette(saved)) held = saved;
        random = held;
    };
    if (dress) {
        choose(gv::savedClothes0, randomDress,
               SavedLook(personID, house, s.safeHousePeopleDress, s.safeHousePeoplePreDress));
        Paint(dress, kDressSlot, PaletteEntry(gv::savedClothes0));
    }
    if (hat) {
        choose(gv::savedHat, randomHat, SavedLook(personID, house, s.safeHousePeopleHat, s.safeHousePeoplePreHat));
        Paint(hat, kHatSlot, PaletteEntry(gv::savedHat));
    }
    if (shirt) {
        // Shares gv::savedClothes0 with the dress, so a survivor keeps one main colour whichever
        // of the two a model wears. The pants have a held colour of their own.
        choose(gv::savedClothes0, randomShirt,
               SavedLook(personID, house, s.safeHousePeopleShirt, s.safeHousePeoplePreShirt));
        Paint(shirt, kShirtSlot, PaletteEntry(gv::savedClothes0));
    }
    if (pants) {
        choose(gv::savedClothes1, randomPants,
               SavedLook(personID, house, s.safeHousePeoplePants, s.safeHousePeoplePrePants));
        Paint(pants, kPantsSlot, PaletteEntry(gv::savedClothes1));
    }
}

// Paints without touching gv or the random fields, so these colours are neither held for the next
// figure nor booked with the survivor.
void RunningMan::RandomColors() {
    const int size = static_cast<int>(randomClothesColors.size());
    if (size == 0) return;
    if (dress) Paint(dress, kDressSlot, PaletteEntry(Random::Range(0, size)));
    if (hat) Paint(hat, kHatSlot, PaletteEntry(Random::Range(0, size)));
    if (shirt) Paint(shirt, kShirtSlot, PaletteEntry(Random::Range(0, size)));
}

// ---- animation

Animator* RunningMan::animator() const { return object().GetComponent<Animator>(); }

void RunningMan::Play(std::string_view state) {
    if (Animator* a = animator()) a->Play(state);
}

void RunningMan::SetAnimatorSpeed(float speed) {
    if (Animator* a = animator()) a->speed = speed;
}

void RunningMan::PetPlays(std::string_view state) {
    if (!pet) return;
    Animator* a = pet->GetComponent<Animator>();
    if (!a) return;
    // Swapped in before the state is played, because Play has to find the state in the controller
    // that will run it. SetRunning plays on the pet's animator directly and so skips this swap.
    if (petForceSit) a->SetController(petForceSit);
    a->Play(state);
}

// ---- in the street

void RunningMan::SetRunning(bool wasChoice, bool skipBubble) {
    SetCharacterDetail(defaultHead, defaultHair, -1, false);
    transform().SetLocalScale(Util::vect(defaultScale));
    Play("Run");
    if (isDog) SetAnimatorSpeed(Random::Range(0.8f, 1.2f));
    if (pet) {
        Log::Info("PET SHOULD TOLD TO RUN!");
        if (Animator* a = pet->GetComponent<Animator>()) a->Play("Run");
    }
    Log::Info("SPEECH WAS: >" + speech + "<");
    // The look back starts at 1 s and the head turns forward again from 2.5 s, just as the bubble
    // opens. No speech, a chosen survivor or skipBubble leaves out both.
    if (!speech.empty() && speechBubble && !wasChoice && !skipBubble) {
        Invoke(&RunningMan::RotateHeadLookBack, 1);
        Invoke(&RunningMan::ShowBubble, 2.5f);
    }
}

void RunningMan::SetSitting() {
    SetCharacterDetail(defaultHeadSitting, defaultHair, -1, false);
    transform().SetLocalScale(Util::vect(defaultSittingScale));
    if (pet) {
        // Only x is changed, so the pet keeps the height and depth its model gave it.
        Vec3 p = pet->transform().localPosition();
        p.x = kPetSide;
        pet->transform().SetLocalPosition(p);
        Log::Info("SHOULD PLAY PET SITTING " + pet->name);
        PetPlays("Sit");
    }
    if (isCat) {
        Vec3 p = transform().localPosition();
        p.y = 1.31f;
        transform().SetLocalPosition(p);
    }
}

void RunningMan::Sit() { Play("Sit"); }
void RunningMan::StandUp() { Play("Run"); }

void RunningMan::SetRescue() {
    SetCharacterDetail(defaultHead, defaultHair, -1, false);
    transform().SetLocalScale(Util::vect(defaultScale));
    Play("Crying");
}

void RunningMan::SetChestMode() {
    SetCharacterDetail(defaultHead, defaultHair, -1, false);
    transform().SetLocalScale(Util::vect(defaultScale));
    // Must follow SetCharacterDetail, which has just put on defaultHead and would otherwise hide
    // the happy face.
    if (head) head->SetHead(7);
    Play("Chest");
}

void RunningMan::MoveToCheer(const Vec3& pos, const Vec3& rot, int typ) {
    Tweens::MoveLocal(object(), pos, 0.4f);
    Tweens::RotateLocal(object(), rot, 0.4f);
    // The wait equals the length of both tweens, so the cheer begins as the figure arrives.
    if (typ != 0) Invoke(&RunningMan::Cheer1, 0.4f);
    else Invoke(&RunningMan::Cheer, 0.4f);
}

void RunningMan::Cheer() {
    Play("Cheer");
    // The random speed keeps figures that start cheering together from moving in step.
    SetAnimatorSpeed(Random::Range(0.8f, 1.2f));
}

void RunningMan::Cheer1() {
    Play("Cheer 1");
    SetAnimatorSpeed(Random::Range(0.8f, 1.2f));
}

void RunningMan::OMG() {
    // The fright plays once per figure. A figure without a bubble leaves before the flag is set.
    if (didOMG || !speechBubble) return;
    didOMG = true;
    if (head) head->ShowOMG();
    // Replaces the figure's own line. ShowBubble reads `speech` when it runs, so a call still
    // pending from SetRunning would show this text too.
    speech = "pleaseHurry";
    ShowBubble();
    // Four seconds is also the delay before the bubble shrinks, so eyes and bubble go together.
    Invoke(&RunningMan::EndOMG, 4);
}

void RunningMan::EndOMG() {
    if (head) head->HideOMG();
}

void RunningMan::ShowBubble() {
    if (!speechBubble) return;
    if (speechTxt) Localizer::str(speechTxt, speech);
    Object& bubble = *speechBubble;
    // Without this, the delayed shrink of an earlier call would close the new bubble too soon. A
    // full showing grows for 0.3 s, starts to shrink at 4 s and is gone at 4.3 s.
    Tweens::Cancel(bubble);
    bubble.transform().SetLocalScale(Vec3::Zero());
    Tweens::Scale(bubble, Vec3::One(), 0.3f).SetEase(Ease::OutBack);
    Tweens::Scale(bubble, Vec3::Zero(), 0.3f).SetEase(Ease::InBack).SetDelay(4);
}

void RunningMan::RotateHead() {
    if (!head) return;
    Tweens::RotateLocal(head->object(), kHeadTowardsVehicle, 0.3f);
}

void RunningMan::RotateHeadLookBack() {
    if (!head) return;
    Tweens::RotateLocal(head->object(), kHeadLookBack, 0.3f);
    // Turning back starts at 1.5 s and takes 0.3 s, so it ends at 1.8 s, when FinishRotateHead
    // changes the face.
    Tweens::RotateLocal(head->object(), kHeadForward, 0.3f).SetDelay(1.5f);
    Invoke(&RunningMan::FinishRotateHead, 1.8f);
}

void RunningMan::FinishRotateHead() {
    if (head) head->SetHead(4);
}

void RunningMan::ForcePosition(const Vec3& v) { transform().SetLocalPosition(v); }

void RunningMan::MovePetLocation(int dir, float spd) {
    if (!pet) return;
    const float x = dir == 1 ? -kPetSide : kPetSide;
    // A slide still running would go on pulling the pet to its old side, even after the immediate
    // placement below.
    Tweens::Cancel(*pet);
    if (spd <= 0) {
        Vec3 p = pet->transform().localPosition();
        p.x = x;
        pet->transform().SetLocalPosition(p);
    } else {
        Tweens::MoveLocalX(*pet, x, spd);
    }
}

void RunningMan::Die() {
    // Keeps the death clip from starting again on later hits. Fall does not set isDead, so a
    // fallen figure can still die.
    if (isDead) return;
    isDead = true;
    Play("Die");
    if (health) health->object().SetActive(false);
    if (sticker) sticker->SetEnabled(true);
}

void RunningMan::Fall() {
    Play("Fall");
    if (sticker) sticker->SetEnabled(true);
}

void RunningMan::SetHealth() {
    if (health) health->SetHealth();
}

// ---- in the safe house

void RunningMan::SetSafeHouseJobs(int id) {
    // The id with false reads the waiting lists, as this person is not a resident yet; DoJob
    // passes true for the residents' lists.
    SetCharacterDetail(defaultHead, defaultHair, id, false);
    transform().SetLocalScale(Util::vect(defaultScale * 0.7f));
}

void RunningMan::WalkInSafeHouse() {
    transform().SetLocalPosition({-2.46482f, 2.518062f, -11.43322f});
    transform().SetLocalEulerAngles({-6.376f, 106.595f, 17.129f});
    Tweens::MoveLocal(object(), {0.026f, 2.56f, -12}, 0.5f);
    // The turn waits 0.3 s and takes 0.2 s, so it ends together with the 0.5 s walk, when
    // EndWalkIn takes over.
    Tweens::RotateLocal(object(), {-17.781f, 190.151f, -4.152f}, 0.2f).SetDelay(0.3f);
    SetAnimatorSpeed(1);
    Play("Walking");
    Invoke(&RunningMan::EndWalkIn, 0.5f);
}

void RunningMan::EndWalkIn() {
    SetAnimatorSpeed(1);
    Play(isBaby ? "StandingBaby" : "Standing");
    PetPlays("Sit");
}

void RunningMan::WalkOutSafeHouse(bool isHappy) {
    // The faster speed is for the reaction clip only; Walk sets it back to 1 when the figure
    // leaves a second later.
    SetAnimatorSpeed(1.5f);
    Play(isHappy ? "Happy" : "Sad");
    if (head && !isDog) head->SetHead(isHappy ? 7 : 3);
    Invoke(&RunningMan::ContinueWalkOut, 1);
}

void RunningMan::ContinueWalkOut() {
    Walk();
    Tweens::MoveLocal(object(), {3.018f, 2.721f, -12.321f}, 0.5f).SetDelay(0.2f);
    Tweens::RotateLocal(object(), {-3.839f, 98.524f, 17.849f}, 0.2f);
    // The way out ends after 0.7 s, well inside these 2 s. The figure is destroyed about 3 s after
    // WalkOutSafeHouse, so no plain pointer to it should be kept beyond that.
    Invoke(&RunningMan::FinishDestroy, 2);
}

void RunningMan::FinishDestroy() { object().world().Destroy(&object()); }

void RunningMan::DoJob(int id) {
    SetCharacterDetail(defaultHead, defaultHair, id, true);
    Stand();
}

void RunningMan::Stand() {
    SetAnimatorSpeed(1);
    Play("Standing");
    PetPlays("Sit");
}

void RunningMan::Walk() {
    SetAnimatorSpeed(1);
    Play("Walking");
    PetPlays("Walk");
}

void RunningMan::WalkRandom() {
    const float x = Random::Range(-24.25f, -16.6f);
    const float z = Random::Range(-9.22f, -2.72f);
    const Vec3 target{x, 5, z};
    Walk();
    // Face the spot: the heading only. (Frames are longer than the 1/360 s the
    // turn needs, so it turns at once.) The models face their +z.
    const Vec3 from = transform().localPosition();
    // The x difference comes first because a heading of 0 faces +z. From (-20, -6) to (-18, -4)
    // both differences are 2, which gives 45 degrees.
    const float heading = std::atan2(target.x - from.x, target.z - from.z) * 180.0f / kPi;
    transform().SetLocalEulerAngles({0, heading, 0});
    Tweens::MoveLocal(object(), target, 1).SetOnComplete(*this, &RunningMan::Stand);
    // Books its own next call, so one call keeps the figure wandering. The wait is at least 2 s
    // and the walk takes 1 s, so the figure stands for a while in between.
    Invoke(&RunningMan::WalkRandom, Random::Range(2.0f, 8.0f));
}

void RunningMan::FireSalary() {
    // The popup is made at the first payment and kept for later ones. If it cannot be made, the
    // payment simply shows nothing.
    if (!SalaryHolder) {
        if (Object* popup = Templates::Instantiate("SalarySpam", &object())) {
            SalaryHolder = popup;
            if (auto* spam = popup->GetComponent<SalarySpam>()) salaryTxt = spam->txt;
        }
    }
    if (!SalaryHolder) return;
    Object& popup = *SalaryHolder;
    // Hung under the figure's parent for a moment, so the popup faces the room's
    // camera whichever way the figure turns.
    popup.SetParent(object().parent(), true);
    popup.transform().SetLocalEulerAngles({32.241f, -328.433f, -15.065f});
    popup.SetParent(&object(), true);
    if (salaryTxt) salaryTxt->text = "$" + std::to_string(jobDetail._salary);
    popup.SetActive(true);
    // Stops the tweens of a payment shown just before, whose delayed shrink would otherwise hide
    // this one.
    Tweens::Cancel(popup);
    // Set anew each time because the last showing ended at scale 0. A salary of 1 shows at 0.2,
    // one of 10 or more at 0.3.
    popup.transform().SetLocalScale(Util::vect(jobDetail._salary < 10 ? 0.2f : 0.3f));
    Vec3 p = popup.transform().localPosition();
    // Back to the starting height, as the last rise left it at 1.5. The new rise takes 1.2 s, and
    // the shrink starts at 1 s and ends with it.
    p.y = 1;
    popup.transform().SetLocalPosition(p);
    Tweens::MoveLocalY(popup, 1.5f, 1.2f);
    Tweens::Scale(popup, Vec3::Zero(), 0.2f).SetDelay(1);
}

void BookSurvivor(SaveData& sd, const RunningMan& man) {
    // Read before Add, so it is the new person's index: with 3 waiting it is 3. The look lists are
    // all set at that same index, which is the personID SavedLook later reads them by.
    const int at = sd.safeHousePeoplePre.Count();
    sd.safeHousePeoplePre.Add(man.savedPath);
    // Dogs and figures without a head switch have no hair to keep, so they are booked with -1. The
    // colours below are those RandomizeClothes chose, so the figure should be dressed before it is
    // booked.
    sd.safeHousePeoplePreHair.Set(at, man.isDog || !man.head ? -1 : man.head->randomHair);
    sd.safeHousePeoplePreDress.Set(at, man.randomDress);
    sd.safeHousePeoplePreShirt.Set(at, man.randomShirt);
    sd.safeHousePeoplePrePants.Set(at, man.randomPants);
    sd.safeHousePeoplePreHat.Set(at, man.randomHat);
}

}  // namespace ravel::game
