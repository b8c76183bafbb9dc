/*
 * Plays clips into a mixer and, on each Render, appends what that mixer produces to one growing
 * recording.
 */
#include "engine/platform/RecordingAudioBackend.h"

#include "engine/platform/AudioClipLibrary.h"

namespace ravel {

int RecordingAudioBackend::Play(const std::string& clip, float volume, float pitch, bool loop) {
    const int voice = mixer_.Play(AudioClipLibrary::Shared().Find(clip), volume, pitch, loop);
    // Only a voice the mixer accepted is noted; frames() is the length rendered so far, so the
    // sound begins at the next frame to be rendered.
    if (voice >= 0) starts_.push_back({clip, frames(), volume, pitch});
    return voice;
}

void RecordingAudioBackend::Render(int frames) {
    if (frames <= 0) return;
    const size_t at = recording_.size();
    recording_.resize(at + 2 * static_cast<size_t>(frames));
    // The pointer is taken after the resize, which may have moved the samples.
    mixer_.Mix(recording_.data() + at, frames, rate_);
}

}  // namespace ravel
