#pragma once
#include <vector>

#include "engine/platform/AudioClip.h"

namespace ravel {

// Synthesises the game's sounds and registers them in AudioClipLibrary::Shared()
// (replacing earlier ones): "shot", "hit", "explosion", "button", "reload" and
// "music" (a 16 s loop that joins seamlessly). Deterministic: the same samples
// on every call, and the game's random source is not touched.
void RegisterGameSounds();

// The same sounds without registering them. Touches nothing shared, so a
// worker thread may synthesise them while the game starts.
std::vector<AudioClip> SynthesiseGameSounds();

}  // namespace ravel
