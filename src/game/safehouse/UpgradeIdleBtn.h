#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// One upgrade of the safe house's screen, on its button ("upgradeIdle"): 0 the
// speed bonus, 1 room for one more resident, 2 a bigger cash box, 3 five
// minutes of faster income for a rewarded advert.
class UpgradeIdleBtn : public Component {
    RAVEL_COMPONENT(UpgradeIdleBtn)
public:
    Ref<Object> unavailable;      // shown when the player cannot pay; the press then does nothing
    Ref<Object> rewardBtn;        // not driven
    Ref<Text> valueTxt;           // what the upgrade gives now
    Ref<Text> costTxt;            // "$" and the price
    Ref<Text> rewardValueTxt;     // not driven
    Ref<Text> rewardTimerTxt;     // faster income left, "05:00"
    Ref<Object> rewardVideoIcon;  // the advert's sign while faster income can be had
    int _id = 0;                  // which upgrade, 0 to 3

    static void Reflect(TypeBuilder& t);

    // The price, the value shown and whether the player can pay.
    void SetDetails();
    // The press: a squeeze and an elastic spring back.
    void Tapped();
    // Faster income left (button 3): the timer while it runs, the advert's sign after.
    void RefreshTimer(int secondsLeft);

    // The price of upgrade id now; 0 for faster income.
    static int Price(int id);
    // "MM:SS" of seconds, as the timer shows it.
    static std::string TimerText(int seconds);
};

}  // namespace ravel::game
