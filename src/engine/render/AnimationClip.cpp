/*
 * Samples keyed position, rotation and scale tracks and writes the result to a Transform. Apply
 * handles each property that has keys: Find picks the two keys around the time, then Linear or
 * ShortWay blends them. Keys must be in time order, for the search as well as for duration().
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mat4.h"

namespace ravel {

namespace {

// The two keys around t and how far t is from the first to the second (0..1).
struct Span {
    const AnimationClip::Key* a;
    const AnimationClip::Key* b;
    float u;
};

Span Find(const std::vector<AnimationClip::Key>& keys, float t) {
    if (t <= keys.front().time) return {&keys.front(), &keys.front(), 0};
    if (t >= keys.back().time) return {&keys.back(), &keys.back(), 0};
    // Finds the first key later than t. With keys at 0, 0.4 and 0.8, t = 0.5 lies between the last
    // two with u = 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const AnimationClip::Key& k) { return time < k.time; });
    const AnimationClip::Key& b = *next;
    const AnimationClip::Key& a = *(next - 1);
    const float gap = b.time - a.time;
    return {&a, &b, gap > 0 ? (t - a.time) / gap : 1.0f};
}

Vec3 Linear(const std::vector<AnimationClip::Key>& keys, float t) {
    const Span s = Find(keys, t);
    return Vec3::Lerp(s.a->value, s.b->value, s.u);
}

Vec3 ShortWay(const std::vector<AnimationClip::Key>& keys, float t) {
    const Span s = Find(keys, t);
    Vec3 v;
    // The result is not wrapped: halfway from 350 to 10 gives 360.
    for (int i = 0; i < 3; ++i) v[i] = s.a->value[i] + DeltaAngle(s.a->value[i], s.b->value[i]) * s.u;
    return v;
}

}  // namespace

AnimationClip::Track& AnimationClip::Part(const std::string& path) {
    for (Track& t : tracks)
        if (t.path == path) return t;
    // Adding can move the other tracks, so a reference from an earlier call must not be kept.
    tracks.push_back({path, {}, {}, {}});
    return tracks.back();
}

float AnimationClip::duration() const {
    if (length > 0) return length;
    float last = 0;
    for (const Track& t : tracks)
        for (const auto* keys : {&t.position, &t.euler, &t.scale})
            if (!keys->empty()) last = std::max(last, keys->back().time);
    return last;
}

void AnimationClip::Apply(const Track& track, float t, Transform& part) {
    if (!track.position.empty()) part.SetLocalPosition(Linear(track.position, t));
    if (!track.euler.empty()) part.SetLocalEulerAngles(ShortWay(track.euler, t));
    if (!track.scale.empty()) part.SetLocalScale(Linear(track.scale, t));
}

}  // namespace ravel
