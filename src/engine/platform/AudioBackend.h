#pragma once
#include <string>
#include <vector>

namespace ravel {

// Plays sound clips by name. Voices are small ids; -1 means "could not play"
// (no device, unknown clip), which leaves the game silent, never stopped.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int Play(const std::string& clip, float volume, float pitch, bool loop) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

// No sound at all; remembers what it was asked, for tests and headless play.
class NullAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::string clip;
        float volume = 1, pitch = 1;
        bool loop = false, paused = false, stopped = false;
    };

    int Play(const std::string& clip, float volume, float pitch, bool loop) override {
        voices_.push_back({clip, volume, pitch, loop, false, false});
        return static_cast<int>(voices_.size()) - 1;
    }
    void Pause(int v) override {
        if (Valid(v)) voices_[v].paused = true;
    }
    void Resume(int v) override {
        if (Valid(v)) voices_[v].paused = false;
    }
    void Stop(int v) override {
        if (Valid(v)) voices_[v].stopped = true;
    }
    void SetPitch(int v, float p) override {
        if (Valid(v)) voices_[v].pitch = p;
    }
    void SetVolume(int v, float vol) override {
        if (Valid(v)) voices_[v].volume = vol;
    }
    bool IsPlaying(int v) const override { return Valid(v) && !voices_[v].paused && !voices_[v].stopped; }
    const std::vector<Voice>& voices() const { return voices_; }

private:
    bool Valid(int v) const { return v >= 0 && v < static_cast<int>(voices_.size()); }
    std::vector<Voice> voices_;
};

}  // namespace ravel
