#pragma once
#include <string>
#include <vector>

#include "engine/platform/AudioBackend.h"
#include "engine/platform/AudioMixer.h"

namespace ravel {

// The game's sound without a device: the mixer a device would pull from,
// pulled by whoever holds this backend, onto a recording of interleaved stereo
// frames (a street's sound, heard by a test). Clips come from
// AudioClipLibrary::Shared() when they are played.
class RecordingAudioBackend final : public AudioBackend {
public:
    explicit RecordingAudioBackend(int outputRate = 48000) : rate_(outputRate) {}

    // Where a play began: its clip and the recording's frame it sounds from.
    struct Start {
        std::string clip;
        size_t frame;
        float volume, pitch;
    };

    // -1 for a clip the library does not have.
    int Play(const std::string& clip, float volume, float pitch, bool loop) override;
    void Pause(int voice) override { mixer_.Pause(voice); }
    void Resume(int voice) override { mixer_.Resume(voice); }
    void Stop(int voice) override { mixer_.Stop(voice); }
    void SetPitch(int voice, float pitch) override { mixer_.SetPitch(voice, pitch); }
    void SetVolume(int voice, float volume) override { mixer_.SetVolume(voice, volume); }
    bool IsPlaying(int voice) const override { return mixer_.IsPlaying(voice); }

    // Mixes `frames` more frames onto the recording.
    void Render(int frames);
    int rate() const { return rate_; }
    // Interleaved left/right.
    const std::vector<float>& recording() const { return recording_; }
    size_t frames() const { return recording_.size() / 2; }
    const std::vector<Start>& starts() const { return starts_; }

private:
    int rate_;
    AudioMixer mixer_;
    std::vector<float> recording_;
    std::vector<Start> starts_;
};

}  // namespace ravel
