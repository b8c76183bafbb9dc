#pragma once
#include <string>
#include <vector>

#include "engine/math/Vec3.h"

namespace ravel {

class Transform;

// Keyed local transforms of a model's parts over time, as content writes them:
//
//   AnimationClip walk;
//   walk.length = 0.8f;
//   walk.Part("LegL").euler = {{0, {30, 0, 0}}, {0.4f, {-30, 0, 0}}, {0.8f, {30, 0, 0}}};
//   walk.Part("Body").position = {{0, {0, 1, 0}}, {0.2f, {0, 1.1f, 0}}, {0.4f, {0, 1, 0}}};
//
// Values between keys are linear; Euler angles (degrees) turn each axis the short
// way, so a key at 350 followed by one at 10 passes through 0. Before its first
// key a property holds that key's value, after its last the last's. A property
// without keys is left as it is.
class AnimationClip {
public:
    struct Key {
        float time = 0;  // seconds from the clip's start
        Vec3 value;
    };
    struct Track {
        std::string path;  // the part, by child names below the animator's object ("Body/ArmL"); "" the object itself
        std::vector<Key> position, euler, scale;  // local values, keys in time order
    };

    // Seconds; 0 takes the time of the last key.
    float length = 0;
    // Loops from the start; otherwise plays once and holds its last pose.
    bool loop = true;
    std::vector<Track> tracks;

    // The track of the part at path, added if there is none yet.
    Track& Part(const std::string& path);
    // The length in seconds (length, or the last key's time).
    float duration() const;
    // Poses one part at time t (seconds into the clip, within 0..duration).
    static void Apply(const Track& track, float t, Transform& part);
};

}  // namespace ravel
