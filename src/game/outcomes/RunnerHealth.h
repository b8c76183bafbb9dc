#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace ravel::game {

// The small health bar over a running survivor (the root of "RunnerHealthBar"):
// hidden while the runner is unhurt, then filled by the street's death counter.
class RunnerHealth : public Component {
    RAVEL_COMPONENT(RunnerHealth)
public:
    Ref<Image> healthBar;  // filled from the left, 1 at full health
    Ref<Object> container;

    static void Reflect(TypeBuilder& t) {
        t.Reference("healthBar", &RunnerHealth::healthBar).Required().Reference("container", &RunnerHealth::container);
    }

    // Fill = the street runner's deathCounter / deathCounterMax; below 1 the
    // bar shows (it is never hidden here). Nothing without a street.
    void SetHealth();
};

}  // namespace ravel::game
