#include <benchmark/benchmark.h>

#include "LaunchedGame.h"
#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/HeadlessDriver.h"
#include "game/combat/Gun.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"

namespace {

using namespace ravel;
using namespace ravel::game;

struct Launched : bench::LaunchedGame {
    Launched() : LaunchedGame("gun-bench") {}
    Gun& gun() const { return *core->levelRunner->gun; }
};

// The first street's frame without a shot, to set the shot's cost against.
void BM_FrameOfTheFirstStreet(benchmark::State& state) {
    Launched game;
    HeadlessDriver driver(*game.engine);
    for (auto _ : state) driver.AdvanceFrames(1);
}
BENCHMARK(BM_FrameOfTheFirstStreet)->Unit(benchmark::kMicrosecond);

// One street shot and the frame it falls in: the round spent on the meter,
// the shot ray, the flash, the bullet made and pushed, the kicks; the magazine
// topped up so that it never reloads.
void BM_StreetShotAndItsFrame(benchmark::State& state) {
    Launched game;
    HeadlessDriver driver(*game.engine);
    for (auto _ : state) {
        gv::bulletCount = gv::bulletMax;
        game.gun().Fire(false);
        driver.AdvanceFrames(1);
    }
}
BENCHMARK(BM_StreetShotAndItsFrame)->Unit(benchmark::kMicrosecond);

// Taking up a gun: the catalogue's values, its model, and the meter's icons
// for the largest magazine (the mini gun's 60 rounds in two columns).
void BM_SetGunTypeOfSixtyRounds(benchmark::State& state) {
    Launched game;
    HeadlessDriver driver(*game.engine);
    pd::saveData().currentGun = 10;
    for (auto _ : state) {
        game.gun().SetGunType();
        state.PauseTiming();
        driver.AdvanceFrames(1);  // the old icons go at the frame's end
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetGunTypeOfSixtyRounds)->Unit(benchmark::kMicrosecond);

}  // namespace
