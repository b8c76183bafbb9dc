#pragma once
#include "game/effects/TemplateScreen.h"

namespace ravel::game {

// The question that asks the player to allow the cash-box reminder (shown and
// hidden with its pulse, as every such screen), and the reminder itself:
// StartNotifications runs at every launch (and on "notifyYes"), so one reminder
// is pending, due 18 hours after the latest launch.
class NotifyQuestion : public TemplateScreen {
    RAVEL_COMPONENT_DERIVED(NotifyQuestion, TemplateScreen)
public:
    static constexpr const char* kChannelId = "ravelwickChannel";
    static constexpr int kReminderMinutes = 1080;  // 18 hours after scheduling

    // Cancels every scheduled reminder, registers the channel and schedules the
    // cash-box reminder 18 hours from now, in the active language.
    void StartNotifications();
};

}  // namespace ravel::game
