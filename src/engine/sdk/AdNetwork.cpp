/*
 * Simulates an advert network in process: loading and showing are countdowns, and whether an
 * advert arrives or fails to display is drawn at random from the settings. Everything lives in one
 * State, which the calls change at once, while the game's callbacks are queued and run by a later
 * Update. Update must therefore be called regularly with real seconds, as game time is paused
 * while an advert is up. Initialize has to complete before any unit starts loading.
 */
#include "engine/sdk/AdNetwork.h"

#include <map>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/sdk/EventLog.h"

namespace ravel {

namespace {

// A unit is ready, loading (loadIn at 0 or more) or idle; StartLoad keeps the first two from
// overlapping.
struct Unit {
    AdNetwork::Format format = AdNetwork::Format::None;
    AdNetwork::Handlers handlers;
    bool ready = false;
    float loadIn = -1;  // seconds until the next load attempt ends; -1 none under way
};

// Assigning a fresh State is all that Reset needs to forget everything. The generator has a fixed
// seed, so the same calls give the same draws in each run and again after a Reset.
struct State {
    AdSettings settings;
    bool closesByItself = false;
    bool initialized = false;
    bool initializing = false;
    std::function<void()> onInitialized;
    std::string bannerUnit;  // empty: no banner created
    bool bannerShown = false;
    std::map<std::string, Unit> units;
    AdNetwork::Showing showing;
    float overtime = 0;  // real seconds since the countdown ended
    std::vector<std::function<void()>> pending;
    std::mt19937 random{1};
};

// Built on first use, so it is ready even for a call made during static initialisation.
State& S() {
    static State s;
    return s;
}

const char* FormatName(AdNetwork::Format f) {
    switch (f) {
        case AdNetwork::Format::Interstitial:
            return "interstitial";
        case AdNetwork::Format::Rewarded:
            return "rewarded";
        default:
            return "banner";
    }
}

void Report(const std::string& name, std::vector<std::pair<std::string, std::string>> params = {}) {
    EventLog::Append({"ads", name, std::nullopt, std::move(params)});
}

// The number lies in [0, 1), so a chance of 0 never succeeds and a chance of 1 does each time.
bool Draw(double chance) { return std::uniform_real_distribution<double>(0, 1)(S().random) < chance; }

// Queues a unit's callback for a later Update, with its event line then.
void Later(const std::string& unit, const char* event,
           std::function<void(const std::string&)> AdNetwork::Handlers::*which) {
    // Captures the unit's name rather than a pointer to it: the lookup happens when the callback
    // runs, so handlers replaced in the meantime are the ones called, and a unit dropped by Reset
    // is skipped.
    S().pending.push_back([unit, event, which] {
        auto it = S().units.find(unit);
        if (it == S().units.end()) return;
        Report(event, {{"format", FormatName(it->second.format)}, {"unit", unit}});
        if (const auto& f = it->second.handlers.*which) f(unit);
    });
}

void StartLoad(Unit& u) {
    // Before initialisation this does nothing; the queued part of Initialize starts the units
    // registered by then.
    if (!S().initialized || u.ready || u.loadIn >= 0) return;
    u.loadIn = AdNetwork::kLoadSeconds;
}

// Registering a unit again replaces its handlers but leaves a finished or running load as it was.
void SetHandlers(AdNetwork::Format format, const std::string& unit, AdNetwork::Handlers handlers) {
    Unit& u = S().units[unit];
    u.format = format;
    u.handlers = std::move(handlers);
    Report("setHandlers", {{"format", FormatName(format)}, {"unit", unit}});
    StartLoad(u);
}

void Show(AdNetwork::Format format, const std::string& unit) {
    State& s = S();
    auto it = s.units.find(unit);
    // Only one advert can be up at a time, and the unit must have been registered for the same
    // format. A refused call is still logged, with ready false.
    const bool ready = it != s.units.end() && it->second.format == format && it->second.ready &&
                       s.showing.format == AdNetwork::Format::None;
    Report(format == AdNetwork::Format::Rewarded ? "showRewarded" : "showInterstitial",
           {{"unit", unit}, {"ready", ready ? "true" : "false"}});
    if (!ready) return;
    Unit& u = it->second;
    // The advert is used up even if displaying it fails, and the next load begins right away.
    u.ready = false;
    u.loadIn = AdNetwork::kLoadSeconds;  // the next advert
    if (Draw(s.settings.fail)) {
        Later(unit, "onDisplayFailed", &AdNetwork::Handlers::displayFailed);
        return;
    }
    s.showing = {format, unit, static_cast<float>(s.settings.seconds), false, false};
    s.overtime = 0;
    // Stops the game's time, not the advert's: Update counts down in real seconds, and Close lifts
    // the pause.
    Time::paused = true;
    Later(unit, "onDisplayed", &AdNetwork::Handlers::displayed);
}

}  // namespace

void AdNetwork::Configure(const AdSettings& settings) {
    S().settings = settings;
    Report("configure", {{"fill", std::to_string(settings.fill)},
                         {"fail", std::to_string(settings.fail)},
                         {"seconds", std::to_string(settings.seconds)}});
}

const AdSettings& AdNetwork::settings() { return S().settings; }

void AdNetwork::SetClosesByItself(bool closes) { S().closesByItself = closes; }

// Logs just whether a key was given, not the key.
void AdNetwork::SetSdkKey(const std::string& key) { Report("setSdkKey", {{"given", key.empty() ? "false" : "true"}}); }

void AdNetwork::Initialize(std::function<void()> onInitialized) {
    State& s = S();
    Report("initialize");
    // Later calls are logged, but only the callback of the first is kept.
    if (s.initialized || s.initializing) return;
    s.initializing = true;
    s.onInitialized = std::move(onInitialized);
    s.pending.push_back([] {
        State& st = S();
        st.initializing = false;
        st.initialized = true;
        Report("onInitialized");
        for (auto& [name, u] : st.units) StartLoad(u);
        // Moved out before the call, so the state no longer relies on it while the game's code
        // runs.
        if (auto f = std::move(st.onInitialized)) f();
    });
}

bool AdNetwork::IsInitialized() { return S().initialized; }

void AdNetwork::SetHasUserConsent(bool consent) {
    Report("setHasUserConsent", {{"consent", consent ? "true" : "false"}});
}

void AdNetwork::CreateBanner(const std::string& unit, const std::string& backgroundHex, float alpha) {
    S().bannerUnit = unit;
    Report("createBanner", {{"unit", unit}, {"background", backgroundHex}, {"alpha", std::to_string(alpha)}});
}

void AdNetwork::ShowBanner(const std::string& unit) {
    State& s = S();
    // Only the unit last passed to CreateBanner can be shown; a request for another is logged with
    // created false.
    const bool shows = !s.bannerUnit.empty() && unit == s.bannerUnit;
    // The game asks every second; only a change is worth a line.
    if (shows && s.bannerShown) return;
    Report("showBanner", {{"unit", unit}, {"created", shows ? "true" : "false"}});
    if (shows) s.bannerShown = true;
}

void AdNetwork::HideBanner(const std::string& unit) {
    State& s = S();
    Report("hideBanner", {{"unit", unit}});
    if (unit == s.bannerUnit) s.bannerShown = false;
}

bool AdNetwork::IsBannerShown() { return S().bannerShown; }

void AdNetwork::SetInterstitialHandlers(const std::string& unit, Handlers handlers) {
    SetHandlers(Format::Interstitial, unit, std::move(handlers));
}

void AdNetwork::SetRewardedHandlers(const std::string& unit, Handlers handlers) {
    SetHandlers(Format::Rewarded, unit, std::move(handlers));
}

void AdNetwork::Load(const std::string& unit) {
    auto it = S().units.find(unit);
    Report("load", {{"unit", unit}});
    if (it == S().units.end() || it->second.ready) return;
    // Clears a running wait, so asking for a load also cuts short the longer pause after a failed
    // one and starts again from kLoadSeconds.
    it->second.loadIn = -1;
    StartLoad(it->second);
}

bool AdNetwork::IsReady(const std::string& unit) {
    auto it = S().units.find(unit);
    return it != S().units.end() && it->second.ready;
}

void AdNetwork::ShowInterstitial(const std::string& unit) { Show(Format::Interstitial, unit); }

void AdNetwork::ShowRewarded(const std::string& unit) { Show(Format::Rewarded, unit); }

const AdNetwork::Showing& AdNetwork::showing() { return S().showing; }

void AdNetwork::Click() {
    State& s = S();
    if (s.showing.format == Format::None) return;
    Report("click", {{"unit", s.showing.unit}});
    Later(s.showing.unit, "onClicked", &Handlers::clicked);
}

void AdNetwork::Close() {
    State& s = S();
    // Ignored until the countdown has ended, so a rewarded advert that can be closed has already
    // been earned.
    if (s.showing.format == Format::None || !s.showing.closable) return;
    Report("close", {{"unit", s.showing.unit}, {"earned", s.showing.earned ? "true" : "false"}});
    // Copied first, because clearing showing wipes the name that the callback still needs.
    const std::string unit = s.showing.unit;
    s.showing = {};
    Time::paused = false;
    Later(unit, "onHidden", &Handlers::hidden);
}

// Advances the advert on show, then the loads, and last runs the callbacks queued before this
// call.
void AdNetwork::Update(float realSeconds) {
    State& s = S();
    // Taking the queue out first means that whatever is queued from here on waits for the next
    // Update, and a callback can queue more without disturbing the loop that runs it.
    std::vector<std::function<void()>> due = std::move(s.pending);
    s.pending.clear();
    if (Showing& on = s.showing; on.format != Format::None) {
        if (!on.closable) {
            on.secondsLeft -= realSeconds;
            if (on.secondsLeft <= 0) {
                on.secondsLeft = 0;
                on.closable = true;
                if (on.format == Format::Rewarded) {
                    on.earned = true;
                    // Queued no later than onHidden can be, so the reward reaches the game before
                    // the news that the advert has closed.
                    Later(on.unit, "onRewardReceived", &Handlers::rewardReceived);
                }
            }
        } else if (s.closesByItself && (s.overtime += realSeconds) >= kLingerSeconds) {
            Close();
        }
    }
    for (auto& [name, u] : s.units) {
        // Skips idle units and those still waiting; with 0.5 seconds left and a step of 0.6 the
        // attempt ends now.
        if (u.loadIn < 0 || (u.loadIn -= realSeconds) > 0) continue;
        u.loadIn = -1;
        if (Draw(s.settings.fill)) {
            u.ready = true;
            Later(name, "onLoaded", &Handlers::loaded);
        } else {
            // After a miss the next attempt needs no call from the game: it ends after the retry
            // pause plus a normal load.
            u.loadIn = kRetrySeconds + kLoadSeconds;
            Later(name, "onLoadFailed", &Handlers::loadFailed);
        }
    }
    // Runs after the loop over the units, so a callback may register new ones.
    for (auto& f : due) f();
}

void AdNetwork::Reset() {
    S() = State{};
    // Clears the pause too, in case an advert was still up.
    Time::paused = false;
}

}  // namespace ravel
