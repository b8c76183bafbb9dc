#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/platform/HeadlessDriver.h"

namespace {

// A component doing a little work every frame, as the game's per-frame handlers do.
class Spinner : public ravel::Component {
    RAVEL_COMPONENT(Spinner)
    float speed = 90;
    void Update() override {
        ravel::Vec3 e = transform().localEulerAngles();
        e.y += speed * (1.0f / 60.0f);
        transform().SetLocalEulerAngles(e);
    }
};

// One frame of a world holding 2,000 objects, each with an updating component.
void BM_FrameWith2000UpdatingObjects(benchmark::State& state) {
    ravel::Engine engine;
    for (int i = 0; i < 2000; ++i) ravel::Object::Create("Spinner")->AddComponent<Spinner>();
    engine.Frame(1.0f / 60);  // everything starts
    for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameWith2000UpdatingObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
