#pragma once
#include "engine/math/Vec2.h"

namespace ravel {

class Object;

// What a pointer handler is told. Positions are screen pixels from the
// bottom-left corner. The object pointers are valid during the call and null
// when there is none (or it has been destroyed).
struct PointerEventData {
    Vec2 position;       // the pointer now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // movement since the previous event of this press

    Object* hitObject = nullptr;       // the topmost raycast target under the pointer now
    Object* pressHitObject = nullptr;  // the topmost raycast target under the press
    Object* pressObject = nullptr;     // the object that got the pointer down (and gets the up)
    Object* dragObject = nullptr;      // the object that gets the drag events, once dragging
    bool dragging = false;
};

}  // namespace ravel
