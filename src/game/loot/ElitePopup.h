#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ravel::game {

// A notice shown once per game, on the city screen the first time it opens
// after the ninth street: elite zombies (a gold diamond over the head) are
// bigger and take more hits. Its OK button ("eliteOk") shows after
// kOkDelay; the city's prompt to play hides meanwhile.
class ElitePopup : public Component {
    RAVEL_COMPONENT(ElitePopup)
public:
    static constexpr float kOkDelay = 1;
    static constexpr int kFromLevel = 9;  // hiddenLevelID from which the notice is due

    Ref<Object> pulser;     // the OK button, "eliteOk"
    Ref<Object> container;  // the card

    static void Reflect(TypeBuilder& t);

    // Opens the notice when it is due (never seen, hiddenLevelID from kFromLevel)
    // and marks it seen; true when it opened.
    bool OpenIfDue();
    void Open();
    void ShowOk();
    void Pulse();
    void KillPulse();
    void Close();

    bool IsOpen() const { return object().activeSelf(); }
};

}  // namespace ravel::game
