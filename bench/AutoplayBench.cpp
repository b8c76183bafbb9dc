#include <benchmark/benchmark.h>

#include "LaunchedGame.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessDriver.h"
#include "game/autoplay/AutoPlayer.h"

namespace {

using namespace ravel;

// A whole street played by the built-in player through the pointer, from its
// first frame to the next street built (the end panels on the way): the
// simulation's cost of a street. One iteration is one won street of the same
// game, so the streets grow harder as the iterations go on.
void BM_StreetPlayedByTheBuiltInPlayer(benchmark::State& state) {
    Log::SetEcho(nullptr);
    bench::LaunchedGame game("autoplay-bench");
    HeadlessDriver driver(*game.engine);
    game::AutoPlayer player(*game.engine, 1 << 20, [](const std::string&) {});
    int frames = 0;
    for (auto _ : state) {
        const int won = player.won();
        while (player.won() == won && !player.stuck()) {
            player.Step();
            driver.AdvanceFrames(1);
            ++frames;
        }
    }
    state.counters["frames/street"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    Log::SetEcho(stderr);
}
BENCHMARK(BM_StreetPlayedByTheBuiltInPlayer)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
