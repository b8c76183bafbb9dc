/*
 * Runs the intake after a street: the waiting survivors walk in one at a time and the player picks
 * a job for each or turns them away. CheckNextPerson brings in the person at sendPeople,
 * ShowButtons opens the choice, one of the Give methods ends in Leave, and Leave calls
 * CheckNextPerson again after a delay. When nobody is left, FinishScreen fades out and Close
 * counts the street, empties the waiting lists and opens the city. The flags open_, choosing_ and
 * finishing_ guard each step, because delayed calls, adverts and the full-house popup can answer
 * late.
 */
#include "game/safehouse/SafeHouseUI.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/ScalePulse.h"
#include "game/core/SurvivorKinds.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/localization/Localizer.h"
#include "game/safehouse/FullSafePopup.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/JobsList.h"
#include "game/safehouse/RunningMan.h"
#include "game/services/Ads.h"

namespace ravel::game {

namespace {

constexpr float kFadeSeconds = 0.3f;
// The closing fade waits 0.69 s and lasts 0.3 s, so it ends at 0.99 s, just before Close runs at
// kCloseAfterLast, 1 s.
constexpr float kFadeOutDelay = 0.69f;
constexpr float kCloseAfterLast = 1;
constexpr ScalePulse kRewardPulse{.from = SafeHouseUI::kRewardScale,
                                  .to = 0.93f,
                                  .seconds = 0.1f,
                                  .loops = 2,
                                  .every = 1.5f,
                                  .rest = SafeHouseUI::kRewardScale};
constexpr ScalePulse kRoomPulse{.from = 1, .to = 1.1f, .seconds = 0.1f, .loops = 2, .every = 1.5f};

// A name for a newcomer of this kind, drawn anew each time: none for the kitten.
std::string NameFor(std::string_view kind) {
    auto pick = [](const std::vector<std::string>& names) {
        // An empty list gives an empty name, which ShowName then keeps hidden.
        return names.empty() ? std::string() : names[static_cast<size_t>(Random::Range(0, int(names.size())))];
    };
    if (kind == "RunningMan" || kind == "RunningKid" || kind == "RunningKidDog") return pick(gv::manNames);
    if (kind == "RunningWoman" || kind == "RunningWomanBaby" || kind == "RunningGirl") return pick(gv::womanNames);
    if (kind == "RunningDog") return Localizer::GetString("intakeDog");
    return {};
}

// The saved value when there is one, else the one the figure shows.
int32_t Kept(int32_t saved, int32_t shown) { return saved != -1 ? saved : shown; }

// Each entry up to `at` that an edited save left out, as "none" (-1: no
// colour, no job), then `value` at `at`: the lists stay parallel.
void PutAt(IntList& list, int at, int32_t value) {
    while (list.Count() < at) list.Add(-1);
    // With `at` 3 and a list of length 1, entries 1 and 2 have just been filled with -1. A list
    // that was already longer has its old entry at `at` replaced.
    list.Set(at, value);
}

}  // namespace

// ---- the room

void SafeHouse3D::Reflect(TypeBuilder& t) {
    t.Reference("pulser", &SafeHouse3D::pulser)
        .Reference("person", &SafeHouse3D::person)
        .Reference("confetti", &SafeHouse3D::confetti);
    t.Method("Pulse", &SafeHouse3D::Pulse);
}

// Brings in waiting person id and hands back a drawn name. On false no figure was made, `name` is
// empty and person is null, so the caller can go on to the next one.
bool SafeHouse3D::EnterPerson(const std::string& kind, int id, std::string& name) {
    Log::Info("ENTER PERSON " + kind);
    name.clear();
    person = nullptr;  // the one before walks out by itself
    RunningMan* man = RunningMan::Load(kind, &object());
    if (!man) return false;
    man->SetSafeHouseJobs(id);
    man->savedPath = kind;
    // Comes after SetSafeHouseJobs, which gives the figure its look, so that this face is the one
    // that stays.
    if (!man->isDog && man->head) man->head->SetHead(1);
    name = NameFor(kind);
    man->WalkInSafeHouse();
    person = man;
    return true;
}

// Lets go of the figure at once; it finishes its walk on its own, and the next EnterPerson need
// not wait for it.
void SafeHouse3D::ExitPerson(bool isHappy) {
    if (person) person->WalkOutSafeHouse(isHappy);
    person = nullptr;
}

void SafeHouse3D::Open() { object().SetActive(true); }

void SafeHouse3D::Close() {
    KillPulse();
    object().SetActive(false);
}

void SafeHouse3D::Pulse() { kRoomPulse.Beat(*this, &SafeHouse3D::Pulse, pulser.get()); }

void SafeHouse3D::KillPulse() { kRoomPulse.Kill(*this, &SafeHouse3D::Pulse, pulser.get()); }

// ---- the screen

void SafeHouseUI::Reflect(TypeBuilder& t) {
    t.Reference("pulser", &SafeHouseUI::pulser)
        .Reference("main3D", &SafeHouseUI::main3D)
        .Reference("bkgd", &SafeHouseUI::bkgd)
        .Reference("rewardBtn", &SafeHouseUI::rewardBtn)
        .Reference("basicBtn", &SafeHouseUI::basicBtn)
        .Reference("btnHolder", &SafeHouseUI::btnHolder)
        .Reference("btn0Txt", &SafeHouseUI::btn0Txt)
        .Reference("btn0Txt2", &SafeHouseUI::btn0Txt2)
        .Reference("btn1Txt", &SafeHouseUI::btn1Txt)
        .Reference("btn1Txt2", &SafeHouseUI::btn1Txt2)
        .Reference("subTitleTxt", &SafeHouseUI::subTitleTxt)
        .Reference("nameTxt", &SafeHouseUI::nameTxt)
        .Reference("nameHolder", &SafeHouseUI::nameHolder)
        .Reference("residentsTxt", &SafeHouseUI::residentsTxt);
    t.Method("Open", &SafeHouseUI::Open)
        .Method("CheckNextPerson", &SafeHouseUI::CheckNextPerson)
        .Method("ShowButtons", &SafeHouseUI::ShowButtons)
        .Method("Pulse", &SafeHouseUI::Pulse)
        .Method("ShowCoins", &SafeHouseUI::ShowCoins)
        .Method("Close", &SafeHouseUI::Close);
}

// Counts only residents with a known kind and a job that JobsList finds, so an unusable entry
// takes up no room. Six saved residents with one unknown kind count as 5, and a limit of 6 still
// admits another. A missing job entry reads as -1.
int SafeHouseUI::KnownResidents() {
    const SaveData& sd = pd::saveData();
    int known = 0;
    for (int i = 0; i < sd.safeHousePeople.Count(); ++i) {
        const SaveString kind = sd.safeHousePeople.Get(i);
        if (kind && IsSurvivorKind(*kind) && JobsList::Find(sd.jobsTracker.Get(i, -1))) ++known;
    }
    return known;
}

void SafeHouseUI::Show(Object* part, bool on) {
    if (part) part->SetActive(on);
}

void SafeHouseUI::ShowName(bool on) {
    on = on && nameTxt && !nameTxt->text.empty();  // the kitten has no name to show
    // Without a holder the text's own object is switched; with neither, Show ignores the null.
    Show(nameHolder ? nameHolder.get() : nameTxt ? &nameTxt->object() : nullptr, on);
}

void SafeHouseUI::Open() {
    if (open_) return;  // already open: the one intake goes on
    // Set before CheckNextPerson is called below, which returns at once while the screen is not
    // open.
    open_ = true;
    choosing_ = false;
    finishing_ = false;
    allowSelect = false;
    sendPeople = 0;
    const int waiting = pd::saveData().safeHousePeoplePre.Count();
    Log::Info("SAFE HOUSE OPEN: " + std::to_string(waiting) + " waiting");
    object().SetActive(true);
    ShowName(false);
    if (bkgd) {
        bkgd->raycastTarget = false;  // a fade over the whole screen never takes a press
        bkgd->color = Util::GetColor("242626", 1);
        bkgd->object().SetActive(true);
        Tweens::Cancel(bkgd->object());
        Tweens::Alpha(*bkgd, 0, kFadeSeconds).SetOnComplete(*this, [this] {
            // If nobody can be brought in, FinishScreen already runs within Open; the check keeps
            // this fade-in from hiding the background that the fade-out needs.
            if (!finishing_) Show(&bkgd->object(), false);
        });
    }
    if (btnHolder) btnHolder->transform().SetLocalPosition({0, kHolderHidden, 0});
    Invoke(&SafeHouseUI::ShowCoins, kFadeSeconds);
    if (subTitleTxt) subTitleTxt->text = "1/" + std::to_string(waiting);
    // The room has to exist before CheckNextPerson, since EnterPerson puts the figure inside it.
    PrepareScene();
    CheckNextPerson();
}

void SafeHouseUI::PrepareScene() {
    Core* core = gv::core;
    if (core && core->sceneManager) core->sceneManager->object().SetActive(false);
    // A room left from an earlier opening goes first, so that there is one at a time.
    if (main3D) Destroy(&main3D->object());
    main3D = nullptr;
    if (core) {
        if (Object* made =
                core->Instant("SafeHouse3D", core->object().parent(), kRoomPosition, Vec3::One(), Vec3::Zero())) {
            main3D = made->GetComponent<SafeHouse3D>();
            if (main3D) main3D->Open();
        }
    }
    if (core && core->cameraMover) {
        Object& rig = *core->cameraMover;
        // Stops any camera move in progress, which would otherwise pull the rig away from the pose
        // set here.
        Tweens::Cancel(rig);
        rig.transform().SetLocalPosition(Core::kStreetCameraPosition);
        rig.transform().SetLocalEulerAngles(Core::kStreetCameraRotation);
    }
    if (LevelRunner* street = LevelRunner::Current()) street->object().SetActive(false);
}

void SafeHouseUI::CheckNextPerson() {
    if (!open_ || finishing_) return;
    // Clears the look held for the person before; otherwise a newcomer with no saved colours could
    // take theirs.
    gv::ResetClothesSafe();
    HideButtons();
    const SaveData& sd = pd::saveData();
    const int waiting = sd.safeHousePeoplePre.Count();
    Log::Info("CHECK NEXT PERSON >" + std::to_string(sendPeople) + "<  >" + std::to_string(waiting) + "<");
    std::string name;
    // Waiting people are not removed as they are dealt with: sendPeople moves along the lists,
    // which stay whole until Close. The loop stops on the person now shown, or reaches `waiting`
    // when nobody is left.
    for (; sendPeople < waiting; ++sendPeople) {
        const SaveString kind = sd.safeHousePeoplePre.Get(sendPeople);
        // Someone the game has no figure for (an edited save) is passed over.
        if (!kind || !IsSurvivorKind(*kind)) {
            Log::Info("SKIP UNKNOWN PERSON " + kind.value_or("(none)"));
            continue;
        }
        // Without a room the person is still offered a job, only with no figure and no name; a
        // figure that fails to load is passed over.
        if (!main3D || main3D->EnterPerson(*kind, sendPeople, name)) break;
    }
    if (sendPeople < waiting) {
        Log::Info("PASSED CHECK " + *sd.safeHousePeoplePre.Get(sendPeople));
        // The title counts from one: sendPeople 2 with five waiting reads "3/5". People passed
        // over keep their number.
        if (subTitleTxt) subTitleTxt->text = std::to_string(sendPeople + 1) + "/" + std::to_string(waiting);
        SetName(name);
        SetJobDetails();
        ShowResidents();
        // Leaves the figure time to walk in before the choice appears.
        Invoke(&SafeHouseUI::ShowButtons, kButtonsAfter);
    } else {
        Log::Info("FINISH SAFE SCREEN");
        FinishScreen();
    }
}

// Draws both jobs once per person and keeps them in job0 and job1, so the job given later is the
// one whose name and salary were on the buttons.
void SafeHouseUI::SetJobDetails() {
    job0 = JobsList::GetRewardJob();
    job1 = JobsList::GetBasicJob();
    if (btn0Txt) Localizer::str(btn0Txt.get(), job0._name);
    if (btn1Txt) Localizer::str(btn1Txt.get(), job1._name);
    if (btn0Txt2) Localizer::str(btn0Txt2.get(), "moneyPerMin", std::to_string(job0._salary));
    if (btn1Txt2) Localizer::str(btn1Txt2.get(), "moneyPerMin", std::to_string(job1._salary));
}

void SafeHouseUI::ShowButtons() {
    if (!open_ || finishing_) return;
    if (btnHolder) {
        Tweens::Cancel(*btnHolder);
        // Starts from the hidden position each time, so the slide up is the same even if an
        // earlier one was cut short.
        btnHolder->transform().SetLocalPosition({0, kHolderHidden, 0});
        Tweens::MoveLocal(*btnHolder, Vec3::Zero(), 0.3f).SetEase(Ease::OutQuad);
    }
    ShowName(true);
    Show(rewardBtn.get(), true);
    Show(basicBtn.get(), true);
    Show(btnHolder.get(), true);
    // The two flags differ: choosing_ says a person still awaits a decision, allowSelect that the
    // basic button takes a press. While the full-house popup is up, only choosing_ is true.
    allowSelect = true;
    choosing_ = true;
    Pulse();
    Ads::LogRewarded("pickJobReward", "Suggested");
}

// Called both when a person leaves and before the next one enters, so it has to work on buttons
// that are already hidden.
void SafeHouseUI::HideButtons() {
    if (btnHolder) {
        Tweens::Cancel(*btnHolder);
        btnHolder->transform().SetLocalPosition({0, kHolderHidden, 0});
    }
    Show(btnHolder.get(), false);
    ShowName(false);
}

void SafeHouseUI::Pulse() { kRewardPulse.Beat(*this, &SafeHouseUI::Pulse, rewardBtn.get()); }

void SafeHouseUI::KillPulse() { kRewardPulse.Kill(*this, &SafeHouseUI::Pulse, rewardBtn.get()); }

void SafeHouseUI::ShowCoins() {
    MoneyUI* money = gv::core && gv::core->mainUI ? gv::core->mainUI->money.get() : nullptr;
    if (!money) return;
    money->object().SetActive(true);
    money->UpdateGold(false);
}

// Copies the person at sendPeople from the waiting lists to the residents' lists. The figure must
// still be in main3D->person, because a look value saved as -1 is taken from what it shows.
void SafeHouseUI::AddPerson(int job) {
    SaveData& sd = pd::saveData();
    const int i = sendPeople;
    const RunningMan* shown = main3D ? main3D->person.get() : nullptr;
    const bool hasHair = shown && !shown->isDog && shown->head;
    // Taken before the kind is added, so it is the newcomer's own index: with 4 residents it is 4,
    // and job, hair and colours all go to place 4.
    const int at = sd.safeHousePeople.Count();
    sd.safeHousePeople.Add(sd.safeHousePeoplePre.Get(i));
    PutAt(sd.jobsTracker, at, job);
    PutAt(sd.safeHousePeopleHair, at,
          Kept(sd.safeHousePeoplePreHair.Get(i, -1), hasHair ? shown->head->randomHair : -1));
    PutAt(sd.safeHousePeopleDress, at, Kept(sd.safeHousePeoplePreDress.Get(i, -1), shown ? shown->randomDress : -1));
    PutAt(sd.safeHousePeoplePants, at, Kept(sd.safeHousePeoplePrePants.Get(i, -1), shown ? shown->randomPants : -1));
    PutAt(sd.safeHousePeopleHat, at, Kept(sd.safeHousePeoplePreHat.Get(i, -1), shown ? shown->randomHat : -1));
    PutAt(sd.safeHousePeopleShirt, at, Kept(sd.safeHousePeoplePreShirt.Get(i, -1), shown ? shown->randomShirt : -1));
    Log::Info("ADD PERSON job " + std::to_string(job) + ", residents " + std::to_string(at + 1));
}

// The common end of every choice; a negative job means the person is turned away and nothing is
// added. AddPerson has to come before ExitPerson, which clears the figure it reads, and before
// sendPeople moves on.
void SafeHouseUI::Leave(bool isHappy, int job) {
    choosing_ = false;
    allowSelect = false;
    KillPulse();
    if (job >= 0) AddPerson(job);
    // After AddPerson, so the count shown includes the person just admitted.
    ShowResidents();
    if (main3D) {
        if (isHappy && main3D->confetti) main3D->confetti->Play();
        main3D->ExitPerson(isHappy);
    }
    sendPeople += 1;
    HideButtons();
    pd::save();
    // CheckNextPerson also ends the intake, so this call is made after the last person too.
    Invoke(&SafeHouseUI::CheckNextPerson, kNextPersonAfter);
}

// Gives the better job once the advert has been watched. It asks for choosing_ but not
// allowSelect, because the popup, which it closes, may be up at that moment; unlike GiveBasic it
// does not compare the residents with the limit.
void SafeHouseUI::GiveReward() {
    if (!open_ || !choosing_) return;  // the person has gone, or the screen has closed
    if (gv::core && gv::core->fullSafe) gv::core->fullSafe->Close();
    Leave(true, job0._position);
}

void SafeHouseUI::GiveBasic() {
    if (!open_ || !choosing_ || !allowSelect) return;
    if (KnownResidents() < gv::GetMaxValue()) {
        Leave(false, job1._position);
        return;
    }
    // No room: the full-house popup decides.
    allowSelect = false;
    KillPulse();
    Show(btnHolder.get(), false);
    // With no popup to decide, the person is turned away, so the intake cannot get stuck.
    // Otherwise choosing_ stays true, and GiveReward, GiveCash or ContinueGive can still answer.
    if (gv::core && gv::core->fullSafe) gv::core->fullSafe->Open();
    else ContinueGive(false);
}

// Gives the basic job without the room check of GiveBasic, and the person leaves happy. It cannot
// ask for allowSelect, which GiveBasic cleared before opening the popup.
void SafeHouseUI::GiveCash() {
    if (!open_ || !choosing_) return;
    Leave(true, job1._position);
}

// Resumes after the full-house popup: true puts the same person's choice back on screen, false
// sends them away without a job.
void SafeHouseUI::ContinueGive(bool gived) {
    if (!open_ || !choosing_) return;
    Show(btnHolder.get(), true);
    if (gived) {
        allowSelect = true;
        return;
    }
    Leave(false, -1);
}

void SafeHouseUI::FinishScreen() {
    if (!open_ || finishing_) return;
    // From here on CheckNextPerson and ShowButtons do nothing, and the fade-in no longer hides the
    // background.
    finishing_ = true;
    choosing_ = false;
    allowSelect = false;
    if (bkgd) {
        // Starts fully transparent, so the scene stays visible during the delay and then darkens.
        bkgd->color = Util::GetColor("242626", 0);
        bkgd->object().SetActive(true);
        Tweens::Cancel(bkgd->object());
        Tweens::Alpha(*bkgd, 1, kFadeSeconds).SetDelay(kFadeOutDelay);
    }
    Invoke(&SafeHouseUI::Close, kCloseAfterLast);
}

void SafeHouseUI::Close() {
    if (!open_) return;  // closed already: the road is counted once
    open_ = false;
    finishing_ = false;
    choosing_ = false;
    allowSelect = false;
    // Drops delayed calls still to come, such as CheckNextPerson or ShowButtons, which belong to
    // the intake now ending.
    CancelInvoke();
    KillPulse();
    if (gv::core && gv::core->fullSafe) gv::core->fullSafe->Close();
    if (bkgd) Tweens::Cancel(bkgd->object());
    object().SetActive(false);
    if (main3D) Destroy(&main3D->object());
    main3D = nullptr;
    gv::ResetClothesSafe();
    SaveData& sd = pd::saveData();
    sd.currentStreet += 1;
    sd.totalStreetCount += 1;
    sd.cityProgress += 1;
    // All six waiting lists are emptied together, since one index reads them all; a leftover
    // colour would go to someone on the next street.
    sd.safeHousePeoplePre = StringList::Empty();
    sd.safeHousePeoplePreHair = IntList::Empty();
    sd.safeHousePeoplePreDress = IntList::Empty();
    sd.safeHousePeoplePreHat = IntList::Empty();
    sd.safeHousePeoplePrePants = IntList::Empty();
    sd.safeHousePeoplePreShirt = IntList::Empty();
    Log::Info("SAFE HOUSE CLOSED: residents " + std::to_string(sd.safeHousePeople.Count()));
    if (gv::core) gv::core->OpenCity(true, false);
    // Comes last, so the saved state has the raised counters, the emptied lists and whatever
    // OpenCity changed.
    pd::save();
}

void SafeHouseUI::ShowResidents() {
    if (residentsTxt)
        Localizer::str(residentsTxt.get(), "intakeResidents",
                       std::to_string(KnownResidents()) + "/" + std::to_string(gv::GetMaxValue()));
}

void SafeHouseUI::SetName(const std::string& name) {
    if (nameTxt) nameTxt->text = name;
}

}  // namespace ravel::game
