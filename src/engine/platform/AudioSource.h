#pragma once
#include <string>

#include "engine/core/Component.h"

namespace ravel {

// A sound emitter on a scene object: one clip, played, paused and re-pitched.
class AudioSource : public Component {
    RAVEL_COMPONENT(AudioSource)
public:
    std::string clip;  // clip name, e.g. "shot", "music"
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

    void Awake() override;
    void OnDestroy() override;

protected:
    // A copy plays nothing until told to.
    AudioSource(const AudioSource& o)
        : Component(o), clip(o.clip), volume(o.volume), loop(o.loop), playOnAwake(o.playOnAwake), pitch_(o.pitch_) {}

public:
    AudioSource() = default;

private:
    float pitch_ = 1;
    int voice_ = -1;
};

}  // namespace ravel
