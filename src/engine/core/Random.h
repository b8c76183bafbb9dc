#pragma once
#include <cstdint>

namespace ravel {

// The game's one random source, seedable so a street replays identically.
// Integer draws exclude the upper bound (equal bounds give the bound); float
// draws include both bounds.
class Random {
public:
    static void InitState(uint32_t seed);
    // [min, max) for min < max; min when equal; (max, min] when max < min.
    static int Range(int min, int max);
    // [min, max], both included (in either order).
    static float Range(float min, float max);
    // [0, 1], both included.
    static float value();
    static uint32_t NextUInt();

private:
    static inline uint32_t s_[4] = {0x12345678u, 0x9abcdef0u, 0x0fedcba9u, 0x87654321u};
};

}  // namespace ravel
