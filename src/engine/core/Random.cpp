/*
 * Produces the random numbers from one static four-word state, which each draw advances. Replaying
 * a sequence therefore needs the same seed and the same draws in the same order.
 */
#include "engine/core/Random.h"

namespace ravel {

void Random::InitState(uint32_t seed) {
    // Spread the seed over the state (splitmix-style), never all zero.
    uint64_t z = seed;
    for (auto& word : s_) {
        z += 0x9e3779b97f4a7c15ull;
        uint64_t x = z;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
        word = static_cast<uint32_t>(x ^ (x >> 31));
    }
    // xorshift can never leave an all-zero state; it would return 0 forever.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextUInt() {
    // xorshift128
    uint32_t t = s_[3];
    const uint32_t s = s_[0];
    s_[3] = s_[2];
    s_[2] = s_[1];
    s_[1] = s;
    t ^= t << 11;
    t ^= t >> 8;
    s_[0] = t ^ s ^ (s >> 19);
    return s_[0];
}

int Random::Range(int min, int max) {
    // Equal bounds return without a draw, so the sequence does not advance.
    if (min == max) return min;
    if (min < max) {
        // Widened to 64 bits because the distance between two ints can overflow int.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(min) - max);
    // Range(5, 2) has span 3 and yields 2 + 1 + (0..2), so 3 to 5.
    return static_cast<int>(static_cast<int64_t>(max) + 1 + static_cast<int64_t>(NextUInt() % span));
}

float Random::value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float Random::Range(float min, float max) {
    const float u = value();
    if (u >= 1.0f) return max;  // the upper bound is drawn exactly, not a rounding of it
    return min + (max - min) * u;
}

}  // namespace ravel
