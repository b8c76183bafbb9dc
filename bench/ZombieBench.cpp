#include <benchmark/benchmark.h>

#include <string>

#include "content/TemplateRegistry.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/controller/Core.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/gv.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieTypes.h"

namespace {

using namespace ravel;
using namespace ravel::game;

// A street controller reached through a Core that never starts, and its zombie holder.
struct Street {
    Engine engine;
    LevelRunner* runner = nullptr;
    Object* holder = nullptr;

    Street() {
        FreshLaunch();
        content::RegisterTemplates();
        Object* shell = Object::Create("Shell");
        shell->SetActive(false);
        gv::core = shell->AddComponent<Core>();
        runner = Object::Create("Street")->AddComponent<LevelRunner>();
        gv::core->levelRunner = runner;
        holder = Object::Create("ZombieHolder", &runner->object());
        runner->zombieHolder = holder;
    }
    ~Street() { FreshLaunch(); }

    Zombie* Send(int kind, float x, float z) {
        const ZombieType& type = ZombieTypes::zombies[kind];
        auto* zombie = Templates::Instantiate<Zombie>("Zombie_" + type._path, holder);
        zombie->transform().SetLocalPosition({x, -5.51f, z});
        zombie->transform().SetLocalEulerAngles({0, 90, 0});
        zombie->InitMe(type);
        runner->zombies.emplace_back(zombie);
        return zombie;
    }
    // Everything a death left on the street (gore, debris, corpses) gone, and the frame that removes it.
    void Sweep() {
        for (Object* o : runner->object().children())
            if (o != holder) Destroy(o);
        for (Object* o : holder->children()) Destroy(o);
        runner->zombies.clear();
        engine.Frame(1.0f / 60);
    }
};

// One frame of a busy street: forty zombies of four kinds advancing and animating.
void BM_FrameOfFortyZombies(benchmark::State& state) {
    Street street;
    for (int i = 0; i < 40; ++i)
        street.Send((i % 4) * 2, Random::Range(-80.0f, -30.0f), -3.56f + 1.8f * static_cast<float>(i % 4));
    street.engine.Frame(1.0f / 60);
    for (auto _ : state) street.engine.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameOfFortyZombies)->Unit(benchmark::kMicrosecond);

// A zombie sent and killed: the copy, its particles, the death and its thirty
// gore pieces, and the frame they first move in.
void BM_ZombieSentAndKilled(benchmark::State& state) {
    Street street;
    for (auto _ : state) {
        Zombie* z = street.Send(0, -30, 0);
        z->ExplodeMe();
        street.engine.Frame(1.0f / 60);
        state.PauseTiming();
        street.Sweep();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZombieSentAndKilled)->Unit(benchmark::kMicrosecond);

// A bomber's blast among eight zombies: the kills, the burst and the hundred
// debris pieces, and the frame they first move in.
void BM_BomberBlastOfAHundredPieces(benchmark::State& state) {
    Street street;
    for (auto _ : state) {
        state.PauseTiming();
        Zombie* bomber = street.Send(ZombieTypes::kExploder, -30, 0);
        for (int i = 0; i < 8; ++i)
            street.Send(0, -34.0f + static_cast<float>(i), -2.0f + 0.5f * static_cast<float>(i));
        state.ResumeTiming();
        bomber->ExplodeMe();
        street.engine.Frame(1.0f / 60);
        state.PauseTiming();
        street.Sweep();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BomberBlastOfAHundredPieces)->Unit(benchmark::kMicrosecond);

}  // namespace
