#include "engine/sdk/Notifications.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SystemError.h"
#include "engine/sdk/DamagedFile.h"
#include "engine/sdk/EventLog.h"
#include "engine/text/IsoTime.h"
#include "engine/text/JsonReader.h"
#include "engine/text/JsonWriter.h"

namespace ravel {

namespace {

// Everything the service keeps, as the file holds it.
struct State {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> pending;
    int nextId = 1;  // 1 .. INT_MAX; the first id not in pending from here on is the next one given
    // What is at the path could not be used or moved aside: it is not written over this run.
    bool keepFile = false;
};

// A notification file is a channel and a reminder or two: a larger one is damaged.
constexpr size_t kMaxFileBytes = 1 << 20;

// The fields of a record as the file names them, listed once for writing and reading.
template <class T>
struct Fields {
    // Pairs a name in the file with a pointer to the member that holds it, grouped by type because
    // each type has its own JSON call.
    std::vector<std::pair<const char*, std::string T::*>> strings;
    std::vector<std::pair<const char*, int T::*>> ints;
    std::vector<std::pair<const char*, bool T::*>> bools;
};

// A member added to the channel type is kept in the file only if it is listed here too.
const Fields<NotificationChannel> kChannelFields{
    {{"id", &NotificationChannel::id},
     {"name", &NotificationChannel::name},
     {"description", &NotificationChannel::description}},
    {{"importance", &NotificationChannel::importance},
     {"lockScreenVisibility", &NotificationChannel::lockScreenVisibility}},
    {{"canBypassDnd", &NotificationChannel::canBypassDnd},
     {"canShowBadge", &NotificationChannel::canShowBadge},
     {"enableLights", &NotificationChannel::enableLights},
     {"enableVibration", &NotificationChannel::enableVibration}},
};

// The fire time is written apart, as a time.
const Fields<ScheduledNotification> kNotificationFields{
    {{"channel", &ScheduledNotification::channel},
     {"title", &ScheduledNotification::title},
     {"text", &ScheduledNotification::text},
     {"largeIcon", &ScheduledNotification::largeIcon}},
    {{"id", &ScheduledNotification::id}},
    {},
};

template <class T>
void WriteFields(JsonWriter& json, const T& record, const Fields<T>& fields) {
    for (const auto& [name, field] : fields.strings) json.Key(name).String(record.*field);
    for (const auto& [name, field] : fields.ints) json.Key(name).Number(record.*field);
    for (const auto& [name, field] : fields.bools) json.Key(name).Bool(record.*field);
}

template <class T>
T ReadFields(const JsonValue& v, const Fields<T>& fields) {
    T record;
    for (const auto& [name, field] : fields.strings) record.*field = v.StringOr(name);
    for (const auto& [name, field] : fields.ints) record.*field = v.IntOr(name);
    for (const auto& [name, field] : fields.bools) record.*field = v.BoolOr(name);
    return record;
}

std::string Write(const State& state) {
    JsonWriter json(JsonWriter::Layout::Indented);
    json.BeginObject().Key("nextId").Number(state.nextId).Key("channels").BeginArray();
    for (const NotificationChannel& c : state.channels) {
        json.BeginObject();
        WriteFields(json, c, kChannelFields);
        json.EndObject();
    }
    json.EndArray().Key("pending").BeginArray();
    for (const ScheduledNotification& n : state.pending) {
        json.BeginObject();
        WriteFields(json, n, kNotificationFields);
        // Completes the object that WriteFields began, since a time point fits none of the three
        // table types.
        json.Key("fireTime").String(IsoTime::Format(n.fireTime)).EndObject();
    }
    json.EndArray().EndObject();
    return json.Take() + "\n";
}

// The state the text holds; false, with what is wrong in *error, for a damaged file.
bool Read(std::string_view text, State& state, std::string* error) {
    const std::optional<JsonValue> doc = JsonReader::Parse(text, error);
    if (!doc) return false;
    const JsonValue* channels = doc->Find("channels");
    const JsonValue* pending = doc->Find("pending");
    if (!channels || channels->type != JsonValue::Type::Array || !pending || pending->type != JsonValue::Type::Array) {
        *error = "no channels or pending list";
        return false;
    }
    state.nextId = std::max(doc->IntOr("nextId", 1), 1);
    for (const JsonValue& c : channels->items) state.channels.push_back(ReadFields(c, kChannelFields));
    for (const JsonValue& n : pending->items) {
        const auto fire = IsoTime::Parse(n.StringOr("fireTime"));
        if (!fire) {
            *error = "a notification without a fire time";
            return false;
        }
        ScheduledNotification notification = ReadFields(n, kNotificationFields);
        notification.fireTime = *fire;
        if (notification.id >= state.nextId && notification.id < std::numeric_limits<int>::max())
            state.nextId = notification.id + 1;
        state.pending.push_back(std::move(notification));
    }
    return true;
}

// Paths already said to be kept as they are, so a file that stays unusable is said once a run.
std::set<std::string>& Kept() {
    static std::set<std::string> paths;
    return paths;
}

// The state in the file. One that cannot be used (damaged, too large,
// unreadable) is said in one log line and moved aside to a name of its own,
// and the service starts with none; when it cannot be moved it stays, and
// nothing is written over it.
State Load() {
    const std::string path = Notifications::FilePath();
    std::vector<uint8_t> bytes;
    std::string error;
    State state;
    std::string fault;
    switch (DataFolder::ReadFile(path, kMaxFileBytes, bytes, &error)) {
        case DataFolder::ReadResult::Missing:
            return state;
        case DataFolder::ReadResult::Failed:
            fault = "cannot read " + path + " (" + error + ")";
            break;
        case DataFolder::ReadResult::Ok:
            if (Read({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, state, &error)) return state;
            fault = path + " is damaged (" + error + ")";
            break;
    }
    state = State{};
    std::string why;
    if (const std::optional<std::string> aside = DamagedFile::MoveAside(path, &why)) {
        Log::Warning("notifications: " + fault + "; it is kept as " + *aside +
                     ", and they start with no channels and none scheduled");
        return state;
    }
    state.keepFile = true;
    if (Kept().insert(path).second)
        Log::Warning("notifications: " + fault + ", and it cannot be moved aside (" + why +
                     "): they start with none, and nothing is written over it this run");
    return state;
}

void Store(const State& state) {
    const std::string path = Notifications::FilePath();
    const std::string text = Write(state);
    std::string error;
    if (!DataFolder::Ensure(&error)) {
        Log::Warning("notifications: cannot keep them: " + error);
        return;
    }
    if (!DataFolder::WriteFileReplacing(path, std::vector<uint8_t>(text.begin(), text.end()), &error))
        Log::Warning("notifications: cannot write " + path + ": " + error);
}

// Writes the state, unless the file at the path is to be kept as it is.
void Keep(const State& state) {
    if (!state.keepFile) Store(state);
}

}  // namespace

std::string Notifications::FilePath() { return DataFolder::FilePath("notifications.json"); }

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    State state = Load();
    std::erase_if(state.channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    state.channels.push_back(channel);
    Keep(state);
    EventLog::Append("notifications", {"notifications", "registerChannel", std::nullopt, {{"id", channel.id}}});
}

void Notifications::CancelAll() {
    State state = Load();
    state.pending.clear();
    Keep(state);
    EventLog::Append("notifications", {"notifications", "cancelAll", std::nullopt, {}});
}

int Notifications::Schedule(ScheduledNotification notification) {
    State state = Load();
    // The next id no pending reminder has, counting on from 1 after the last int.
    std::set<int> taken;
    for (const ScheduledNotification& n : state.pending) taken.insert(n.id);
    auto after = [](int n) { return n == std::numeric_limits<int>::max() ? 1 : n + 1; };
    int id = state.nextId;
    while (taken.contains(id)) id = after(id);
    state.nextId = after(id);
    notification.id = id;
    EventLog::Append("notifications", {"notifications",
                                       "schedule",
                                       std::nullopt,
                                       {{"id", std::to_string(id)},
                                        {"channel", notification.channel},
                                        {"title", notification.title},
                                        {"fireTime", IsoTime::Format(notification.fireTime)}}});
    state.pending.push_back(std::move(notification));
    Keep(state);
    return id;
}

std::vector<NotificationChannel> Notifications::Channels() { return Load().channels; }

// Gives the list as stored, in the order scheduled, without comparing fire times with the clock.
std::vector<ScheduledNotification> Notifications::Pending() { return Load().pending; }

}  // namespace ravel
