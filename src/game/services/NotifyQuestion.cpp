/*
 * Replaces all pending reminders with one newly timed notification, so repeated calls don't pile
 * up.
 */
#include "game/services/NotifyQuestion.h"

#include "engine/sdk/Notifications.h"
#include "game/core/gv.h"

namespace ravel::game {

void NotifyQuestion::StartNotifications() {
    Notifications::CancelAll();
    // Registered before scheduling, because the notification refers to the channel by its id and
    // Android needs it to exist.
    Notifications::RegisterChannel(
        {.id = kChannelId, .name = "Ravelwick", .description = "Generic notifications", .importance = 4});
    Notifications::Schedule({.channel = kChannelId,
                             .title = "Cash Box full!",
                             .text = "Come on and get your cash, it's ready! :D",
                             .largeIcon = "icon_0",
                             .fireTime = gv::Now() + std::chrono::minutes(kReminderMinutes)});
}

}  // namespace ravel::game
