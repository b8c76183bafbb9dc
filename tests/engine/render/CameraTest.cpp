#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

using ravel::Camera;
using ravel::Object;
using ravel::Vec3;

namespace {

// The default screen is 1242 x 2688 pixels: centre (621, 1344), aspect 1242 / 2688.
// tan(60° / 2): the frustum's top edge rises this much per unit of distance.
constexpr float kTan30 = 0.57735027f;
constexpr float kAspect = 1242.0f / 2688.0f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Camera* MakeCamera(Vec3 position, Vec3 euler) {
    Object* o = Object::Create("Camera");
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalEulerAngles(euler);
    return o->AddComponent<Camera>();
}

}  // namespace

TEST(Camera, WorldToScreenPoint) {
    struct Case {
        const char* name;
        Vec3 position, euler, world;
        Vec3 screen;  // pixels from the bottom-left, then the distance along the view
    };
    const float top = 10 * kTan30;              // the frustum's half height at distance 10
    const float right = 10 * kTan30 * kAspect;  // and its half width
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {621, 1344, 10}},
        {"top edge", {0, 0, 0}, {0, 0, 0}, {0, top, 10}, {621, 2688, 10}},
        {"right edge", {0, 0, 0}, {0, 0, 0}, {right, 0, 10}, {1242, 1344, 10}},
        {"halfway to the bottom-left", {0, 0, 0}, {0, 0, 0}, {-right / 2, -top / 2, 10}, {310.5f, 672, 10}},
        {"moved camera", {2, 3, -4}, {0, 0, 0}, {2, 3 + top, 6}, {621, 2688, 10}},
        // +90 about y: forward +x, right -z.
        {"turned to +x", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {621, 1344, 10}},
        {"turned to +x, right edge", {0, 0, 0}, {0, 90, 0}, {10, 0, -right}, {1242, 1344, 10}},
        // +90 about x: forward -y, up +z. Looking down from 5 above (0, 0, -10).
        {"looking down", {0, 5, -10}, {90, 0, 0}, {0, 0, -10 + 5 * kTan30}, {621, 2688, 5}},
        {"behind the camera", {0, 0, 0}, {0, 0, 0}, {0, 0, -3}, {621, 1344, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ravel::Engine engine;
        Camera* cam = MakeCamera(c.position, c.euler);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 2e-3f);
    }
}

TEST(Camera, ScreenPointToRayStartsOnTheNearPlane) {
    struct Case {
        const char* name;
        Vec3 position, euler, screen;
        Vec3 origin, direction;
    };
    const Case cases[] = {
        {"centre", {0, 0, 0}, {0, 0, 0}, {621, 1344, 0}, {0, 0, 0.3f}, {0, 0, 1}},
        // Up by tan 30 per unit ahead: the unit direction (sin 30, cos 30) in y, z.
        {"top edge", {0, 0, 0}, {0, 0, 0}, {621, 2688, 0}, {0, 0.3f * kTan30, 0.3f}, {0, 0.5f, 0.8660254f}},
        {"turned to +x", {1, 2, 3}, {0, 90, 0}, {621, 1344, 0}, {1.3f, 2, 3}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ravel::Engine engine;
        Camera* cam = MakeCamera(c.position, c.euler);
        const ravel::Ray ray = cam->ScreenPointToRay(c.screen);
        ExpectNear(ray.origin, c.origin, 1e-5f);
        ExpectNear(ray.direction, c.direction, 1e-5f);
    }
}

TEST(Camera, ScreenToWorldAndBackIsTheSamePoint) {
    ravel::Engine engine;
    Camera* cam = MakeCamera({1, 2, 3}, {20, 30, 0});
    for (Vec3 screen : {Vec3{100, 2000, 7}, Vec3{1242, 0, 0.5f}, Vec3{621, 1344, 900}}) {
        const Vec3 world = cam->ScreenToWorldPoint(screen);
        ExpectNear(cam->WorldToScreenPoint(world), screen, 0.05f);
    }
    // The straight-ahead case by hand: the top edge 10 ahead of an unturned camera.
    Camera* plain = MakeCamera({0, 0, 0}, {0, 0, 0});
    ExpectNear(plain->ScreenToWorldPoint({621, 2688, 10}), {0, 10 * kTan30, 10});
}

// A camera at (0, 0, -5) looking along +z.
TEST(Camera, ViewAndProjectionMatricesAreOpenGlStyle) {
    ravel::Engine engine;
    Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
    // In front of the camera is -z in view space.
    ExpectNear(cam->viewMatrix().MultiplyPoint3x4({1, 2, 0}), {1, 2, -5});
    const ravel::Mat4 vp = cam->viewProjectionMatrix();
    // The near plane (0.3 ahead) maps to depth -1, the far plane (1000 ahead) to 1,
    // the frustum's top edge to y 1.
    EXPECT_NEAR(vp.MultiplyPoint({0, 0, -4.7f}).z, -1, 1e-4f);
    EXPECT_NEAR(vp.MultiplyPoint({0, 0, 995}).z, 1, 1e-4f);
    EXPECT_NEAR(vp.MultiplyPoint({0, 5 * kTan30, 0}).y, 1, 1e-5f);
    EXPECT_NEAR(vp.MultiplyPoint({5 * kTan30 * kAspect, 0, 0}).x, 1, 1e-5f);
}

TEST(Camera, MainPrefersTheEnabledMainCameraTag) {
    enum class State { Enabled, Disabled, Inactive };
    struct Case {
        const char* name;
        State plain, tagged;   // an untagged camera made first, then one tagged "MainCamera"
        const char* expected;  // the main camera's object name, or null
    };
    const Case cases[] = {
        {"tagged wins though later", State::Enabled, State::Enabled, "tagged"},
        {"tagged disabled: the first enabled", State::Enabled, State::Disabled, "plain"},
        {"tagged inactive: the first enabled", State::Enabled, State::Inactive, "plain"},
        {"only tagged", State::Disabled, State::Enabled, "tagged"},
        {"none enabled", State::Inactive, State::Disabled, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ravel::Engine engine;
        auto make = [](const char* name, State state, const char* tag) {
            Object* o = Object::Create(name);
            o->tag = tag;
            Camera* cam = o->AddComponent<Camera>();
            if (state == State::Disabled) cam->SetEnabled(false);
            if (state == State::Inactive) o->SetActive(false);
        };
        make("plain", c.plain, "Untagged");
        make("tagged", c.tagged, "MainCamera");
        Camera* main = Camera::main();
        if (c.expected) {
            ASSERT_NE(main, nullptr);
            EXPECT_EQ(main->object().name, c.expected);
        } else {
            EXPECT_EQ(main, nullptr);
        }
    }
    ravel::Engine empty;
    EXPECT_EQ(Camera::main(), nullptr);
}
