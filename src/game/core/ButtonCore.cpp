/*
 * Forwards pointer events through ControllerLink, passing the button itself along so the receiver
 * can look up components on or around it.
 */
#include "game/core/ButtonCore.h"

#include "game/core/ControllerLink.h"

namespace ravel::game {

void ButtonCore::OnPointerDown(const PointerEventData&) { ControllerLink::ButtonDown(buttonID, this); }

void ButtonCore::OnPointerUp(const PointerEventData&) { ControllerLink::ButtonUp(buttonID, this); }

void ButtonCore::OnPointerClick(const PointerEventData&) { ControllerLink::ButtonClick(buttonID, this); }

}  // namespace ravel::game
