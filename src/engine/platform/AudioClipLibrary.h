#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioClip.h"

namespace ravel {

// The clips the game can play, by name. Used from the game thread only: a voice
// keeps its own reference to its clip, so replacing or clearing a clip never
// pulls samples from under the audio device.
class AudioClipLibrary {
public:
    // The one the audio backends look names up in.
    static AudioClipLibrary& Shared();

    // Adds the clip under its name, replacing one of the same name.
    void Register(AudioClip clip);
    // Null when there is no clip of that name.
    std::shared_ptr<const AudioClip> Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return clips_.count(name) != 0; }
    // Sorted.
    std::vector<std::string> Names() const;
    // False when there was none.
    bool Remove(const std::string& name) { return clips_.erase(name) != 0; }
    void Clear() { clips_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace ravel
