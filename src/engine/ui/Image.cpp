/*
 * Cuts a rectangle down to the part a linear fill shows, and leaves it whole for a radial one.
 */
#include "engine/ui/Image.h"

namespace ravel {

Rect Image::FilledRect(const Rect& whole) const {
    const float f = clampedFillAmount();
    Rect r = whole;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // At a fill of 0.25, a span from 0 to 200 keeps 150 to 200.
            if (fillReversed) r.min.x = whole.max.x - whole.width() * f;
            else r.max.x = whole.min.x + whole.width() * f;
            break;
        case FillMethod::Vertical:
            if (fillReversed) r.min.y = whole.max.y - whole.height() * f;
            else r.max.y = whole.min.y + whole.height() * f;
            break;
        case FillMethod::Radial360:
            break;
    }
    return r;
}

}  // namespace ravel
