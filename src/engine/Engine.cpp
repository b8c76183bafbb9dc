#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/ReviewService.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/sdk/StoreSdk.h"

namespace ravel {

namespace {
Engine* gCurrent = nullptr;
// A physics step is due when its time is reached within this margin (game time
// is a sum of float steps).
constexpr double kStepEpsilon = 1e-6;
// The shortest physics step we take, so a mistaken setting cannot hang a frame.
constexpr float kMinFixedDelta = 1e-4f;
}  // namespace

Engine::Engine(const EngineConfig& config)
    : tweens_(config.tweenCapacity),
      renderer_(std::make_unique<NullRenderBackend>()),
      audio_(std::make_unique<NullAudioBackend>()),
      haptics_(std::make_unique<LoggingHaptics>()),
      previous_(gCurrent) {
    gCurrent = this;
    Time::Reset();
    Random::InitState(config.seed);
    RenderSettings::Reset();
    Application::Reset();
    EventLog::Reset();
    Analytics::Reset();
    SocialSdk::Reset();
    StoreSdk::Reset();
    AdNetwork::Reset();
    ReviewService::Reset();
    Screen::width = config.screenWidth;
    Screen::height = config.screenHeight;
}

Engine::~Engine() {
    if (gCurrent == this) gCurrent = previous_;
}

Engine& Engine::Current() {
    assert(gCurrent && "no Engine exists");
    return *gCurrent;
}

Engine* Engine::CurrentOrNull() { return gCurrent; }

// One frame, always in this order:
//   1. Start of the components enabled since the last frame;
//   2. as many physics steps as are due, each: FixedUpdate, integration, then
//      trigger and collision callbacks;
//   3. input: the UI's pointer events, then the store's callbacks queued in
//      earlier frames;
//   4. the ad network's countdowns and callbacks, Update of every component,
//      then the tweens;
//   5. the delayed calls that are due, then the review service's answers to
//      requests of earlier frames;
//   6. destruction of everything destroyed during the frame;
//   7. drawing.
// A frame longer than Time::maximumDeltaTime counts as that long. While
// Time::paused, game time does not move: no physics steps, no tweens, no
// delayed calls, and Update sees deltaTime 0.
void Engine::Frame(float realSeconds) {
    const float real = std::clamp(realSeconds, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = real;
    Time::unscaledTime += real;
    Time::deltaTime = Time::paused ? 0 : real * Time::timeScale;
    const double frameTime = Time::time + Time::deltaTime;
    ++Time::frameCount;

    world_.RunStarts();

    const float frameDelta = Time::deltaTime;
    for (;;) {
        const float step = std::max(Time::fixedDeltaTime, kMinFixedDelta);
        if (Time::fixedTime + step > frameTime + kStepEpsilon) break;
        Time::fixedTime += step;
        Time::time = Time::fixedTime;
        Time::deltaTime = step;
        Time::inFixedStep = true;
        world_.RunFixedUpdate();
        physics_.Step(step);
        Time::inFixedStep = false;
    }
    Time::time = frameTime;
    Time::deltaTime = frameDelta;

    events_.ProcessPointerEvents(world_);
    StoreSdk::DeliverCallbacks();

    AdNetwork::Update(real);
    world_.RunUpdate();
    if (!Time::paused) {
        tweens_.Update(Time::deltaTime);
        world_.RunDueInvokes();
    }
    ReviewService::DeliverDue();
    world_.FlushDestroyed();

    renderer_->Draw(world_);
}

}  // namespace ravel
