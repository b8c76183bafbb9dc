#pragma once
#include <functional>
#include <string>

#include "engine/sdk/AdSettings.h"

namespace ravel {

// Our simulated ad network: a bottom banner, and interstitial and rewarded
// adverts that load by themselves, show full screen with a countdown and report
// back. Every call and every callback is an event line of kind "ads" in the
// EventLog. Callbacks run on the game thread in a later frame's Update phase,
// never inside the call that caused them.
//
// A unit loads as soon as it has handlers (and the network is initialised):
// each attempt takes kLoadSeconds and gets an advert with the fill rate; a
// failed one retries by itself kRetrySeconds later, or at once on Load. A shown
// advert is used up and the next one loads.
//
// While a full-screen advert shows, game time stands still (Time::paused) and
// its countdown runs in real time. Either kind can be closed only once its
// countdown ends: a rewarded advert earns its reward then, so it is never
// closed unearned. With closesByItself (runs without a player) an advert
// closes kLingerSeconds after its countdown.
class AdNetwork {
public:
    enum class Format { None, Interstitial, Rewarded };

    // Every argument is the unit's identifier.
    struct Handlers {
        std::function<void(const std::string&)> loaded, loadFailed, displayed, displayFailed, clicked, hidden,
            rewardReceived;  // rewarded units only
    };

    // The full-screen advert on screen (format None when there is none).
    struct Showing {
        Format format = Format::None;
        std::string unit;
        float secondsLeft = 0;  // of the countdown; 0 once it has ended
        bool closable = false;
        bool earned = false;  // rewarded: the countdown ended
    };

    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kRetrySeconds = 3;
    static constexpr float kLingerSeconds = 1;

    static void Configure(const AdSettings& settings);
    static const AdSettings& settings();
    static void SetClosesByItself(bool closes);

    // The key identifies the game to the network; it is never written out.
    static void SetSdkKey(const std::string& key);
    static void Initialize(std::function<void()> onInitialized);
    static bool IsInitialized();
    static void SetHasUserConsent(bool consent);

    static void CreateBanner(const std::string& unit, const std::string& backgroundHex, float alpha);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static bool IsBannerShown();

    static void SetInterstitialHandlers(const std::string& unit, Handlers handlers);
    static void SetRewardedHandlers(const std::string& unit, Handlers handlers);
    // Asks a unit that is neither ready nor loading to try again now.
    static void Load(const std::string& unit);
    static bool IsReady(const std::string& unit);
    // Shows the unit's advert if it is ready (else only the event line).
    static void ShowInterstitial(const std::string& unit);
    static void ShowRewarded(const std::string& unit);

    static const Showing& showing();
    // The player's taps on the advert on screen.
    static void Click();
    static void Close();  // ignored until the advert is closable

    // Once a frame, with the frame's real seconds: countdowns, loads, then the
    // callbacks that were asked for before this call.
    static void Update(float realSeconds);

    static void Reset();  // a fresh launch: nothing initialised, default settings
};

}  // namespace ravel
