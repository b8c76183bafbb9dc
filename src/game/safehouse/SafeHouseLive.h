#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::game {

// The safe house's room ("SafeHouseLive"), made each time its screen opens:
// the first 25 residents walk about in it.
class SafeHouseLive : public Component {
    RAVEL_COMPONENT(SafeHouseLive)
public:
    static constexpr int kMaxShown = 25;

    std::vector<Ref<RunningMan>> runners;  // the residents shown
    Ref<RunningMan> runnerRef;             // the placeholder each resident copies
    std::vector<Ref<Object>> locations;    // spots of the room (not where residents stand)
    Ref<Object> locationContainer;

    static void Reflect(TypeBuilder& t);

    // Residents the room can show, in list order, up to 25; a resident whose
    // model or job the game does not know is left out.
    void BuildCharacters();
    void SetRandomLocation();
    // Every resident shown pops "$" and its salary.
    void FireSalary();
    void MakeLocations();
};

}  // namespace ravel::game
