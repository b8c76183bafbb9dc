#include <benchmark/benchmark.h>

#include "content/TemplateRegistry.h"
#include "content/level/StreetContent.h"
#include "content/level/StreetLayout.h"
#include "content/level/VehicleContent.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessDriver.h"
#include "game/controller/FreshLaunch.h"
#include "game/level/Runner_SceneManager.h"
#include "game/level/Vehicle.h"

namespace {

// One frame of the street's machinery at driving speed: four road pieces
// sliding (each a kinematic body with its road, building blocks and sticking
// volume), recycled as they fall behind, and the shaking vehicle turning its wheels.
void BM_FrameOfTheStreetTreadmill(benchmark::State& state) {
    ravel::game::FreshLaunch();
    ravel::Engine engine{ravel::EngineConfig{}};
    ravel::content::RegisterTemplates();
    ravel::Object* world = ravel::Object::Create("World");
    ravel::content::level::AddStreetScenery(*world)->speed = 20;
    ravel::Object* street = ravel::Object::Create("Level6", world);
    street->transform().SetLocalEulerAngles(ravel::content::level::kStreetRootRotation);
    ravel::content::level::AddStreetVehicle(*street)->Begin();
    ravel::HeadlessDriver driver(engine);
    driver.AdvanceFrames(2);
    for (auto _ : state) driver.AdvanceFrames(1);
    ravel::game::FreshLaunch();
}
BENCHMARK(BM_FrameOfTheStreetTreadmill)->Unit(benchmark::kMicrosecond);

}  // namespace
