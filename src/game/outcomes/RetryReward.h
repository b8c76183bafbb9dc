#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The second chance after a failed grab. Stand-in until the screen is built:
// it shows its "retryRewardNoThanks" button with the cash to lose; that button,
// or the end of its kTimer, ends the street without the survivor. The advert
// that brings the survivor back is left out.
class RetryReward : public Component {
    RAVEL_COMPONENT(RetryReward)
public:
    static constexpr float kTimer = 8;  // seconds the offer stays

    Ref<Object> noThanksBtn;
    Ref<Text> noThanksTxt;

    static void Reflect(TypeBuilder& t);

    void Open();
    // Time out or "no thanks": the street's EndGrabNoReward(false).
    void EndRewardTimer();
    void Close();
    // The advert was watched: the survivor comes back. Stand-in: logs the call.
    void GiveReward() { standin::Say("RetryReward", "GiveReward"); }
};

}  // namespace ravel::game
