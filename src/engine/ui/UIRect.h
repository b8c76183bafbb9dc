#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"

namespace ravel {

// A UI element's rectangle. The object's Transform places the element: its local
// position is where the pivot sits relative to the parent's pivot (the parent's
// local origin), in the parent's canvas units, so tweens that move local
// positions move elements. The rectangle is laid out around the pivot.
//
// Anchoring (optional) keeps an element stuck to a point of its parent's
// rectangle, or stretched across it, whatever the screen's aspect. Anchors are
// points of the parent's rectangle from (0, 0) bottom-left to (1, 1) top-right;
// per axis:
//   - equal anchors pin: the pivot sits at the anchor point plus the offset, and
//     the size is left alone;
//   - unequal anchors stretch: the rectangle spans the anchors' interval, its low
//     edge moved in by insetMin and its high edge by insetMax, then moved by the
//     offset.
// Pin and Stretch place the element at once. After that the layout pass (each
// frame, see Canvas) places it again only when the parent's rectangle changes,
// moving it by the change, so that a position set by code or a tween since is
// kept relative to the anchor.
//
// The parent's rectangle is that of the parent's UIRect; an object without one
// passes its nearest ancestor's rectangle through (a plain grouping object).
class UIRect : public Component {
    RAVEL_COMPONENT(UIRect)
public:
    Vec2 size{100, 100};     // canvas units
    Vec2 pivot{0.5f, 0.5f};  // in the rectangle: (0, 0) bottom-left, (1, 1) top-right

    // The rectangle in the element's local space (the pivot at the origin).
    Rect rect() const { return {Vec2::Scale(-size, pivot), Vec2::Scale(size, Vec2{1, 1} - pivot)}; }

    // The UIRect of the object, added if it has none.
    static UIRect& Of(Object& object);

    // ---- anchoring
    // Pins the pivot at a point of the parent's rectangle, plus offset.
    void Pin(Vec2 anchor, Vec2 offset = {});
    // Stretches across [anchorMin, anchorMax] of the parent's rectangle (equal
    // anchors on an axis pin that axis), edges moved inward by the insets.
    void Stretch(Vec2 anchorMin = {0, 0}, Vec2 anchorMax = {1, 1}, Vec2 insetMin = {}, Vec2 insetMax = {},
                 Vec2 offset = {});
    // Back to free placement: the layout pass leaves the element alone.
    void ClearAnchors() { anchored_ = false; }

    bool anchored() const { return anchored_; }
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 insetMin() const { return insetMin_; }
    Vec2 insetMax() const { return insetMax_; }
    Vec2 offset() const { return offset_; }

    // The layout pass for this element: places it if anchored and the parent's
    // rectangle changed since it was last placed. Canvas runs it over its tree,
    // parents before children.
    void ApplyLayout();

    // The rectangle (in its own local space) that anchoring of the children of
    // this object refers to; false if neither it nor an ancestor has a UIRect.
    static bool RectForChildrenOf(const Object& parent, Rect& out);

private:
    // Where the pivot and the size belong for a parent rectangle.
    void Resolve(const Rect& parentRect, Vec2& position, Vec2& newSize) const;
    void Place(bool keepDisplacement);

    bool anchored_ = false;
    bool placed_ = false;  // placed at least once since the anchors were set
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
    Vec2 insetMin_, insetMax_, offset_;
    Rect lastParentRect_;  // the parent rectangle of the last placement
    Vec2 lastPosition_;    // the position that placement gave
};

}  // namespace ravel
