#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace ravel::game {

// Every button of every screen: it carries a type string and reports pointer
// down, pointer up and click to the game controller, which decides what the
// press does. Screens never handle their own buttons.
class ButtonCore : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    RAVEL_COMPONENT(ButtonCore)
public:
    std::string buttonID;     // the type string sent to the controller
    bool fireOnUp = true;     // carried; the dispatch does not read it
    bool fireOnDown = false;  // carried; the dispatch does not read it

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace ravel::game
