#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/Haptics.h"
#include "engine/render/RenderBackend.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace ravel {

struct EngineConfig {
    int screenWidth = 1242;   // pixels
    int screenHeight = 2688;  // pixels
    int tweenCapacity = 5000;
    uint32_t seed = 1;  // the random source's seed
};

// One running game: its world and the systems that act on it, and the frame.
// Creating an Engine resets time, the random source, the render settings and the
// simulated services, as a fresh launch does; the last Engine created is the
// current one.
class Engine {
public:
    explicit Engine(const EngineConfig& config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // Systems are declared before the world so that they outlive its objects.
    PhysicsWorld& physics() { return physics_; }
    TweenManager& tweens() { return tweens_; }
    EventSystem& events() { return events_; }
    World& world() { return world_; }

    void SetRenderer(std::unique_ptr<RenderBackend> r) { renderer_ = std::move(r); }
    RenderBackend& renderer() { return *renderer_; }
    void SetAudio(std::unique_ptr<AudioBackend> a) { audio_ = std::move(a); }
    AudioBackend& audio() { return *audio_; }
    void SetHaptics(std::unique_ptr<HapticsBackend> h) { haptics_ = std::move(h); }
    HapticsBackend& haptics() { return *haptics_; }

    // One frame of realSeconds of real time. See Engine.cpp for the order.
    void Frame(float realSeconds);

private:
    PhysicsWorld physics_;
    TweenManager tweens_;
    EventSystem events_;
    std::unique_ptr<RenderBackend> renderer_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<HapticsBackend> haptics_;
    World world_;
    Engine* previous_ = nullptr;
};

}  // namespace ravel
