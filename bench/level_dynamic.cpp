// The endless lawn: one lawn generated with its 329 elements created, started and registered
// with the grid and the grass counter (the target is under 5 ms), and one corner-to-corner path
// search on the hardest maze (reported in microseconds).
#include <benchmark/benchmark.h>

#include "combat/walkers/WaveAlgorithm.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/GameElementsList.h"
#include "level/grid/BorderElement.h"
#include "level/grid/Grass.h"
#include "level/grid/GrassController.h"
#include "level/grid/Kinds.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/Tree.h"
#include "level/layout/LevelGenerator.h"
#include "level/layout/LevelLoader.h"

namespace {

LevelGenerator* Generator() {
  auto* g = engine::GameObject::Create("LevelGenerator")->AddComponent<LevelGenerator>();
  g->transform().setPosition({-14, 0, -5});
  // The level's own cell templates, as the endless layout's loader gives them.
  RegisterGridKinds();
  g->grass = LevelLoader::CellTemplate(GameElementsList::GRASS);
  g->obstacles = {*LevelLoader::CellTemplate(GameElementsList::TREE),
                  *LevelLoader::CellTemplate(GameElementsList::BORDER_ELEMENT)};
  return g;
}

void BM_EndlessLawnGenerate(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::World world;
  uint64_t seed = 1;
  for (auto _ : state) {
    engine::GameObject* level = engine::GameObject::Create("Level");
    auto* counter = level->AddComponent<GameControllers::GrassController>();
    level->AddComponent<LevelDataController>();
    LevelGenerator* g = Generator();
    engine::Random::Seed(seed++);
    g->init(0.55f);
    world.Frame(0.02);  // every element starts and registers
    if (counter->totalCount < 11) state.SkipWithError("no grass counted");
    state.PauseTiming();
    engine::GameObject::Destroy(g->gameObject());
    engine::GameObject::Destroy(level);
    world.Frame(0.02);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EndlessLawnGenerate)->Unit(benchmark::kMillisecond);

void BM_WaveSearch(benchmark::State& state) {
  engine::World world;
  LevelGenerator* g = Generator();
  engine::Random::Seed(11);
  g->generate(0.75f);
  WaveAlgorithm* wave = engine::GameObject::Create("Rival")->AddComponent<WaveAlgorithm>();
  // Corner to corner: the first and last columns are always open.
  for (auto _ : state) benchmark::DoNotOptimize(wave->search({0, 0}, {g->width - 1, g->height - 1}));
  if (!wave->search({0, 0}, {g->width - 1, g->height - 1})) state.SkipWithError("no way across the maze");
}
BENCHMARK(BM_WaveSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
