#include "game/core/TemplateNames.h"

namespace ravel::game {

std::vector<std::string> TemplateNames() {
    return {
        "City",  // Core::RemakeCity
        // Runner_SceneManager::chunks, the street's treadmill
        "StreetChunk_0",
        "StreetChunk_1",
        "StreetChunk_2",
        "StreetChunk_3",
        // Vehicle::RefreshVehicle, the city map's car and the vehicle menu
        "Vehicle_0",
        "Vehicle_1",
        "Vehicle_2",
    };
}

}  // namespace ravel::game
