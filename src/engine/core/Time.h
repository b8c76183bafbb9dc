#pragma once
#include <cstdint>

namespace ravel {

// Game and real time. The frame loop writes these; the game reads them (and sets
// timeScale and fixedDeltaTime).
struct Time {
    static inline float timeScale = 1;                // game seconds per real second
    static inline float fixedDeltaTime = 0.02f;       // physics step, in game seconds
    static inline float maximumDeltaTime = 1.0f / 3;  // longest real frame counted

    static inline float deltaTime = 0;          // this frame in game seconds (the step inside FixedUpdate)
    static inline float unscaledDeltaTime = 0;  // this frame in real seconds
    static inline double time = 0;              // game seconds since start (the step's time inside FixedUpdate)
    static inline double unscaledTime = 0;      // real seconds since start
    static inline double fixedTime = 0;         // game time of the last physics step
    static inline int64_t frameCount = 0;
    static inline bool inFixedStep = false;
    // Game time stands still (a full-screen advert is up): no physics steps,
    // deltaTime 0, tweens and delayed calls wait; Update and real time run on.
    static inline bool paused = false;

    // Back to a fresh launch.
    static void Reset() {
        timeScale = 1;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3;
        deltaTime = unscaledDeltaTime = 0;
        time = unscaledTime = fixedTime = 0;
        frameCount = 0;
        inFixedStep = false;
        paused = false;
    }
};

}  // namespace ravel
