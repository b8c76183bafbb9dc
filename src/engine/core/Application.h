#pragma once

namespace ravel {

// What the game asks of the application's frame pacing; the app's main loop
// reads it. A fresh launch has the platform's defaults.
struct Application {
    static inline int targetFrameRate = -1;  // frames a second; -1: the platform's default
    static inline int vSyncCount = 1;        // 0: no vertical sync; n: wait for every n-th refresh

    static void Reset() {
        targetFrameRate = -1;
        vSyncCount = 1;
    }
};

}  // namespace ravel
