#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace ravel {

// A flat picture filling its rectangle: a simple shape or a named sprite, tinted
// by the colour, optionally shown only in part (progress bars, reload rings).
class Image : public Graphic {
    RAVEL_COMPONENT(Image)
public:
    enum class Shape { Rectangle, RoundedRectangle, Circle, Ring };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Shape shape = Shape::Rectangle;  // a circle or ring is the ellipse inscribed in the rectangle
    float cornerRadius = 16;         // canvas units (RoundedRectangle)
    float ringThickness = 12;        // canvas units from the outer edge inward (Ring)
    std::string sprite;              // drawn instead of the shape when set

    // The shown part, 0..1 (values outside count as the nearest end). The hit
    // area is always the whole rectangle.
    float fillAmount = 1;
    // Horizontal fills from the left, vertical from the bottom, radial clockwise
    // from the top; reversed fills from the right, from the top, anticlockwise.
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;

    float clampedFillAmount() const { return fillAmount < 0 ? 0 : (fillAmount > 1 ? 1 : fillAmount); }
    // The shown part of a horizontal or vertical fill (the whole rectangle for radial).
    Rect FilledRect(const Rect& whole) const;
    // A radial fill's shown sector: from 90 degrees (the top; angles anticlockwise
    // from +x), sweeping this many degrees: negative is clockwise.
    float RadialSweepDegrees() const { return (fillReversed ? 360.0f : -360.0f) * clampedFillAmount(); }
};

}  // namespace ravel
