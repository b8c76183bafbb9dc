#pragma once
#include <vector>

#include "engine/platform/AudioClip.h"

namespace ravel {

class Object;
namespace game {
class Core;
}

// Synthesises the game's sounds and registers them in AudioClipLibrary::Shared()
// (replacing earlier ones): "shot", "hit", "explosion", "button", "reload" and
// "music" (a 16 s loop that joins seamlessly). Deterministic: the same samples
// on every call, and the game's random source is not touched.
void RegisterGameSounds();

// The same sounds without registering them. Touches nothing shared, so a
// worker thread may synthesise them while the game starts.
std::vector<AudioClip> SynthesiseGameSounds();

// The music and the sound effects' audio sources under parent, wired on core:
// the game's mix (see the levels in Sounds.cpp).
void BuildSoundSources(Object& parent, game::Core& core);

}  // namespace ravel
