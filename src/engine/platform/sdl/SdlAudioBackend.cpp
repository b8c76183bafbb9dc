/*
 * Joins three threads around one mixer: game calls start and steer voices, SDL's audio thread
 * pulls mixed samples out through Callback, and a short-lived worker may open the device. state_
 * is the handover point: device_, message_ and rate_ are filled in first, and storing state_ makes
 * them readable elsewhere. Open, Play, WaitUntilOpen and the destructor are where a finished
 * opening gets logged. A successful opening holds one count on SDL's audio subsystem, which the
 * destructor gives back after closing the device.
 */
#include "engine/platform/sdl/SdlAudioBackend.h"

#include "engine/core/Log.h"
#include "engine/platform/AudioClipLibrary.h"

namespace ravel {

bool SdlAudioBackend::OpenDevice() {
    // The audio subsystem is counted apart from the window's, so this backend may
    // outlive the platform that opened it.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        message_ = std::string("audio: no audio driver (") + SDL_GetError() + "), playing silent";
        return false;
    }
    SDL_AudioSpec want{};
    SDL_AudioSpec got{};
    want.freq = kRequestedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    // Format and channels are converted by SDL when the device differs; the rate
    // is taken as the device gives it and the mixer resamples.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        message_ = std::string("audio: no audio device (") + SDL_GetError() + "), playing silent";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Set before the device is unpaused below, since the callback reads it from then on.
    rate_ = got.freq > 0 ? got.freq : kRequestedRate;
    message_ = "audio: " + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
               " device at " + std::to_string(rate_.load()) + " Hz, stereo";
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::unique_ptr<AudioBackend> SdlAudioBackend::Open() {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    const bool open = backend->OpenDevice();
    backend->state_ = open ? State::Open : State::Failed;
    backend->ReportOpening();
    if (!open) return std::make_unique<NullAudioBackend>();
    return backend;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::OpenInBackground() {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    auto open = [](void* self) {
        auto* b = static_cast<SdlAudioBackend*>(self);
        // Stored last, after OpenDevice has written its fields, so a thread that sees Open or
        // Failed sees them complete.
        b->state_ = b->OpenDevice() ? State::Open : State::Failed;
        return 0;
    };
    backend->opener_ = SDL_CreateThread(open, "audio-open", backend.get());
    if (!backend->opener_) backend->state_ = backend->OpenDevice() ? State::Open : State::Failed;
    return backend;
}

void SdlAudioBackend::JoinOpener() {
    if (opener_) SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
}

bool SdlAudioBackend::WaitUntilOpen() {
    JoinOpener();
    ReportOpening();
    return state_ == State::Open;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Joined first, as the worker still writes to this object and device_ isn't settled until it
    // ends.
    JoinOpener();
    ReportOpening();
    // Still 0 when the opening failed, in which case OpenDevice has already given back the
    // subsystem or never had it.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for the callback to finish
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::ReportOpening() {
    if (reported_) return;
    const State state = state_.load();
    if (state == State::Opening) return;
    reported_ = true;
    if (state == State::Open) Log::Info(message_);
    else Log::Warning(message_);
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A frame is two floats, 8 bytes, so a buffer of 1024 frames comes as 8192 bytes.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    std::lock_guard lock(backend->mixerLock_);
    backend->mixer_.Mix(reinterpret_cast<float*>(stream), frames, backend->rate_.load(std::memory_order_relaxed));
}

int SdlAudioBackend::Play(const std::string& clip, float volume, float pitch, bool loop) {
    ReportOpening();
    // Loops go on to the clip lookup in every state, Failed included; -1 leaves the caller with no
    // voice.
    if (!loop && state_ != State::Open) return -1;
    std::shared_ptr<const AudioClip> found = AudioClipLibrary::Shared().Find(clip);
    if (!found) {
        // insert says whether the name is new, so a missing clip asked for again and again is
        // warned about once.
        if (missing_.insert(clip).second) Log::Warning("audio: no clip named '" + clip + "'");
        return -1;
    }
    // Taken after the clip lookup, so the audio callback isn't kept waiting while the library is
    // searched.
    std::lock_guard lock(mixerLock_);
    return mixer_.Play(std::move(found), volume, pitch, loop);
}

void SdlAudioBackend::Pause(int voice) {
    std::lock_guard lock(mixerLock_);
    mixer_.Pause(voice);
}

void SdlAudioBackend::Resume(int voice) {
    std::lock_guard lock(mixerLock_);
    mixer_.Resume(voice);
}

void SdlAudioBackend::Stop(int voice) {
    std::lock_guard lock(mixerLock_);
    mixer_.Stop(voice);
}

void SdlAudioBackend::SetPitch(int voice, float pitch) {
    std::lock_guard lock(mixerLock_);
    mixer_.SetPitch(voice, pitch);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    std::lock_guard lock(mixerLock_);
    mixer_.SetVolume(voice, volume);
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    std::lock_guard lock(mixerLock_);
    return mixer_.IsPlaying(voice);
}

}  // namespace ravel
