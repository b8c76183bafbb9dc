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
};

}  // namespace ravel::game
