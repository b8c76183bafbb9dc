/*
 * Adds a mesh collider when the component starts and hands it the trigger flag.
 */
#include "game/effects/MeshAdder.h"

#include "engine/physics/MeshCollider.h"

namespace ravel::game {

void MeshAdder::Start() {
    auto* collider = object().AddComponent<MeshCollider>();
    collider->isTrigger = isTrigger;
}

}  // namespace ravel::game
