#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The second chance after a failed grab, for kTimer seconds with the
// survivor's head rocking: "retryRewardYes" is a rewarded advert (reward
// "retryGrab") that brings the survivor back; "retryRewardNoThanks", shown
// after kNoThanksDelay, or the timer's end loses the survivor and the cash.
class RetryReward : public Component {
    RAVEL_COMPONENT(RetryReward)
public:
    static constexpr float kTimer = 8;          // seconds the offer stays
    static constexpr float kNoThanksDelay = 2;  // seconds before "no thanks" shows

    Ref<Object> btn;  // "retryRewardYes"
    Ref<Text> titleTxt;
    Ref<Image> bkgd;          // the dimmer
    Ref<Image> fill;          // the countdown ring, 1 down to 0 over kTimer
    Ref<Object> noThanksBtn;  // "retryRewardNoThanks"
    Ref<Text> noThanksTxt;    // the cash to lose
    Ref<Object> headRef;      // where the survivor's head copy stands
    Ref<Object> head;         // the copy of this opening; empty: none (an animal)
    Ref<Object> headHolder;   // rocks the portrait
    Ref<Object> dogRef;       // the portrait of a dog survivor
    Ref<Object> catRef;       // the portrait of a cat survivor

    static void Reflect(TypeBuilder& t);

    void Open();
    // Time out or "no thanks": the street's EndGrabNoReward(false).
    void EndRewardTimer();
    // Reward "retryGrab" paid: the street's EndGrabYesReward.
    void GiveReward();
    void Close();
    void Pulse();  // btn; again after 1.5 s
    void KillPulse();
    void DelayedNoThanks();

    void FixedUpdate() override;  // the crosshair stays hidden while shown

private:
    void ShowPortrait();
};

}  // namespace ravel::game
