#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Home hub between streets. Stand-in until the hub is built: Open clears the
// cached street definition and offers one button, "homeChoice0", the free
// survivor of the real hub's turn, which starts the next street with that
// survivor, and shows the rating prompt over it once, after street 3. The paid
// survivor, the road's stops, the boss and the survey are left out.
class Home : public Component {
    RAVEL_COMPONENT(Home)
public:
    int savedMoneyAmount = 0;  // cash of the survivor chosen before the street
    Ref<Object> choice0Btn;    // "homeChoice0"

    // The free survivors, in turn (rescueLoc of the record), and their cash.
    static constexpr const char* kChoices[] = {"RunningMan", "RunningWoman"};
    static constexpr int kChoiceReward = 100;

    static void Reflect(TypeBuilder& t);

    void Open();
    void Close();
    // The free survivor: the next street after 0.4 s (DelayedStart). The
    // button hides, so a second press starts nothing.
    void SelectLeft();
    void DelayedStart();  // Core.BeginNextLevel
    // Filled in by the work on this screen; log the call meanwhile.
    void ContinueBoss() { standin::Say("Home", "ContinueBoss"); }
    void SelectRight() { standin::Say("Home", "SelectRight"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void GiveReward() { standin::Say("Home", "GiveReward"); }
    void ProgressAfterRate() { standin::Say("Home", "ProgressAfterRate"); }
};

}  // namespace ravel::game
