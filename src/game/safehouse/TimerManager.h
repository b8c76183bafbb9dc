#pragma once
#include "engine/core/Component.h"
#include "game/safehouse/JobDetail.h"

namespace ravel::game {

struct SaveData;

// The safe house's money loop and the countdown of faster income. It lives for
// the whole run and pays on every screen, in game time: a pay period every 60
// seconds (20 while faster income runs). Nothing of it is saved, so nothing
// accrues while the game is closed and a restart ends faster income.
class TimerManager : public Component {
    RAVEL_COMPONENT(TimerManager)
public:
    static constexpr float kPayPeriod = 60;
    static constexpr float kFastPayPeriod = 20;
    // One more than the five minutes shown, as the first tick counts down at once.
    static constexpr int kFasterIncomeSeconds = 301;

    int secondsDoubleSpeed = 0;  // seconds of faster income left

    static void Reflect(TypeBuilder& t);

    // At start-up: the first pay period begins.
    void Begin();
    // One pay period: every resident's salary into the cash box, the screen's
    // popups if it is open, and the next period scheduled.
    void LoopMoneyGet();
    // Five minutes of pay every 20 seconds, starting now.
    void StartDoubleTime();
    // One second of faster income gone; the screen's timer shows what is left.
    void LoopDoubleSpeed();

    // The job of the saved job index; false for an index the table does not know.
    static bool FindJob(int position, JobDetail& job);
    // The job of resident i, when the resident is one the house can show and
    // pay: a known survivor model with a known job.
    static bool ResidentJob(const SaveData& sd, int i, JobDetail& job);
    // What one pay period brings: every known resident's salary, raised by the
    // speed upgrade's percentage, in 64 bits.
    static int64_t PeriodPay(const SaveData& sd);
    // Adds one pay period to the cash box, which never holds more than its capacity.
    static void PayIntoBox(SaveData& sd);
};

}  // namespace ravel::game
