/*
 * Times a whole engine frame with 200 animated hierarchies in it. One model is built by hand and
 * given an Animator, the rest are made from it with Instantiate, and one frame runs untimed so
 * that the loop measures steady frames.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Animator.h"

namespace {

// One frame of a crowded street: 200 walking zombies, each swinging and bobbing
// eight parts (three keys a part).
void BM_FrameWith200WalkingZombies(benchmark::State& state) {
    using namespace ravel;
    Engine engine;
    auto walk = std::make_shared<AnimationClip>();
    walk->length = 0.8f;
    // Paths from the model down, so they must match the objects created below: "Body/Head" is the
    // Head made under Body.
    const char* parts[] = {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "LegL", "LegR", "LegL/Foot", "LegR/Foot"};
    for (const char* p : parts) walk->Part(p).euler = {{0, {25, 0, 0}}, {0.4f, {335, 0, 0}}, {0.8f, {25, 0, 0}}};
    auto set = std::make_shared<AnimatorController>();
    set->AddState("Walk", walk);

    Object* model = Object::Create("Zombie");
    Object* body = Object::Create("Body", model);
    for (const char* p : {"Head", "ArmL", "ArmR"}) Object::Create(p, body);
    for (const char* p : {"LegL", "LegR"}) Object::Create("Foot", Object::Create(p, model));
    model->AddComponent<Animator>()->SetController(set);
    for (int i = 1; i < 200; ++i) Instantiate(*model);
    engine.Frame(1.0f / 60);  // everything starts
    for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameWith200WalkingZombies)->Unit(benchmark::kMicrosecond);

}  // namespace
