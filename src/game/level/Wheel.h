#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// A wheel of a vehicle model: turns about its local x axis every frame by
// moveAmt degrees. Once stopped it runs down by itself, 0.075 degrees less each
// frame (per frame, not per second), so from 10 it stands still on the 134th.
class Wheel : public Component {
    RAVEL_COMPONENT(Wheel)
public:
    static constexpr float kMoveAmt = 10;      // degrees per frame while driving
    static constexpr float kRunDown = 0.075f;  // degrees per frame lost once stopped

    bool isMoving = true;
    float moveAmt = kMoveAmt;  // degrees turned per frame

    void Update() override;
    // Driving again sets the full turn at once.
    void ToggleMoving(bool on);
};

}  // namespace ravel::game
