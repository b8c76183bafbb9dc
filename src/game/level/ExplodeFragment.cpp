/*
 * Shrinks and destroys a fragment a short while after its first enable, and parents it to the
 * first street piece it collides with until then.
 */
#include "game/level/ExplodeFragment.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"
#include "game/level/Runner_Chunk.h"

namespace ravel::game {

void ExplodeFragment::Reflect(TypeBuilder& t) {
    t.Method("SendToLevel", &ExplodeFragment::SendToLevel).Method("DestroyMe", &ExplodeFragment::DestroyMe);
}

void ExplodeFragment::OnEnable() {
    // Enabling it again must not schedule a second shrink.
    if (scheduled_.set) return;
    scheduled_.set = true;
    Invoke(&ExplodeFragment::SendToLevel, Random::Range(2.0f, 2.5f));
}

void ExplodeFragment::SendToLevel() {
    Tweens::Scale(object(), Vec3::Zero(), 0.2f);
    // As long as the shrink, giving a life of 2.2 to 2.7 seconds.
    Invoke(&ExplodeFragment::DestroyMe, 0.2f);
}

void ExplodeFragment::DestroyMe() { Destroy(&object()); }

void ExplodeFragment::OnCollisionEnter(const Collision& collision) {
    if (parentSet || !collision.object) return;
    if (Runner_Chunk* piece = collision.object->GetComponentInParent<Runner_Chunk>()) {
        object().SetParent(&piece->object());
        parentSet = true;
    }
}

}  // namespace ravel::game
