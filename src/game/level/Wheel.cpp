/*
 * Turns the wheel each frame, at the full rate while moving and by a shrinking amount after a
 * stop.
 */
#include "game/level/Wheel.h"

#include <algorithm>

namespace ravel::game {

void Wheel::Update() {
    if (!isMoving) moveAmt = std::max(0.0f, moveAmt - kRunDown);
    transform().Rotate(Vec3::Right(), moveAmt, Space::Self);
}

void Wheel::ToggleMoving(bool on) {
    isMoving = on;
    if (on) moveAmt = kMoveAmt;
}

}  // namespace ravel::game
