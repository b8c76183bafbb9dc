/*
 * Turns a scene object's play requests into backend voices and keeps their ids, oldest first, so
 * that later calls reach them. The backend is looked up in the current engine on each call; with
 * no engine, Play does nothing.
 */
#include "engine/platform/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"

namespace ravel {

namespace {
AudioBackend* Backend() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->audio() : nullptr;
}
}  // namespace

void AudioSource::Play() {
    AudioBackend* b = Backend();
    if (!b) return;
    // The oldest gives way (a play that has ended already: stopping it does nothing).
    const size_t most = static_cast<size_t>(std::max(1, voices));
    // A loop, since voices may have been lowered: with three ids held and voices now 1, all three
    // go.
    while (voices_.size() >= most) {
        b->Stop(voices_.front());
        voices_.erase(voices_.begin());
    }
    const int voice = b->Play(clip, volume, pitch_, loop);
    // A play that failed gives -1, which must not take up a place.
    if (voice >= 0) voices_.push_back(voice);
}

void AudioSource::Pause() {
    if (AudioBackend* b = Backend())
        for (int v : voices_) b->Pause(v);
}

void AudioSource::UnPause() {
    if (AudioBackend* b = Backend())
        for (int v : voices_) b->Resume(v);
}

void AudioSource::Stop() {
    if (AudioBackend* b = Backend())
        for (int v : voices_) b->Stop(v);
    // The ids are dropped even without a backend.
    voices_.clear();
}

bool AudioSource::isPlaying() const {
    AudioBackend* b = Backend();
    return b && std::any_of(voices_.begin(), voices_.end(), [b](int v) { return b->IsPlaying(v); });
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (voices > 1) return;  // overlapping plays keep the pitch each began with
    if (AudioBackend* b = Backend(); b && !voices_.empty()) b->SetPitch(voices_.back(), pitch);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace ravel
