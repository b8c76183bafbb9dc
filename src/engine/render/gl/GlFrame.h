#pragma once
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"
#include "engine/render/Bounds.h"

namespace ravel {

// What every pass of one frame shares: the 3D camera and the fog.
struct GlFrame {
    bool hasCamera = false;
    Mat4 viewProjection;
    Vec3 cameraPosition, cameraRight, cameraUp;
    float fieldOfView = 60;  // degrees, vertical

    // Fog as the shaders take it: start distance, 1 / (end - start), on (1) or off (0).
    float fogStart = 0, fogInverseRange = 0, fogOn = 0;
    Color fogColor;

    int width = 0, height = 0;  // the drawable, pixels

    // The frustum's six planes (inward normals, ax + by + cz + d >= 0 inside).
    Vec4 planes[6];

    void SetViewProjection(const Mat4& vp);
    // False when the box lies wholly outside the frustum (tested as its bounding sphere).
    bool Visible(const Bounds& b) const;
    // 0 at no fog, 1 at full fog, at this distance from the camera.
    float FogAt(float distance) const;
};

}  // namespace ravel
