#pragma once

namespace ravel {

// The small physics of one world: rigid bodies, box and sphere colliders,
// triggers, contacts, layer-pair switches and ray casts.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& Current();

    // One physics step of dt game seconds, after the step's FixedUpdate:
    // integration, then trigger and collision callbacks.
    void Step(float dt);
};

}  // namespace ravel
