/*
 * Makes the basic pieces of a screen: each function creates a named object under the parent, sets
 * it up and returns the part that callers go on adjusting. The larger pieces are built from the
 * smaller: Button puts a ButtonCore on a Panel and adds a Caption, which is a Label stretched over
 * its parent.
 */
#include "content/kit/Widgets.h"

#include <algorithm>

#include "content/kit/SceneUnits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ButtonCore.h"

namespace ravel::kit {

Object* SceneRoot(const char* name, Object* parent) {
    Object* root = Object::Create(name, parent);
    // At a reference width of 1242, a child at x 0.4 lands 496.8 canvas units from the centre.
    root->transform().SetLocalScale(Vec3{1, 1, 1} * kCanvasUnitsPerSceneUnit);
    return root;
}

Canvas* ScreenCanvas(const char* name, Object* parent, int sortingOrder) {
    auto* canvas = Object::Create(name, parent)->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

Image* Cover(const char* name, Object* parent, const Color& color, bool blocksPointer) {
    auto* image = Object::Create(name, parent)->AddComponent<Image>();
    // The cover takes its extent from the parent, so it fills the screen only under a parent that
    // does.
    image->rect().Stretch();
    image->color = color;
    image->raycastTarget = blocksPointer;
    return image;
}

Image* Panel(const char* name, Object* parent, Vec2 size, const Color& color, Vec2 at) {
    auto* image = Object::Create(name, parent)->AddComponent<Image>();
    image->shape = Image::Shape::RoundedRectangle;
    // The corners follow the shorter side: a 300 by 100 panel gets a radius of 12.
    image->cornerRadius = std::min(size.x, size.y) * 0.12f;
    image->color = color;
    image->rect().size = size;
    image->transform().SetLocalPosition({at.x, at.y, 0});
    return image;
}

Text* Label(const char* name, Object* parent, std::string text, float fontSize, Vec2 size, const Color& color) {
    auto* label = Object::Create(name, parent)->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    // A text too long for its place (the longest languages) shrinks to fit, to
    // three fifths of its size at the most.
    label->fontSizeMin = fontSize * 0.6f;
    label->color = color;
    label->rect().size = size;
    return label;
}

Text* Caption(Object* parent, std::string text, float fontSize, const Color& color) {
    // The empty size is a placeholder that Stretch replaces with the parent's rectangle.
    Text* label = Label("Label", parent, std::move(text), fontSize, {}, color);
    label->rect().Stretch();
    return label;
}

game::ButtonCore* Button(const char* name, Object* parent, const std::string& type, Vec2 size, const Color& color,
                         std::string caption, float fontSize) {
    Image* face = Panel(name, parent, size, color);
    auto* button = face->object().AddComponent<game::ButtonCore>();
    button->buttonID = type;
    // Without a caption there is no "Label" child, so code that looks for one must allow for its
    // absence. The caption takes the default text colour whatever the button's colour.
    if (!caption.empty()) Caption(&face->object(), std::move(caption), fontSize);
    return button;
}

}  // namespace ravel::kit
