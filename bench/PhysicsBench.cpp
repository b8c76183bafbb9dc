#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using ravel::Object;
using ravel::Vec3;

// A busy street: a 200-long road slab, 100 static boxes (house fronts on both
// sides, parked cars and crates on the road), 150 zombies as dynamic boxes under
// gravity standing on the road in a loose crowd, and 5 trigger zones across it.
struct Street {
    std::vector<ravel::Rigidbody*> zombies;
    std::vector<ravel::Ray> rays;
    int step = 0;

    Street() {
        Object* road = Object::Create("road");
        road->transform().SetPosition({0, -0.5f, 50});
        road->AddComponent<ravel::BoxCollider>()->size = {20, 1, 200};

        for (int i = 0; i < 100; ++i) {
            Object* o = Object::Create("static");
            auto* box = o->AddComponent<ravel::BoxCollider>();
            if (i < 60) {  // house fronts, 30 a side
                o->transform().SetPosition({i % 2 ? 9.0f : -9.0f, 4, -40.0f + 6.0f * static_cast<float>(i / 2)});
                box->size = {2, 8, 5.5f};
            } else {  // cars and crates on the road, turned a little
                o->transform().SetPosition(
                    {-6.0f + static_cast<float>(i % 4) * 4, 0.75f, -30.0f + 4.0f * static_cast<float>(i - 60)});
                o->transform().SetLocalEulerAngles({0, static_cast<float>(i * 17 % 40), 0});
                box->size = {1.8f, 1.5f, 3.8f};
            }
        }
        for (int i = 0; i < 150; ++i) {
            Object* o = Object::Create("zombie");
            // 10 across, 15 deep, 1.2 apart: neighbours do not touch at rest.
            o->transform().SetPosition(
                {-5.4f + 1.2f * static_cast<float>(i % 10), 0.9f, 5.0f + 1.2f * static_cast<float>(i / 10)});
            o->AddComponent<ravel::BoxCollider>()->size = {0.6f, 1.8f, 0.6f};
            zombies.push_back(o->AddComponent<ravel::Rigidbody>());
        }
        for (int i = 0; i < 5; ++i) {
            Object* o = Object::Create("zone");
            o->transform().SetPosition({0, 1, -10.0f + 12.0f * static_cast<float>(i)});
            auto* box = o->AddComponent<ravel::BoxCollider>();
            box->size = {16, 2, 3};
            box->isTrigger = true;
        }
        // The gun's aim rays from the camera above the player into the crowd.
        for (int i = 0; i < 60; ++i) {
            const Vec3 target{-6.0f + 0.2f * static_cast<float>(i), 1, 8.0f + 0.25f * static_cast<float>(i)};
            const Vec3 eye{0, 3, -12};
            rays.emplace_back(eye, target - eye);
        }
    }

    // The crowd shuffles forwards and back (turning every 50 steps) so the
    // street keeps the same shape however long the benchmark runs.
    void Walk() {
        const float speed = (step++ / 50) % 2 ? 1.0f : -1.0f;
        for (size_t i = 0; i < zombies.size(); ++i) {
            zombies[i]->velocity.z = speed;
            zombies[i]->velocity.x = (i % 3 == 0) ? 0.3f * speed : 0.0f;  // some drift into their neighbours
        }
    }
};

// One physics step of the street with the 60 aim rays of that step.
void BM_PhysicsStepBusyStreetWith60Rays(benchmark::State& state) {
    ravel::Engine engine;
    Street street;
    ravel::PhysicsWorld& physics = engine.physics();
    for (int i = 0; i < 10; ++i) physics.Step(0.02f);  // settle onto the road
    int hits = 0;
    for (auto _ : state) {
        street.Walk();
        ravel::RaycastHit hit;
        for (const ravel::Ray& r : street.rays) hits += physics.Raycast(r, hit);
        physics.Step(0.02f);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PhysicsStepBusyStreetWith60Rays)->Unit(benchmark::kMicrosecond);

// The two halves of the above, apart.
void BM_PhysicsStepBusyStreet(benchmark::State& state) {
    ravel::Engine engine;
    Street street;
    for (int i = 0; i < 10; ++i) engine.physics().Step(0.02f);
    for (auto _ : state) {
        street.Walk();
        engine.physics().Step(0.02f);
    }
}
BENCHMARK(BM_PhysicsStepBusyStreet)->Unit(benchmark::kMicrosecond);

void BM_60RaysIntoBusyStreet(benchmark::State& state) {
    ravel::Engine engine;
    Street street;
    for (int i = 0; i < 10; ++i) engine.physics().Step(0.02f);
    int hits = 0;
    for (auto _ : state) {
        ravel::RaycastHit hit;
        for (const ravel::Ray& r : street.rays) hits += engine.physics().Raycast(r, hit);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_60RaysIntoBusyStreet)->Unit(benchmark::kMicrosecond);

}  // namespace
