#pragma once
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace ravel::game {

// Destroys its object a while later (death bursts outliving their zombie).
class DelayDestroyer : public Component {
    RAVEL_COMPONENT(DelayDestroyer)
public:
    static void Reflect(TypeBuilder& t) { t.Method("FinishDestroy", &DelayDestroyer::FinishDestroy); }

    // Destroys the object after spd game seconds.
    void DestroyMe(float spd) { Invoke(&DelayDestroyer::FinishDestroy, spd); }
    void FinishDestroy() { Destroy(&object()); }
};

}  // namespace ravel::game
