#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlFrame.h"

using ravel::Bounds;
using ravel::Vec3;

// Culling must never drop what the camera sees, however little of it.
TEST(GlFrame, FrustumKeepsWhatTheCameraCanSee) {
    // A square screen and a 90-degree view: the frustum's sides leave the camera
    // at 45 degrees, so at distance 10 it spans -10..10 in x and y. Near 0.3, far 100.
    ravel::Engine engine{ravel::EngineConfig{.screenWidth = 500, .screenHeight = 500}};
    auto* cam = ravel::Object::Create("Camera")->AddComponent<ravel::Camera>();
    cam->fieldOfView = 90;
    cam->farClipPlane = 100;
    ravel::GlFrame frame;
    frame.SetViewProjection(cam->viewProjectionMatrix());

    struct Case {
        const char* name;
        Vec3 centre;
        float half;  // of a cube
        bool visible;
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, 1, true},
        {"behind", {0, 0, -10}, 1, false},
        {"just over the right edge", {10.5f, 0, 10}, 1, true},
        // Its bounding sphere (radius 1.73) stays wholly right of x = z: 3.5 / sqrt 2 = 2.5 from it.
        {"well past the right edge", {13.5f, 0, 10}, 1, false},
        {"over the top", {0, 14, 10}, 1, false},
        {"beyond the far plane", {0, 0, 103}, 1, false},
        {"reaching back over the far plane", {0, 0, 100.5f}, 1, true},
        {"around the camera", {0, 0, 0}, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 h{c.half, c.half, c.half};
        EXPECT_EQ(frame.Visible(Bounds{c.centre - h, c.centre + h}), c.visible);
    }
}
