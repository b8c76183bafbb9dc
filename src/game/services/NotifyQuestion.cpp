/*
 * Clears what is scheduled before adding one reminder, so a repeated call moves the reminder later
 * instead of adding a second.
 */
#include "game/services/NotifyQuestion.h"

#include "engine/sdk/Notifications.h"
#include "game/core/gv.h"
#include "game/localization/Localizer.h"

namespace ravel::game {

void NotifyQuestion::StartNotifications() {
    Notifications::CancelAll();
    Notifications::RegisterChannel(
        {.id = kChannelId, .name = "Ravelwick", .description = "Generic notifications", .importance = 4});
    // The texts are looked up now, so a pending reminder keeps the language it was scheduled in
    // until the next call.
    Notifications::Schedule({.channel = kChannelId,
                             .title = Localizer::GetString("reminderTitle"),
                             .text = Localizer::GetString("reminderText"),
                             .largeIcon = "icon_0",
                             .fireTime = gv::Now() + std::chrono::minutes(kReminderMinutes)});
}

}  // namespace ravel::game
