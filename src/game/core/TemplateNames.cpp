#include "game/core/TemplateNames.h"

#include "game/safehouse/SurvivorKinds.h"

namespace ravel::game {

std::vector<std::string> TemplateNames() {
    std::vector<std::string> names = {
        "City",             // Core::RemakeCity
        "RunnerHealthBar",  // RunningMan::Awake
        "SalarySpam",       // RunningMan::FireSalary
    };
    // RunningMan::Load: the street's survivor, the crowd, the choice runners and
    // the safe house's people.
    names.insert(names.end(), kSurvivorKinds.begin(), kSurvivorKinds.end());
    return names;
}

}  // namespace ravel::game
