#pragma once
#include <SDL.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "engine/platform/AudioBackend.h"
#include "engine/platform/AudioMixer.h"

namespace ravel {

// The default SDL audio device, stereo float at 48000 Hz or the device's own
// rate, mixing clips of AudioClipLibrary::Shared() in the device's callback.
// The mixer is shared with the audio thread: the callback and every call from
// the game thread hold mixerLock_.
//
// Opening a device can take a tenth of a second (longest when there is none),
// so OpenInBackground hands out the backend at once and opens the device on a
// worker thread while the game starts. Until the device is open, one-shot
// sounds are dropped (-1: they would only sound late) and loops wait in the
// mixer, sounding from their start once the device runs; without a device it
// stays that way and the game goes on silent. The worker touches nothing but
// the device fields; it never logs (the log is the game thread's): its outcome
// is logged by the next call from the game thread.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kRequestedRate = 48000;
    static constexpr int kBufferFrames = 1024;  // about 21 ms at 48000 Hz

    // This backend with its device open, or a NullAudioBackend (after one log
    // line) when there is no audio device: the game then goes on silent.
    static std::unique_ptr<AudioBackend> Open();
    // This backend at once, its device opening on a worker thread.
    static std::unique_ptr<SdlAudioBackend> OpenInBackground();
    // Waits for the worker; true when the device is open.
    bool WaitUntilOpen();
    // Waits for the worker, then closes the device.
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

    // The device's rate once open (kRequestedRate before).
    int outputRate() const { return rate_.load(); }

private:
    enum class State { Opening, Open, Failed };

    SdlAudioBackend() = default;
    // Opens the device; false (with message_ saying why) when there is none.
    bool OpenDevice();
    // Logs how the opening went, once, from the game thread.
    void ReportOpening();
    void JoinOpener();
    static void Callback(void* self, Uint8* stream, int bytes);

    // Written by whoever opens the device before state_ leaves Opening, read after.
    SDL_AudioDeviceID device_ = 0;
    std::string message_;
    std::atomic<int> rate_{kRequestedRate};
    std::atomic<State> state_{State::Opening};
    // An SDL thread, not a std::thread: SDL frees what it keeps per thread (its
    // error text) only for threads of its own.
    SDL_Thread* opener_ = nullptr;

    mutable std::mutex mixerLock_;
    AudioMixer mixer_;
    bool reported_ = false;          // game thread only
    std::set<std::string> missing_;  // clip names already reported
};

}  // namespace ravel
