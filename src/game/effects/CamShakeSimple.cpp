/*
 * Jitters the camera by adding small random steps to its position on a repeating call, then puts
 * back the local place it had before. StartShake may be called again during a shake and then only
 * extends it. A shakeAmt above zero marks a running shake and keeps the saved rest place from
 * being overwritten with a jittered one.
 */
#include "game/effects/CamShakeSimple.h"

#include "engine/core/Random.h"

namespace ravel::game {

void CamShakeSimple::Reflect(TypeBuilder& t) {
    t.Reference("mainCamera", &CamShakeSimple::mainCamera)
        .Method("CameraShake", &CamShakeSimple::CameraShake)
        .Method("StopShaking", &CamShakeSimple::StopShaking);
}

void CamShakeSimple::StartShake() {
    if (mainCamera && shakeAmt <= 0) {
        originalCameraPosition = mainCamera->transform().position();
        restLocalPosition_ = mainCamera->transform().localPosition();
    }
    shakeAmt = 0.1f;
    CancelInvoke(&CamShakeSimple::CameraShake);
    CancelInvoke(&CamShakeSimple::StopShaking);
    CameraShake();
    InvokeRepeating(&CamShakeSimple::CameraShake, kPeriod, kPeriod);
    Invoke(&CamShakeSimple::StopShaking, kSeconds);
}

void CamShakeSimple::CameraShake() {
    if (shakeAmt <= 0 || !mainCamera) return;
    const float dy = Random::Range(-kStep, kStep);
    const float dx = Random::Range(-kStep, kStep);
    Transform& t = mainCamera->transform();
    // Steps add up rather than starting from the rest place, so ten of them can carry the camera
    // up to 0.1 units off on each axis.
    t.SetPosition(t.position() + Vec3{dx, dy, 0});
}

void CamShakeSimple::StopShaking() {
    CancelInvoke(&CamShakeSimple::CameraShake);
    shakeAmt = 0;
    if (mainCamera) mainCamera->transform().SetLocalPosition(restLocalPosition_);
}

}  // namespace ravel::game
