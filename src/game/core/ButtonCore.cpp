#include "game/core/ButtonCore.h"

#include "game/controller/Core.h"
#include "game/core/gv.h"

namespace ravel::game {

void ButtonCore::OnPointerDown(const PointerEventData&) {
    if (gv::core) gv::core->ButtonDown(buttonID, this);
}

void ButtonCore::OnPointerUp(const PointerEventData&) {
    if (gv::core) gv::core->ButtonUp(buttonID, this);
}

void ButtonCore::OnPointerClick(const PointerEventData&) {
    if (gv::core) gv::core->ButtonClick(buttonID, this);
}

}  // namespace ravel::game
