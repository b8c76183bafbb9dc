#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ravel {

// Our simulated social service: initialisation, the app-activation event and
// app events with parameters, all reported to the EventLog under kind "social".
// Its callbacks run on the game thread (here: at once, inside the call).
class SocialSdk {
public:
    static bool IsInitialized();
    // Initialises the service, then calls onInitialized (if given).
    static void Init(const std::function<void()>& onInitialized = {});
    // {"kind":"social","name":"activateApp"}; nothing before Init.
    static void ActivateApp();
    static void LogAppEvent(const std::string& name, std::optional<double> value = std::nullopt,
                            std::vector<std::pair<std::string, std::string>> params = {});

    static void Reset();  // a fresh launch: not initialised
};

}  // namespace ravel
