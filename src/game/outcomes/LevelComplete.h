#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Street-complete screen. Stand-in until the screen is built: Open does the
// real screen's bookkeeping (the street counted, the road advanced and its
// destination chosen, the rescued survivor booked for the safe house, the
// chosen reward paid, saved); its one button, "collect", closes it, with an
// interstitial when the advert gate allows one, and goes home. The road bar's
// animation and the moral question are left out.
class LevelComplete : public Component {
    RAVEL_COMPONENT(LevelComplete)
public:
    Ref<Object> collectBtn;
    Ref<Text> successTxt;
    bool didComplete = false;  // the street that ended its road

    static void Reflect(TypeBuilder& t);

    void Open();  // nothing while shown
    void Collect();
    // Asks for an interstitial; home after 0.3 s (FinishClose) when none opened,
    // else when the advert ends (Core.PostInterstitial calls Close again).
    void Close();
    void FinishClose();
};

}  // namespace ravel::game
