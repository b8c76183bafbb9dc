/*
 * Maps the pointer's canvas x to a fraction of the slider's span, and that fraction to the
 * object's local z.
 */
#include "game/effects/DragGeneric.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/CanvasScale.h"

namespace ravel::game {

void DragGeneric::OnDrag(const PointerEventData& event) {
    Log::Info("DRAGGING " + object().name);
    const float x = CanvasScale::ToCanvas(event.position).x;
    savedPercent = std::clamp((x - kLeft) / kWidth, 0.0f, 1.0f);
    Vec3 at = transform().localPosition();
    // Canvas x 566 is (566 - 293) / 546 = 0.5, which puts z at 0.5 * 1.153 - 0.86 = -0.2835.
    at.z = std::clamp(savedPercent * kTravel + kNear, kNear, kFar);
    transform().SetLocalPosition(at);
    Log::Info("PERC IS: " + std::to_string(savedPercent));
    Log::Info("MOVE TO IS: " + std::to_string(at.z));
}

}  // namespace ravel::game
