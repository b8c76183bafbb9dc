#pragma once
#include <string>
#include <vector>

namespace ravel {

// One sound: mono samples in -1..1 at their own rate (the mixer resamples).
struct AudioClip {
    std::string name;
    int sampleRate = 48000;  // samples per second
    std::vector<float> samples;

    double duration() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

}  // namespace ravel
