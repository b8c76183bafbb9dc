#include "engine/platform/sdl/SdlAudioBackend.h"

#include "engine/core/Log.h"
#include "engine/platform/AudioClipLibrary.h"

namespace ravel {

namespace {
// Holds the device lock: the callback does not run meanwhile.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};
}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Open() {
    // The audio subsystem is counted apart from the window's, so this backend may
    // outlive the platform that opened it.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio driver (") + SDL_GetError() + "), playing silent");
        return std::make_unique<NullAudioBackend>();
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec want{};
    SDL_AudioSpec got{};
    want.freq = kRequestedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = backend.get();
    // Format and channels are converted by SDL when the device differs; the rate
    // is taken as the device gives it and the mixer resamples.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (backend->device_ == 0) {
        Log::Warning(std::string("audio: no audio device (") + SDL_GetError() + "), playing silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    backend->rate_ = got.freq > 0 ? got.freq : kRequestedRate;
    Log::Info("audio: " + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
              " device at " + std::to_string(backend->rate_) + " Hz, stereo");
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for the callback to finish
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    backend->mixer_.Mix(reinterpret_cast<float*>(stream), frames, backend->rate_);
}

int SdlAudioBackend::Play(const std::string& clip, float volume, float pitch, bool loop) {
    std::shared_ptr<const AudioClip> found = AudioClipLibrary::Shared().Find(clip);
    if (!found) {
        if (missing_.insert(clip).second) Log::Warning("audio: no clip named '" + clip + "'");
        return -1;
    }
    DeviceLock lock(device_);
    return mixer_.Play(std::move(found), volume, pitch, loop);
}

void SdlAudioBackend::Pause(int voice) {
    DeviceLock lock(device_);
    mixer_.Pause(voice);
}

void SdlAudioBackend::Resume(int voice) {
    DeviceLock lock(device_);
    mixer_.Resume(voice);
}

void SdlAudioBackend::Stop(int voice) {
    DeviceLock lock(device_);
    mixer_.Stop(voice);
}

void SdlAudioBackend::SetPitch(int voice, float pitch) {
    DeviceLock lock(device_);
    mixer_.SetPitch(voice, pitch);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    DeviceLock lock(device_);
    mixer_.SetVolume(voice, volume);
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    DeviceLock lock(device_);
    return mixer_.IsPlaying(voice);
}

}  // namespace ravel
