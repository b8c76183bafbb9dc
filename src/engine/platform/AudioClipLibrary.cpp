/*
 * Keeps clips in one sorted map of shared, read-only objects; Register moves the samples in, and
 * Find shares ownership instead of copying them.
 */
#include "engine/platform/AudioClipLibrary.h"

namespace ravel {

AudioClipLibrary& AudioClipLibrary::Shared() {
    static AudioClipLibrary library;
    return library;
}

void AudioClipLibrary::Register(AudioClip clip) {
    // The name is copied first because the move below takes it along with the samples.
    std::string name = clip.name;
    clips_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClipLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

}  // namespace ravel
