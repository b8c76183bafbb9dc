#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace ravel::game {

// Controller of the street now built. Stand-in: only what the shell calls.
class LevelRunner : public Component {
    RAVEL_COMPONENT(LevelRunner)
public:
    std::vector<std::shared_ptr<Material>> zombieColors;  // zombie skins

    // ---- added for the survivor figures: RunnerHealth reads these two (the
    // street's rules, still to come, count them down)
    int deathCounter = 0;       // the runner's remaining health, in physics steps
    int deathCounterMax = 500;  // deathCounter when unhurt; 500 at creation
    // ---- end of the survivor figures' additions
};

}  // namespace ravel::game
