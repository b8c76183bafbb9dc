/*
 * Turns pointer drags into calls on the level manager, which is looked up through gv::core at each
 * event, so drags without one are dropped.
 */
#include "game/effects/DragControl.h"

#include "engine/ui/CanvasScale.h"
#include "game/controller/Core.h"
#include "game/controller/LevelManager.h"
#include "game/core/gv.h"

namespace ravel::game {

namespace {
LevelManager* Manager() { return gv::core ? gv::core->levelManager.get() : nullptr; }
}  // namespace

void DragControl::OnBeginDrag(const PointerEventData& event) {
    startY = CanvasScale::ToCanvas(event.position).y;
    if (LevelManager* m = Manager()) m->OnBeginDrag();
}

void DragControl::OnDrag(const PointerEventData& event) {
    // Start minus current: from y 500 down to 420 sends 80, above the start a negative.
    if (LevelManager* m = Manager()) m->OnDrag(startY - CanvasScale::ToCanvas(event.position).y);
}

void DragControl::OnEndDrag(const PointerEventData& /*event*/) {
    if (LevelManager* m = Manager()) m->OnEndDrag();
}

}  // namespace ravel::game
