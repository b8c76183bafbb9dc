/*
 * Maps each Sfx to its scene source for gv::PlaySFX; no reference is marked Required, so a source
 * may be null.
 */
#include "game/core/SoundEffects.h"

namespace ravel::game {

void SoundEffects::Reflect(TypeBuilder& t) {
    t.Reference("shot", &SoundEffects::shot).Reference("hit", &SoundEffects::hit);
    t.Reference("explosion", &SoundEffects::explosion).Reference("reload", &SoundEffects::reload);
    t.Reference("button", &SoundEffects::button);
}

AudioSource* SoundEffects::Source(Sfx sound) const {
    switch (sound) {
        case Sfx::Shot:
            return shot.get();
        case Sfx::Hit:
            return hit.get();
        case Sfx::Explosion:
            return explosion.get();
        case Sfx::Reload:
            return reload.get();
        case Sfx::Button:
            return button.get();
    }
    // Only a value outside the enumerators gets here; with no default case, compilers can warn of
    // an unhandled Sfx.
    return nullptr;
}

}  // namespace ravel::game
