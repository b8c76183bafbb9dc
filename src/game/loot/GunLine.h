#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// The trigger along the gun's aim line. While the street's survivor runs
// through it the gun may not fire at the crosshair: the street's target hides
// and the gun shows its blocker, until the survivor has passed.
// Its collider sits on the layer shots ignore.
class GunLine : public Component {
    RAVEL_COMPONENT(GunLine)
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Block(bool blocked);
};

}  // namespace ravel::game
