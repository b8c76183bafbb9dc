#pragma once
#include <array>
#include <string_view>

namespace ravel::game {

// The survivor models, each a template of that name whose root carries a
// RunningMan. Names read from the save file and gv::runnerLoadPath must be one
// of these.
inline constexpr std::array<std::string_view, 8> kSurvivorKinds = {
    "RunningMan", "RunningWoman",  "RunningWomanBaby", "RunningGirl",
    "RunningKid", "RunningKidDog", "RunningDog",       "RunningKitten",
};

constexpr bool IsSurvivorKind(std::string_view name) {
    for (std::string_view kind : kSurvivorKinds)
        if (kind == name) return true;
    return false;
}

}  // namespace ravel::game
