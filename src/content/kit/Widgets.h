#pragma once
#include <string>

#include "content/kit/Palette.h"
#include "engine/core/Object.h"
#include "engine/math/Vec2.h"

namespace ravel {
class Canvas;
class Image;
class Text;
}  // namespace ravel

namespace ravel::game {
class ButtonCore;
}

// The pieces every screen is built from. Sizes and positions are in the units of
// the parent (canvas units on a canvas, scene units under a SceneRoot).
namespace ravel::kit {

// An object named after the component class it carries: the stand-ins and
// services that have no picture of their own.
template <class T>
T* Part(Object* parent) {
    return Object::Create(T::kTypeName, parent)->template AddComponent<T>();
}

// A screen-space root canvas; a higher sorting order is drawn on top.
Canvas* ScreenCanvas(const char* name, Object* parent, int sortingOrder);

// A full-screen image. A blocking cover takes the pointer; any other lets it
// through (the white flash, a fade).
Image* Cover(const char* name, Object* parent, const Color& color, bool blocksPointer);

// A rounded rectangle of the given size, centred at `at` of its parent.
Image* Panel(const char* name, Object* parent, Vec2 size, const Color& color = palette::kPanel, Vec2 at = {});

// A centred label in a rectangle of the given size; fontSize is the em height.
Text* Label(const char* name, Object* parent, std::string text, float fontSize, Vec2 size,
            const Color& color = palette::kText);
// A label filling its parent's rectangle (a button's caption).
Text* Caption(Object* parent, std::string text, float fontSize, const Color& color = palette::kText);

// A rounded button carrying its type string. Its object is named `name`, its
// caption (if any) is a child "Label".
game::ButtonCore* Button(const char* name, Object* parent, const std::string& type, Vec2 size,
                         const Color& color = palette::kButton, std::string caption = {}, float fontSize = 48);

}  // namespace ravel::kit
