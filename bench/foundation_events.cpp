// Event dispatch to 100 listeners and a frame of running tweens: time per dispatch, and proof
// that steady-state dispatching and tween steps allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/World.h"
#include "foundation/EventManager.h"
#include "foundation/KelvoTween.h"
#include "foundation/SceneSetup.h"

namespace {
std::atomic<long> g_allocs{0};

// Every form of new and delete goes through malloc and free, so none is mismatched.
void* Allocate(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t n, std::align_val_t a) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  const std::size_t al = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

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
  const long before = g_allocs.load();
  long dispatches = 0;
  for (auto _ : state) {
    EventManager::DispatchEvent("UPDATE_NUM_COINS");
    ++dispatches;
  }
  const long allocs = g_allocs.load() - before;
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
  const long before = g_allocs.load();
  long frames = 0;
  for (auto _ : state) {
    world.Frame(0.02);  // one physics step: 200 tween steps
    ++frames;
  }
  const long allocs = g_allocs.load() - before;
  state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(frames);
  if (allocs != 0) state.SkipWithError("steady tween steps allocated");
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
