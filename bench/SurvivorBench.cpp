#include <benchmark/benchmark.h>

#include "content/TemplateRegistry.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/gv.h"
#include "game/safehouse/RunningMan.h"

namespace {

// The safe house's room at its fullest: 25 residents made from their models,
// each dressed in its saved look and standing (the template is built once,
// before the loop; each pass makes and destroys the 25).
void BM_MakeTwentyFiveResidents(benchmark::State& state) {
    using namespace ravel;
    using namespace ravel::game;
    FreshLaunch();
    Engine engine;
    Log::SetEcho(nullptr);
    content::RegisterTemplates();
    const char* kinds[] = {"RunningMan", "RunningWoman", "RunningKid", "RunningKidDog", "RunningDog"};
    for (const char* kind : kinds) World::Current().Destroy(&RunningMan::Load(kind)->object());
    engine.Frame(1.0f / 60);
    for (auto _ : state) {
        Object* room = Object::Create("Room");
        for (int i = 0; i < 25; ++i) {
            gv::ResetClothesSafe();
            RunningMan* man = RunningMan::Load(kinds[i % 5], room);
            man->DoJob(-1);
        }
        World::Current().Destroy(room);
        engine.Frame(1.0f / 60);
    }
    Log::SetEcho(stderr);
}
BENCHMARK(BM_MakeTwentyFiveResidents)->Unit(benchmark::kMicrosecond);

}  // namespace
