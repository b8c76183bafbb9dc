#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"

namespace ravel::game {

// A tenth of a second of camera jitter: every 0.01 s the camera steps by up to
// 0.01 units across the view, then it is put back.
class CamShakeSimple : public Component {
    RAVEL_COMPONENT(CamShakeSimple)
public:
    Ref<Camera> mainCamera;       // set at start-up
    Vec3 originalCameraPosition;  // rest position (world), set at start-up and at each new shake
    float shakeAmt = 0;           // above 0 while shaking

    static constexpr float kStep = 0.01f;  // largest step each way, world units
    static constexpr float kPeriod = 0.01f;
    static constexpr float kSeconds = 0.1f;

    static void Reflect(TypeBuilder& t);

    void StartShake();
    void CameraShake();
    void StopShaking();

private:
    // The camera's place in its rig when the shake began: the rig may move
    // while the camera shakes, and the camera goes back to its place in it.
    Vec3 restLocalPosition_;
};

}  // namespace ravel::game
