#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace ravel {

// A channel the app registers for its notifications.
struct NotificationChannel {
    std::string id{};
    std::string name{};
    std::string description{};
    int importance = 0;  // 4: high
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
};

// One local notification, scheduled to fire at fireTime on a registered channel.
struct ScheduledNotification {
    int id = 0;  // given by Schedule
    std::string channel{};
    std::string title{};
    std::string text{};
    std::string largeIcon{};  // empty: none
    std::chrono::system_clock::time_point fireTime{};
};

// Our simulated local notification service. What the app has registered and
// scheduled lasts between launches in notifications.json in the data folder, as
// a phone keeps it: every call reads the file, changes it and writes it whole
// through a temporary file renamed into place, so a killed process leaves the
// old state or the new one. A file it cannot use (damaged, larger than such a
// file ever is, unreadable) is said in one log line and moved aside to a name
// of its own (notifications.json.damaged-<UTC time>, see DamagedFile), and the
// service starts afresh; one that cannot be moved aside is not written over
// this run. A file that cannot be written is said in the log and the game goes on. Each call is also reported to the EventLog ("notifications").
class Notifications {
public:
    // Registers the channel, or replaces the one with the same id.
    static void RegisterChannel(const NotificationChannel& channel);
    // Cancels every notification this app has scheduled.
    static void CancelAll();
    // Schedules one notification (its id is ignored) and returns the id given to it.
    static int Schedule(ScheduledNotification notification);

    static std::vector<NotificationChannel> Channels();
    // Every scheduled notification, in the order scheduled.
    static std::vector<ScheduledNotification> Pending();

    // notifications.json in the data folder.
    static std::string FilePath();
};

}  // namespace ravel
