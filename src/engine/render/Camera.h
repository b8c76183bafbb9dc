#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Ray.h"

namespace ravel {

// A perspective camera looking along its object's +z (world space is left-handed,
// y up). Screen points are pixels from the bottom-left corner of the
// Screen::width x Screen::height surface.
//
// The screen conversions use the camera's position and rotation only; a scaled
// camera object does not stretch them.
class Camera : public Component {
    RAVEL_COMPONENT(Camera)
public:
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;  // world units
    float farClipPlane = 1000;   // world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    // The first enabled camera (in the order they were enabled) on an active
    // object tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main();

    // World to a right-handed, OpenGL-style view space looking down -z: the
    // inverse of the camera's world matrix with z flipped.
    Mat4 viewMatrix() const;
    // Clip space from view space, with the aspect of Screen.
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

    // A ray from the near plane through the screen point (z of the point unused),
    // pointing away from the camera.
    Ray ScreenPointToRay(const Vec3& screenPixels) const;
    // x, y: pixels from the bottom-left; z: distance in front of the camera along
    // its forward axis, in world units (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The inverse: the point that is screen.z in front of the camera along its
    // forward axis and shows at pixel (screen.x, screen.y).
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ravel
