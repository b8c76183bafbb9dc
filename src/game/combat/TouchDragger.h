#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/core/StandInLog.h"
#include "game/level/BoxHitter.h"

namespace ravel::game {

// Touch aiming. Stand-in: the shell holds a reference to it and the hit boxes
// register with it.
class TouchDragger : public Component {
    RAVEL_COMPONENT(TouchDragger)
public:
    std::vector<Ref<BoxHitter>> heads, bodies;  // the hit boxes auto-aim may pick

    static void Reflect(TypeBuilder& t) {
        t.References("heads", &TouchDragger::heads).References("bodies", &TouchDragger::bodies);
    }

    void AddHead(BoxHitter& box) { heads.push_back(&box); }
    // Filled in by the work on aiming; log the call meanwhile.
    void ResetTarget() { standin::Say("TouchDragger", "ResetTarget"); }
    void CheckAim(bool on) { standin::Say("TouchDragger", "CheckAim", on); }
    void AddBody(BoxHitter& box) { bodies.push_back(&box); }
};

}  // namespace ravel::game
