#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace ravel::game {

// Passes a vertical drag to the level manager: how far the pointer has come
// down since the drag began, in canvas units.
class DragControl : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    RAVEL_COMPONENT(DragControl)
public:
    float startY = 0;  // canvas units, where the drag began

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
};

}  // namespace ravel::game
