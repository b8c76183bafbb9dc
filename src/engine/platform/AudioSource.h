#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ravel {

// A sound emitter on a scene object: one clip, played, paused and re-pitched.
// With voices above 1, a play does not cut the one before it short: up to that
// many of its plays sound at once (the oldest gives way to a new one beyond
// that), as a gun's shots overlap.
class AudioSource : public Component {
    RAVEL_COMPONENT(AudioSource)
public:
    std::string clip;  // clip name, e.g. "shot", "music"
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    int voices = 1;  // plays that may sound at once

    void Play();
    // Pause, UnPause and Stop act on every play still sounding.
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    float pitch() const { return pitch_; }
    // The pitch of the plays to come, and with one voice of the one sounding.
    void SetPitch(float pitch);

    void Awake() override;
    void OnDestroy() override;

protected:
    // A copy plays nothing until told to.
    AudioSource(const AudioSource& o)
        : Component(o),
          clip(o.clip),
          volume(o.volume),
          loop(o.loop),
          playOnAwake(o.playOnAwake),
          voices(o.voices),
          pitch_(o.pitch_) {}

public:
    AudioSource() = default;

private:
    float pitch_ = 1;
    std::vector<int> voices_;  // the backend's voices of this source's plays, oldest first
};

}  // namespace ravel
