#include "engine/physics/PhysicsWorld.h"

#include <cassert>

namespace ravel {

namespace {
PhysicsWorld* gCurrent = nullptr;
}

PhysicsWorld::PhysicsWorld() { gCurrent = this; }
PhysicsWorld::~PhysicsWorld() {
    if (gCurrent == this) gCurrent = nullptr;
}
PhysicsWorld& PhysicsWorld::Current() {
    assert(gCurrent);
    return *gCurrent;
}
void PhysicsWorld::Step(float) {}

}  // namespace ravel
