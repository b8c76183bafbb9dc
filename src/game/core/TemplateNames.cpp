#include "game/core/TemplateNames.h"

namespace ravel::game {

std::vector<std::string> TemplateNames() {
    return {
        "City",          // Core::RemakeCity
        "Level6",        // LevelManager::InitLevel: "Level" + the record's currentLevel, always 6
        "GunContainer",  // the gun models of the street's gun, the gun screens and the offer
    };
}

}  // namespace ravel::game
