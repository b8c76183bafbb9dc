#pragma once
#include <SDL.h>

#include <memory>
#include <set>
#include <string>

#include "engine/platform/AudioBackend.h"
#include "engine/platform/AudioMixer.h"

namespace ravel {

// The default SDL audio device, stereo float at 48000 Hz or the device's own
// rate, mixing clips of AudioClipLibrary::Shared() in the device's callback.
// The mixer is shared with the audio thread: every call from the game thread
// holds the device lock.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kRequestedRate = 48000;
    static constexpr int kBufferFrames = 1024;  // about 21 ms at 48000 Hz

    // This backend, or a NullAudioBackend (after one log line) when there is no
    // audio device: the game then goes on silent.
    static std::unique_ptr<AudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // -1 (and one log line per name) for a clip the library does not have.
    int Play(const std::string& clip, float volume, float pitch, bool loop) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    void SetPitch(int voice, float pitch) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

    int outputRate() const { return rate_; }

private:
    SdlAudioBackend() = default;
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    int rate_ = kRequestedRate;
    AudioMixer mixer_;
    std::set<std::string> missing_;  // clip names already reported
};

}  // namespace ravel
