// Cost of a frame with 10,000 waiting routines in a loaded scene with no events, and proof
// that steady-state frames allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#include "engine/core/World.h"

namespace {
struct Ticker : engine::Component {
  engine::Routine Loop(int kind) {
    for (;;) {
      switch (kind % 4) {
        case 0: co_await engine::NextFrame(); break;
        case 1: co_await engine::WaitForSeconds(0.5); break;
        case 2: co_await engine::WaitRealSeconds(0.25); break;
        default: co_await engine::NextPhysicsStep(); break;
      }
    }
  }
  void Start() override {
    for (int i = 0; i < 100; ++i) StartRoutine(Loop(i));
  }
};

void BM_FrameWith10000Routines(benchmark::State& state) {
  engine::World world;
  world.RegisterScene(1, "Bench", [](engine::Scene&) {
    for (int i = 0; i < 100; ++i) engine::GameObject::Create("obj")->AddComponent<Ticker>();
  });
  world.LoadSceneNow(1);
  for (int i = 0; i < 120; ++i) world.Frame(1.0 / 60);  // warm up: vectors reach their size
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    world.Frame(1.0 / 60);
    ++frames;
  }
  state.counters["routines"] = static_cast<double>(world.RoutineCount());
  state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameWith10000Routines)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
