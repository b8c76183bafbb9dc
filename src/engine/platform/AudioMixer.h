#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/AudioClip.h"

namespace ravel {

// Sums playing clips into stereo frames. Not thread-safe by itself: a device
// backend calls Mix from its audio thread and must hold its own lock around
// every call from the game thread. Mix never allocates or frees.
//
// A voice id carries its slot and the slot's generation, so an id kept after
// its voice ended (and the slot was reused) reads as not playing and its calls
// do nothing.
//
// A stopped voice fades out over kReleaseSeconds rather than breaking off with
// a click. The sum goes through a peak limiter: a moment that would pass full
// scale turns the whole mix down just enough (and back up after
// kLimiterHoldSeconds, over kLimiterReleaseSeconds) instead of clipping its
// peaks flat.
class AudioMixer {
public:
    static constexpr int kDefaultVoices = 48;
    static constexpr float kMinPitch = 1.0f / 64, kMaxPitch = 16;
    static constexpr double kReleaseSeconds = 0.005;
    static constexpr double kLimiterHoldSeconds = 0.05, kLimiterReleaseSeconds = 0.15;

    explicit AudioMixer(int maxVoices = kDefaultVoices);

    // A voice id >= 0, or -1 for a null or empty clip. With every voice in use
    // the oldest one-shot voice makes room; when all of them loop, -1.
    // Volume is a gain (1 = as recorded); pitch is the playback-rate factor.
    int Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop);
    void Pause(int voice);
    void Resume(int voice);
    void Stop(int voice);
    void StopAll();
    void SetPitch(int voice, float pitch);
    void SetVolume(int voice, float volume);
    // Sounding: neither paused, stopped nor played to its end.
    bool IsPlaying(int voice) const;
    // Voices sounding or paused (not those fading out after a stop).
    int activeVoices() const;

    // Writes `frames` interleaved left/right frames at outputRate (clips are
    // resampled linearly), limited to -1..1; silence where nothing plays.
    void Mix(float* stereoOut, int frames, int outputRate);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;  // kept until the slot is reused or stopped
        double position = 0;                    // in clip samples
        float volume = 1, pitch = 1;
        bool loop = false, paused = false, active = false;
        bool releasing = false;                   // stopped, fading out
        int releaseLeft = -1, releaseFrames = 0;  // of the fade; -1 until the output rate is known
        uint32_t generation = 0;
        uint64_t order = 0;  // when it started, for making room
    };

    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    int IdOf(int slot) const;
    static void MixVoice(Voice& v, float* stereoOut, int frames, int outputRate);

    std::vector<Voice> voices_;
    uint64_t started_ = 0;
    float limiterGain_ = 1;
    int limiterHold_ = 0;  // frames before the gain may recover
};

}  // namespace ravel
