#include "game/core/TemplateNames.h"

namespace ravel::game {

std::vector<std::string> TemplateNames() {
    return {
        "City",  // Core::RemakeCity
        // The survivor kinds: RunningMan::Load, for the street's survivor, the
        // crowd, the choice runners and the safe house's people.
        "RunningMan", "RunningWoman", "RunningWomanBaby", "RunningGirl", "RunningKid", "RunningKidDog", "RunningDog",
        "RunningKitten",
        "RunnerHealthBar",  // RunningMan::Awake
        "SalarySpam",       // RunningMan::FireSalary
    };
}

}  // namespace ravel::game
