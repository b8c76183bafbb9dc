#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace ravel::game {

// The street's progress bar: the runner sets maxBar to the kills that fill it
// and current to 0 at the start of a street, adds 1 a kill, and calls SetBar
// after every change.
class SimpleLevelBar : public Component {
    RAVEL_COMPONENT(SimpleLevelBar)
public:
    float current = 0;  // progress so far, in kills
    float maxBar = 0;   // progress at which the bar is full
    Ref<Image> fill;    // its fill amount shows current / maxBar

    static void Reflect(TypeBuilder& t) { t.Reference("fill", &SimpleLevelBar::fill).Required(); }

    // fill's amount = current / maxBar (a bar with no maximum is empty, or
    // full once anything counts).
    void SetBar();
};

}  // namespace ravel::game
