#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace ravel::game {

// Guns menu. Stand-in: the shell holds a reference to it and the gun models
// read its silhouette material.
class GunsMenu : public Component {
    RAVEL_COMPONENT(GunsMenu)
public:
    std::shared_ptr<Material> blackMat;  // the look of a gun not owned (GunBase::ToggleBlack)
};

}  // namespace ravel::game
