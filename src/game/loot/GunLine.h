#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// The trigger along the gun's aim line. While the street's survivor runs
// through it the gun may not fire at the crosshair: the street's target hides
// and the gun shows its blocker, until the survivor has passed.
class GunLine : public Component {
    RAVEL_COMPONENT(GunLine)
public:
    // Puts its object on the layer shots ignore: the line lies between the
    // camera and every zombie it aims at.
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Block(bool blocked);
};

}  // namespace ravel::game
