#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace {

// One frame of a world with 10,000 running tweens: each object sways back and
// forth without end, as the game's pulsing buttons and swaying survivors do.
void BM_FrameWith10000Tweens(benchmark::State& state) {
    ravel::Engine engine(ravel::EngineConfig{.tweenCapacity = 20000});
    for (int i = 0; i < 10000; ++i) {
        ravel::Object* o = ravel::Object::Create("Swayer");
        ravel::Tweens::MoveLocal(*o, {1, 2, 3}, 0.5f + 0.0001f * i).SetEase(ravel::Ease::InOutQuad).SetLoopPingPong();
    }
    engine.Frame(1.0f / 60);  // every tween starts and reads its start value
    for (auto _ : state) engine.Frame(1.0f / 60);
    if (ravel::Tweens::count() != 10000) state.SkipWithError("tweens were lost");
}
BENCHMARK(BM_FrameWith10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
