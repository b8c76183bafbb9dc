#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// The impact mark a shot leaves where its ray meets the street (the template
// "BulletHitTest"); it goes by itself after kLifeSeconds.
class BulletHitContact : public Component {
    RAVEL_COMPONENT(BulletHitContact)
public:
    static constexpr float kLifeSeconds = 2;

    static void Reflect(TypeBuilder& t) { t.Method("DestroyMe", &BulletHitContact::DestroyMe); }

    void FireMe() { Invoke(&BulletHitContact::DestroyMe, kLifeSeconds); }
    void DestroyMe();
};

}  // namespace ravel::game
