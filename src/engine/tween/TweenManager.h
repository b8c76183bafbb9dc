#pragma once

namespace ravel {

// Every running tween of one world, updated once a frame after the components.
class TweenManager {
public:
    explicit TweenManager(int capacity = 5000);
    ~TweenManager();
    static TweenManager& Current();

    // Advances every tween by dt game seconds.
    void Update(float dt);
};

}  // namespace ravel
