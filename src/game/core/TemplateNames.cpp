#include "game/core/TemplateNames.h"

namespace ravel::game {

std::vector<std::string> TemplateNames() {
    return {
        "City",  // Core::RemakeCity
    };
}

}  // namespace ravel::game
