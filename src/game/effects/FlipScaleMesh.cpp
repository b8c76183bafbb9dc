/*
 * Compares the object's forward with the direction to the main camera and negates the scale when
 * the side has changed.
 */
#include "game/effects/FlipScaleMesh.h"

#include "engine/render/Camera.h"

namespace ravel::game {

void FlipScaleMesh::Update() {
    Camera* camera = Camera::main();
    if (!camera) return;
    forward = transform().forward();
    camPosToThis = camera->transform().position() - transform().position();
    dotProd = Vec3::Dot(forward, camPosToThis);
    // isScale limits the flip to one for each crossing instead of one each frame. A product of
    // exactly 0 changes nothing.
    if ((dotProd > 0 && isScale) || (dotProd < 0 && !isScale)) {
        Vec3 s = transform().localScale();
        s.z = -s.z;
        if (scaleX) s.x = -s.x;
        transform().SetLocalScale(s);
        isScale = !isScale;
    }
}

}  // namespace ravel::game
