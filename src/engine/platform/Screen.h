#pragma once

namespace ravel {

// The drawing surface's size in pixels (the window, or the headless frame).
struct Screen {
    static inline int width = 1242;
    static inline int height = 2688;
    static float aspect() { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace ravel
