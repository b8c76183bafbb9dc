#pragma once
#include "engine/core/Component.h"
#include "engine/platform/AudioSource.h"
#include "game/core/gv.h"

namespace ravel::game {

// The game's sound effects, one audio source each, in the main scene beside
// the music: the gun's shot, a bullet striking a zombie, an explosion (a
// grenade, an exploding zombie, a truck or the vehicle), the reload and a
// button's click. gv::PlaySFX(Sfx) plays them, so nothing sounds while sound
// is switched off.
class SoundEffects : public Component {
    RAVEL_COMPONENT(SoundEffects)
public:
    Ref<AudioSource> shot;
    Ref<AudioSource> hit;
    Ref<AudioSource> explosion;
    Ref<AudioSource> reload;
    Ref<AudioSource> button;

    static void Reflect(TypeBuilder& t);

    // Null while the scene has none.
    AudioSource* Source(Sfx sound) const;
};

}  // namespace ravel::game
