// Event dispatch to 100 listeners and a frame of running tweens: time per dispatch, and proof
// that steady-state dispatching and tween steps allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#include "engine/core/World.h"
#include "foundation/EventManager.h"
#include "foundation/KelvoTween.h"
#include "foundation/SceneSetup.h"

namespace {

struct Hearer : engine::Component {
  long heard = 0;
  void Hear() { ++heard; }
};

void BM_DispatchTo100Listeners(benchmark::State& state) {
  engine::World world;
  CreateSceneEventManager();
  for (int i = 0; i < 100; ++i) {
    auto* h = engine::GameObject::Create("hearer")->AddComponent<Hearer>();
    EventManager::AddEventListener("UPDATE_NUM_COINS", Utils::Delegates::Callback(h, &Hearer::Hear));
  }
  EventManager::DispatchEvent("UPDATE_NUM_COINS");  // warm up
  const long before = bench::Allocations();
  long dispatches = 0;
  for (auto _ : state) {
    EventManager::DispatchEvent("UPDATE_NUM_COINS");
    ++dispatches;
  }
  const long allocs = bench::Allocations() - before;
  state.counters["allocs_per_dispatch"] = static_cast<double>(allocs) / static_cast<double>(dispatches);
  if (allocs != 0) state.SkipWithError("steady dispatching allocated");
}
BENCHMARK(BM_DispatchTo100Listeners);

void BM_TweenStep(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 100; ++i) {
    auto* g = engine::GameObject::Create("mover");
    auto* t = g->AddComponent<KelvoTween>();
    // Far enough that no motion arrives while the benchmark runs.
    t->MoveTo(KelvoTween::Hash("x", 1.0e9f, "speed", 1.0f));
    t->RotateTo(KelvoTween::Hash("y", 170.0f, "speed", 1.0e-6f));
  }
  for (int i = 0; i < 120; ++i) world.Frame(0.02);  // warm up
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    world.Frame(0.02);  // one physics step: 200 tween steps
    ++frames;
  }
  const long allocs = bench::Allocations() - before;
  state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(frames);
  if (allocs != 0) state.SkipWithError("steady tween steps allocated");
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
