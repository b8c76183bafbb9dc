#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace ravel::game {

// A slider in the scene: dragging across the middle of the screen (canvas x
// 293 to 839) moves its object's local z from -0.86 to 0.293.
class DragGeneric : public Component, public IDragHandler {
    RAVEL_COMPONENT(DragGeneric)
public:
    bool lockX = false, lockY = false, lockZ = false;  // Editor. No rule reads them
    float savedPercent = 0;                            // 0 at the left end, 1 at the right

    static constexpr float kLeft = 293, kWidth = 546;  // canvas units
    static constexpr float kNear = -0.86f, kTravel = 1.153f, kFar = 0.293f;

    void OnDrag(const PointerEventData& event) override;
};

}  // namespace ravel::game
