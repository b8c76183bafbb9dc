/*
 * Runs two self-renewing timers: one pays salaries into the saved cash box, the other counts down
 * faster income. Each run of a loop schedules its own next run, so a loop must be cancelled before
 * it is started again. The two meet in gv::doubleSpeedActive, which the pay loop reads to choose
 * its next period. The screen is only told of the results; pay goes on without it.
 */
#include "game/safehouse/TimerManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/SurvivorKinds.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/safehouse/JobsList.h"
#include "game/safehouse/SafeHouseLiveUI.h"

namespace ravel::game {

namespace {

SafeHouseLiveUI* Screen() { return gv::core ? gv::core->safeHouseLive.get() : nullptr; }

}  // namespace

void TimerManager::Reflect(TypeBuilder& t) {
    t.Method("LoopMoneyGet", &TimerManager::LoopMoneyGet).Method("LoopDoubleSpeed", &TimerManager::LoopDoubleSpeed);
}

// On an unknown index job keeps its former content, so callers must test the result first.
bool TimerManager::FindJob(int position, JobDetail& job) {
    const JobDetail* known = JobsList::Find(position);
    if (!known) return false;
    job = *known;
    return true;
}

bool TimerManager::ResidentJob(const SaveData& sd, int i, JobDetail& job) {
    // Resident i is spread over two lists that share the index, and their lengths may differ, so
    // both are checked.
    if (i < 0 || i >= sd.safeHousePeople.Count() || i >= sd.jobsTracker.Count()) return false;
    const SaveString name = sd.safeHousePeople.Get(i);
    if (!name || !IsSurvivorKind(*name)) return false;
    return FindJob(sd.jobsTracker.Get(i), job);
}

int64_t TimerManager::PeriodPay(const SaveData& sd) {
    int64_t sum = 0;
    JobDetail job;
    for (int i = 0; i < sd.jobsTracker.Count(); ++i)
        if (ResidentJob(sd, i, job)) sum += job._salary;
    // The speed upgrade adds its percentage to each period's pay, rounded down.
    const int64_t bonus = std::max(0, gv::GetSpeedValue());
    // With salaries of 250 and a bonus of 15, raised is 3750 and the pay is 250 + 37 = 287. If the
    // product overflows, the largest 32-bit value stands in and PayIntoBox cuts it to the
    // capacity.
    int64_t raised = 0;
    if (__builtin_mul_overflow(sum, bonus, &raised)) return std::numeric_limits<int32_t>::max();
    return sum + raised / 100;
}

void TimerManager::PayIntoBox(SaveData& sd) {
    // A negative capacity counts as 0, since clamp needs its upper bound no lower than its lower
    // one. A box of 480 with pay of 50 and a capacity of 500 ends at 500; the other 30 is lost.
    const int64_t cap = std::max(0, gv::GetCashValue());
    const int64_t box = std::clamp<int64_t>(int64_t{sd.cashBoxCash} + PeriodPay(sd), 0, cap);
    sd.cashBoxCash = static_cast<int32_t>(box);
}

void TimerManager::Begin() {
    CancelInvoke(&TimerManager::LoopMoneyGet);
    Invoke(&TimerManager::LoopMoneyGet, kPayPeriod);
    if (SafeHouseLiveUI* screen = Screen()) screen->AnimateJobBar(kPayPeriod);
}

void TimerManager::LoopMoneyGet() {
    PayIntoBox(pd::saveData());
    SafeHouseLiveUI* screen = Screen();
    if (screen && screen->object().activeSelf()) screen->PaySalary();
    // The period is chosen anew each time, so a 20-second wait already begun when faster income
    // ends still runs out before the 60-second ones return.
    Invoke(&TimerManager::LoopMoneyGet, gv::doubleSpeedActive ? kFastPayPeriod : kPayPeriod);
}

// The full time is set, not added to what is left. The pay period under way is dropped and a
// 20-second one starts, and the direct call to LoopDoubleSpeed takes 301 to 300 at once.
void TimerManager::StartDoubleTime() {
    secondsDoubleSpeed = kFasterIncomeSeconds;
    gv::doubleSpeedActive = true;
    Log::Info("FASTER INCOME " + std::to_string(kFasterIncomeSeconds - 1));
    CancelInvoke(&TimerManager::LoopDoubleSpeed);
    CancelInvoke(&TimerManager::LoopMoneyGet);
    Invoke(&TimerManager::LoopMoneyGet, kFastPayPeriod);
    LoopDoubleSpeed();
}

void TimerManager::LoopDoubleSpeed() {
    secondsDoubleSpeed = std::max(0, secondsDoubleSpeed - 1);
    // The screen hears of 0 while doubleSpeedActive is still set; UpgradeIdleBtn::RefreshTimer
    // calls EndReward only under that flag.
    if (SafeHouseLiveUI* screen = Screen()) screen->RefreshTimer(secondsDoubleSpeed);
    // At 0 the reward has ended: the countdown stops with it.
    if (secondsDoubleSpeed > 0) Invoke(&TimerManager::LoopDoubleSpeed, 1);
    else gv::doubleSpeedActive = false;
}

}  // namespace ravel::game
