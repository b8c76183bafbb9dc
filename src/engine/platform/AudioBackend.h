#pragma once
#include <climits>
#include <map>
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
// A play never ends by itself here, so once more than kKept plays are on
// record the stopped ones are forgotten: a long headless run keeps only what
// still "sounds".
class NullAudioBackend final : public AudioBackend {
public:
    static constexpr size_t kKept = 1024;

    struct Voice {
        std::string clip;
        float volume = 1, pitch = 1;
        bool loop = false, paused = false, stopped = false;
    };

    int Play(const std::string& clip, float volume, float pitch, bool loop) override {
        if (voices_.size() >= kKept) std::erase_if(voices_, [](const auto& v) { return v.second.stopped; });
        voices_[next_] = {clip, volume, pitch, loop, false, false};
        return next_ < INT_MAX ? next_++ : next_;
    }
    void Pause(int v) override {
        if (Voice* voice = Find(v)) voice->paused = true;
    }
    void Resume(int v) override {
        if (Voice* voice = Find(v)) voice->paused = false;
    }
    void Stop(int v) override {
        if (Voice* voice = Find(v)) voice->stopped = true;
    }
    void SetPitch(int v, float p) override {
        if (Voice* voice = Find(v)) voice->pitch = p;
    }
    void SetVolume(int v, float vol) override {
        if (Voice* voice = Find(v)) voice->volume = vol;
    }
    bool IsPlaying(int v) const override {
        auto it = voices_.find(v);
        return it != voices_.end() && !it->second.paused && !it->second.stopped;
    }
    // The plays on record, oldest first.
    std::vector<Voice> voices() const {
        std::vector<Voice> out;
        for (const auto& [id, v] : voices_) out.push_back(v);
        return out;
    }

private:
    Voice* Find(int v) {
        auto it = voices_.find(v);
        return it != voices_.end() ? &it->second : nullptr;
    }
    std::map<int, Voice> voices_;
    int next_ = 0;
};

}  // namespace ravel
