/*
 * Fills the safe house's room from the saved residents and sets them wandering. BuildCharacters
 * loads a figure for each resident whose job and kind are known, dresses it from the saved look
 * and hands over to SetRandomLocation, which scatters the figures and starts their walks. It
 * appends to runners without clearing the list, so it is to run once per room; FireSalary later
 * goes through the same list.
 */
#include "game/safehouse/SafeHouseLive.h"

#include "engine/core/Random.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/TimerManager.h"

namespace ravel::game {

void SafeHouseLive::Reflect(TypeBuilder& t) {
    t.References("runners", &SafeHouseLive::runners)
        .Reference("runnerRef", &SafeHouseLive::runnerRef)
        .References("locations", &SafeHouseLive::locations)
        .Reference("locationContainer", &SafeHouseLive::locationContainer);
}

void SafeHouseLive::BuildCharacters() {
    const SaveData& sd = pd::saveData();
    Object* holder = runnerRef ? runnerRef->object().parent() : &object();
    for (int i = 0; i < sd.safeHousePeople.Count() && static_cast<int>(runners.size()) < kMaxShown; ++i) {
        JobDetail job;
        if (!TimerManager::ResidentJob(sd, i, job)) continue;  // a resident the game does not know
        const std::string kind = *sd.safeHousePeople.Get(i);
        RunningMan* man = RunningMan::Load(kind, holder);
        if (!man) continue;
        // Without this, a saved colour of -1 could fall back on what the previous resident left
        // held in gv.
        gv::ResetClothesSafe();
        man->jobDetail = job;
        man->SetCharacterDetail(man->defaultHead, man->defaultHair, i, true);
        man->Stand();
        if (!man->isDog && man->head) man->head->SetHead(1);
        runners.push_back(man);
        if (runnerRef) {
            // Read before MirrorRef runs: the three kinds named below take the placeholder's own x
            // scale, the dog 2.5 and other kinds 4.
            const Vec3 keep = runnerRef->transform().localScale();
            Util::MirrorRef(man->object(), runnerRef->object());
            float scale = 4;
            if (kind == "RunningKid" || kind == "RunningGirl" || kind == "RunningKidDog") scale = keep.x;
            if (kind == "RunningDog") scale = 2.5f;
            man->transform().SetLocalScale(Util::vect(scale));
        }
        man->object().SetActive(true);
    }
    SetRandomLocation();
}

void SafeHouseLive::SetRandomLocation() {
    for (const Ref<RunningMan>& man : runners) {
        if (!man) continue;
        man->transform().SetLocalPosition({Random::Range(-24.25f, -16.6f), 5, Random::Range(-9.22f, -2.72f)});
        man->transform().SetLocalEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
        // The random start of up to 2 s keeps the residents from setting off in step.
        man->Invoke(&RunningMan::WalkRandom, Random::Range(0.0f, 2.0f));
    }
}

void SafeHouseLive::FireSalary() {
    for (const Ref<RunningMan>& man : runners)
        if (man) man->FireSalary();
}

void SafeHouseLive::MakeLocations() {
    locations.clear();
    if (!locationContainer) return;
    for (Object* child : locationContainer->children()) locations.push_back(child);
}

}  // namespace ravel::game
