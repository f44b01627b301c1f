// Engine core benchmarks: scene update, delayed calls, path lookup.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

void BM_SceneUpdate2000(benchmark::State& state) {
    Scene scene;
    // Every tenth object is top-level and the next nine become its children: 10 is created as root
    // child 1, then 11 to 19 find it through GetChild(1). This gives 200 parents with 9 children
    // each, and a parent always exists before it is looked up.
    for (int i = 0; i < 2000; ++i) {
        GameObject* o =
            scene.CreateObject("Obj" + std::to_string(i), i % 10 ? scene.root()->GetChild(i / 10) : nullptr);
        o->AddComponent<Spinner>();
    }
    for (auto _ : state) scene.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_SceneUpdate2000)->Unit(benchmark::kMicrosecond);

struct Waiter : Component {
    int fired = 0;
    Waiter() {
        Bind("Ping", [this] { ++fired; });
    }
};

// 10,000 calls pending far in the future: a frame must not pay for them.
void BM_Pending10000(benchmark::State& state) {
    Scene scene;
    auto* w = scene.CreateObject("W")->AddComponent<Waiter>();
    // At 1/60 s a tick, the earliest call is some 600 million ticks away.
    for (int i = 0; i < 10000; ++i) w->Invoke("Ping", 1.0e7f + i);
    for (auto _ : state) scene.Tick(1.0f / 60.0f);
    state.counters["pending"] = (double)scene.scheduler().PendingCount();
}
BENCHMARK(BM_Pending10000)->Unit(benchmark::kMicrosecond);

// Scheduling and firing: 10,000 calls spread over 100 frames.
void BM_Fire10000(benchmark::State& state) {
    for (auto _ : state) {
        Scene scene;
        auto* w = scene.CreateObject("W")->AddComponent<Waiter>();
        // Delays run from 0 to 99/60 s, with 100 calls sharing each one. The 102 ticks below reach
        // 1.7 s, past the last delay of 1.65 s.
        for (int i = 0; i < 10000; ++i) w->Invoke("Ping", (i % 100) / 60.0f);
        for (int f = 0; f < 102; ++f) scene.Tick(1.0f / 60.0f);
        benchmark::DoNotOptimize(w->fired);
    }
}
BENCHMARK(BM_Fire10000)->Unit(benchmark::kMillisecond);

void BM_FindByPath2000(benchmark::State& state) {
    Scene scene;
    // 20 top-level objects x 10 children x 10 grandchildren = 2,200 objects.
    for (int a = 0; a < 20; ++a) {
        GameObject* ga = scene.CreateObject("A" + std::to_string(a));
        for (int b = 0; b < 10; ++b) {
            GameObject* gb = ga->AddChild("B" + std::to_string(b));
            for (int c = 0; c < 10; ++c) gb->AddChild("C" + std::to_string(c));
        }
    }
    scene.MakeCurrent();
    // The path names the last child created at each level, so a search in creation order would
    // have the furthest to go.
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::Find("/A19/B9/C9"));
}
BENCHMARK(BM_FindByPath2000)->Unit(benchmark::kNanosecond);

}  // namespace
