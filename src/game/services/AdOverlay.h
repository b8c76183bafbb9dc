#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// What the player sees of the ad network, over every screen: the bottom
// banner while the network shows it, and the full-screen advert with its
// countdown, its close button ("adClose", once the advert may be closed) and
// its body, which counts a tap as a click ("adClick"). It follows the network
// every frame, in real time, also while game time stands still under it.
//
// The advert takes only presses that begin on it once it is on screen: a
// finger that was down on the street when it came up (firing, mostly) counts
// for nothing until a frame has seen it lifted, so neither that press nor a
// tap that follows its lift at once becomes a click.
class AdOverlay : public Component {
    RAVEL_COMPONENT(AdOverlay)
public:
    Ref<Object> banner;
    Ref<Object> fullScreen;
    Ref<Text> countdownTxt;
    Ref<Object> closeBtn;

    static void Reflect(TypeBuilder& t);

    void Update() override;

    // Whether a full-screen advert is up, and whether the player may close it
    // now (the built-in player taps "adClose" then).
    static bool IsAdvertUp();
    static bool CanClose();
    // Whether the press now ending began on the advert after it was up.
    static bool TakesClick();

private:
    int shownSeconds_ = -1;  // the whole seconds the countdown text says; -1 none yet
    bool shownEarned_ = false;
    bool wasUp_ = false;
    // Set once a frame has seen no finger down since the advert came up.
    static inline bool freeOfFingers_ = false;
};

}  // namespace ravel::game
