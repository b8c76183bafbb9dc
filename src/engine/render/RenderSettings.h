#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace ravel {

// The scene-wide look: fog, ambient light, the one directional light and the
// blob shadows. Statics the game sets per scene; Reset() gives a fresh launch's.
struct RenderSettings {
    // Linear fog by distance from the camera, in world units: none before
    // fogStartDistance, all fog colour from fogEndDistance on.
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;

    static inline Color ambientLight{0.42f, 0.44f, 0.50f, 1};

    // The direction the light travels (towards the ground), any length.
    static inline Vec3 lightDirection{0.35f, -0.80f, 0.48f};
    static inline Color lightColor{1.0f, 0.96f, 0.88f, 1};
    static inline float lightIntensity = 0.85f;

    // Blob shadows are drawn for renderers within this distance of the camera
    // (fading out over its last fifth); 0 turns them off.
    static inline float shadowDistance = 150;
    // The world y the shadows lie on.
    static inline float blobShadowGroundHeight = 0;
    // Darkness of a shadow on the ground, 0..1.
    static inline float blobShadowStrength = 0.45f;

    static void Reset() {
        fog = false;
        fogColor = {0.5f, 0.5f, 0.5f, 1};
        fogStartDistance = 0;
        fogEndDistance = 300;
        ambientLight = {0.42f, 0.44f, 0.50f, 1};
        lightDirection = {0.35f, -0.80f, 0.48f};
        lightColor = {1.0f, 0.96f, 0.88f, 1};
        lightIntensity = 0.85f;
        shadowDistance = 150;
        blobShadowGroundHeight = 0;
        blobShadowStrength = 0.45f;
    }
};

}  // namespace ravel
