#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace ravel::game {

// One road of the city on the city screen's progress bar: grey ahead, orange
// done, yellow beating to white for the road the player is on. A boss road
// carries a marker over its square while it is ahead or current.
class ProgressSquare : public Component {
    RAVEL_COMPONENT(ProgressSquare)
public:
    enum State { kFuture = 0, kDone = 1, kCurrent = 2 };

    bool isBoss = false;
    Ref<Object> bossBubble;  // the boss marker; empty none
    Ref<Image> squareImg;    // the square's own image, found on it each time the state is set
    int state = -1;          // the last state set; -1 none yet

    static void Reflect(TypeBuilder& t);

    void SetSquareState(int newState);
    // The current road's beat: yellow to white and back without end.
    void PulseActive();
    void KillPulse();
    // Kept for the map's calls; they show nothing.
    void PulseBoss() {}
    void FlashMe() {}
    void CancelFlash() {}
};

}  // namespace ravel::game
