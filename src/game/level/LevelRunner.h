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

    // ---- read by the survivor's health bar (RunnerHealth); the street's rules count them
    int deathCounter = 0;       // the runner's remaining health, in physics steps
    int deathCounterMax = 500;  // deathCounter when unhurt
};

}  // namespace ravel::game
