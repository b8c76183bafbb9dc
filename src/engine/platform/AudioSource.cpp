/*
 * Keeps the number of the backend voice it last started and steers that voice by it; a negative
 * number means none, and with no current engine the calls reach no backend.
 */
#include "engine/platform/AudioSource.h"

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
    // Stops the earlier voice before its number is overwritten; a loop left running could no
    // longer be stopped from here.
    if (voice_ >= 0) b->Stop(voice_);
    voice_ = b->Play(clip, volume, pitch_, loop);
}

void AudioSource::Pause() {
    if (AudioBackend* b = Backend(); b && voice_ >= 0) b->Pause(voice_);
}

void AudioSource::UnPause() {
    if (AudioBackend* b = Backend(); b && voice_ >= 0) b->Resume(voice_);
}

void AudioSource::Stop() {
    if (AudioBackend* b = Backend(); b && voice_ >= 0) b->Stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const {
    AudioBackend* b = Backend();
    return b && voice_ >= 0 && b->IsPlaying(voice_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (AudioBackend* b = Backend(); b && voice_ >= 0) b->SetPitch(voice_, pitch);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace ravel
