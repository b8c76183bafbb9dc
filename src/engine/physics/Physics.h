/*
 * Static forwarders to the current PhysicsWorld, whose Current() asserts that one exists.
 */
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/physics/PhysicsWorld.h"

namespace ravel {

// Shorthands on the current physics world.
struct Physics {
    static constexpr int kIgnoreRaycastLayer = PhysicsWorld::kIgnoreRaycastLayer;
    static constexpr uint32_t kDefaultRaycastLayers = PhysicsWorld::kDefaultRaycastLayers;

    // Bit n of layerMask admits layer n: 1u << 3 hits layer 3 alone. On a miss hit is reset, not
    // left as it was.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY,
                        uint32_t layerMask = kDefaultRaycastLayers) {
        return PhysicsWorld::Current().Raycast(ray, hit, maxDistance, layerMask);
    }
    // Set for both orders of the pair; a layer outside 0..31 logs an error and changes nothing.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
    }
    static bool GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b); }
};

}  // namespace ravel
