#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/UIRect.h"

namespace ravel {

// What Image and Text share: something a canvas draws in its object's UIRect
// (added at Awake if the object has none).
class Graphic : public Component {
public:
    Color color = Color::White();  // alpha 0 still draws nothing but still catches the pointer
    // Whether the pointer can hit it. A hit goes to the topmost target under the
    // pointer; graphics that are not targets let the pointer through.
    bool raycastTarget = true;

    UIRect& rect() { return UIRect::Of(object()); }

    void Awake() override { UIRect::Of(object()); }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

}  // namespace ravel
