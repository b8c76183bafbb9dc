/*
 * Turns anchors into a local position and size. Stretch, which Pin also goes through, stores the
 * anchors and places the element at once; later ApplyLayout compares the parent rectangle with the
 * remembered one and calls Place again when they differ. Resolve does the arithmetic per axis, and
 * Place writes its result and remembers it for the next comparison.
 */
#include "engine/ui/UIRect.h"

#include <algorithm>

namespace ravel {

UIRect& UIRect::Of(Object& object) {
    if (UIRect* r = object.GetComponent<UIRect>()) return *r;
    return *object.AddComponent<UIRect>();
}

void UIRect::Pin(Vec2 anchor, Vec2 offset) { Stretch(anchor, anchor, {}, {}, offset); }

void UIRect::Stretch(Vec2 anchorMin, Vec2 anchorMax, Vec2 insetMin, Vec2 insetMax, Vec2 offset) {
    anchored_ = true;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    insetMin_ = insetMin;
    insetMax_ = insetMax;
    offset_ = offset;
    // If Place finds no parent rectangle now, the first ApplyLayout that does sets the position
    // outright instead of adding a difference from old anchors.
    placed_ = false;
    Place(false);
}

bool UIRect::RectForChildrenOf(const Object& parent, Rect& out) {
    for (const Object* o = &parent; o; o = o->parent())
        if (const UIRect* r = o->GetComponent<UIRect>()) {
            out = r->rect();
            return true;
        }
    return false;
}

void UIRect::Resolve(const Rect& parentRect, Vec2& position, Vec2& newSize) const {
    auto axis = [](float lo, float span, float aMin, float aMax, float inMin, float inMax, float off, float piv,
                   float keptSize, float& pos, float& sz) {
        const float a0 = lo + span * aMin;
        const float a1 = lo + span * aMax;
        if (aMin == aMax) {
            sz = keptSize;
            pos = a0 + off;
        } else {
            // With lo -100, span 200, anchors 0 and 1, insets 10 and 20, pivot 0.5: size is 80 -
            // (-90) = 170 and pos is -90 + 85 = -5. Insets that overlap give size 0.
            sz = std::max(0.0f, (a1 - inMax) - (a0 + inMin));
            pos = a0 + inMin + sz * piv + off;
        }
    };
    axis(parentRect.min.x, parentRect.width(), anchorMin_.x, anchorMax_.x, insetMin_.x, insetMax_.x, offset_.x, pivot.x,
         size.x, position.x, newSize.x);
    axis(parentRect.min.y, parentRect.height(), anchorMin_.y, anchorMax_.y, insetMin_.y, insetMax_.y, offset_.y,
         pivot.y, size.y, position.y, newSize.y);
}

void UIRect::Place(bool keepDisplacement) {
    const Object* parent = object().parent();
    Rect parentRect;
    if (!parent || !RectForChildrenOf(*parent, parentRect)) return;
    Vec2 position, newSize;
    Resolve(parentRect, position, newSize);
    Vec3 local = transform().localPosition();
    if (keepDisplacement) {
        // If the resolved x goes from 50 to 80 while a tween holds the element at 60, it lands at
        // 90.
        local.x += position.x - lastPosition_.x;
        local.y += position.y - lastPosition_.y;
    } else {
        local.x = position.x;
        local.y = position.y;
    }
    transform().SetLocalPosition(local);
    size = newSize;
    lastParentRect_ = parentRect;
    lastPosition_ = position;
    placed_ = true;
}

void UIRect::ApplyLayout() {
    if (!anchored_) return;
    const Object* parent = object().parent();
    Rect parentRect;
    if (!parent || !RectForChildrenOf(*parent, parentRect)) return;
    if (!placed_ || !(parentRect == lastParentRect_)) Place(placed_);
}

}  // namespace ravel
