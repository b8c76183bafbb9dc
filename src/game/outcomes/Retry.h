#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The failure screen after the survivor was caught or the vehicle wrecked:
// "retry" builds the same street again for free; "skip" is a rewarded advert
// (reward "skip") whose payment counts the street as won without its cash.
class Retry : public Component {
    RAVEL_COMPONENT(Retry)
public:
    Ref<Object> btn;      // "retry"
    Ref<Object> skipBtn;  // "skip"
    Ref<Text> titleTxt;
    Ref<Image> bkgd;  // the dimmer

    static void Reflect(TypeBuilder& t);

    void Open();
    void Close();
    // Reward "skip" paid: the zombies go, the vehicle drives on and the street
    // ends as won without its cash (the street's EndGrabNoReward(true)).
    void Skipped();
    void Pulse();  // skipBtn; again after 1.5 s
    void KillPulse();

    // The crosshair and the HUD money hidden; the second chance shares it.
    static void HideCrosshairAndMoney();

    void FixedUpdate() override;  // the crosshair stays hidden while shown
};

}  // namespace ravel::game
