/*
 * Keeps a list of enabled cameras, picks the main one from it, and converts between world and
 * screen positions. Both directions use the same field of view, Screen size and transform axes, so
 * a change to one must be matched in the other. Screen z is depth along the camera's forward axis.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"

namespace ravel {

namespace {

// Enabled cameras in the order they were enabled. Refs, because tearing a world
// down runs no OnDisable: a camera freed that way simply reads as empty here.
std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// Dividing by 360 halves the angle and turns degrees to radians: 60 degrees gives tan(30°), about
// 0.577.
float HalfHeightAtUnitDistance(float fieldOfView) { return std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f); }

}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
    auto& cams = EnabledCameras();
    auto gone = [this](const Ref<Camera>& c) { return !c || c == this; };
    cams.erase(std::remove_if(cams.begin(), cams.end(), gone), cams.end());
}

Camera* Camera::main() {
    auto& cams = EnabledCameras();
    // Emptied refs are dropped first, because the loop below uses each one without a null check.
    cams.erase(std::remove_if(cams.begin(), cams.end(), [](const Ref<Camera>& c) { return !c; }), cams.end());
    const World* world = World::CurrentOrNull();
    Camera* first = nullptr;
    for (const Ref<Camera>& r : cams) {
        Camera* c = r.get();
        if (!c->isActiveAndEnabled() || &c->object().world() != world) continue;
        if (c->object().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

// The flip turns a point 5 units along local z into -5, as OpenGL's view space looks down negative
// z.
Mat4 Camera::viewMatrix() const { return Mat4::Scaling({1, 1, -1}) * transform().worldToLocalMatrix(); }

Mat4 Camera::projectionMatrix() const {
    return Mat4::Perspective(fieldOfView, Screen::aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Transform& t = transform();
    const float halfH = HalfHeightAtUnitDistance(fieldOfView);
    const float halfW = halfH * Screen::aspect();
    // Normalised device coordinates, -1..1 across the screen.
    const float nx = Screen::width > 0 ? 2.0f * screen.x / static_cast<float>(Screen::width) - 1.0f : 0.0f;
    const float ny = Screen::height > 0 ? 2.0f * screen.y / static_cast<float>(Screen::height) - 1.0f : 0.0f;
    const float d = screen.z;
    // At width 800, x = 600 gives nx = 0.5, halfway from the centre to the right edge. y grows
    // upwards from the bottom.
    return t.position() + t.right() * (nx * halfW * d) + t.up() * (ny * halfH * d) + t.forward() * d;
}

Ray Camera::ScreenPointToRay(const Vec3& screenPixels) const {
    const Vec3 onNear = ScreenToWorldPoint({screenPixels.x, screenPixels.y, nearClipPlane});
    // The ray starts on the near plane, so nothing closer to the camera is hit.
    return Ray(onNear, onNear - transform().position());
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Transform& t = transform();
    const Vec3 rel = world - t.position();
    const float x = Vec3::Dot(rel, t.right());
    const float y = Vec3::Dot(rel, t.up());
    const float z = Vec3::Dot(rel, t.forward());
    const float halfH = HalfHeightAtUnitDistance(fieldOfView);
    const float halfW = halfH * Screen::aspect();
    // A point in the camera's plane has no screen position; keep it finite.
    const float dz = std::fabs(z) > 1e-12f ? z : 1e-12f;
    const float nx = x / (dz * halfW);
    const float ny = y / (dz * halfH);
    // z is negative behind the camera, where x and y come out mirrored, so check z before using
    // them.
    return {(nx + 1.0f) * 0.5f * static_cast<float>(Screen::width),
            (ny + 1.0f) * 0.5f * static_cast<float>(Screen::height), z};
}

}  // namespace ravel
