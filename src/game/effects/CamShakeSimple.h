#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Camera shake. Stand-in: only what the shell calls.
class CamShakeSimple : public Component {
    RAVEL_COMPONENT(CamShakeSimple)
public:
    Ref<Camera> mainCamera;       // set at start-up
    Vec3 originalCameraPosition;  // rest position (world), set at start-up

    static void Reflect(TypeBuilder& t) { t.Reference("mainCamera", &CamShakeSimple::mainCamera); }

    // Filled in by the work on this screen; logs the call meanwhile.
    void StartShake() { standin::Say("CamShakeSimple", "StartShake"); }
};

}  // namespace ravel::game
