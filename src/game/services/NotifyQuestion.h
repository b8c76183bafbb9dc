#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Notification permission question and the reminder. Stand-in: only what the shell calls.
class NotifyQuestion : public Component {
    RAVEL_COMPONENT(NotifyQuestion)
public:
    // Filled in by the work on this screen; logs the call meanwhile.
    void StartNotifications() { standin::Say("NotifyQuestion", "StartNotifications"); }
    // Filled in by the work on this screen; log the call meanwhile.
    void Close() { standin::Say("NotifyQuestion", "Close"); }
};

}  // namespace ravel::game
