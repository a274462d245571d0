// Loading the level scene of campaign level 7: layout, grid, mower, camera and display (the
// target is under 50 ms).
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "foundation/LevelManager.h"
#include "foundation/ScenesList.h"
#include "level/flow/Game.h"
#include "level/flow/LevelScene.h"

namespace {

void BM_LevelSceneLoad(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Storage store;  // in memory
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  engine::World world;
  world.RegisterScene(ScenesList::GAME_SCENE, "GameScene", BuildLevelScene);
  world.RegisterScene(0, "Empty", [](engine::Scene&) {});
  LevelManager::OpenLevelNum(7, "Normal");  // the level to load; the scene is loaded here
  for (auto _ : state) {
    world.LoadSceneNow(ScenesList::GAME_SCENE);
    world.Frame(0.02);  // the first frame: every start runs
    if (!Game::Instance()) state.SkipWithError("no level");
    state.PauseTiming();
    world.LoadSceneNow(0);
    world.Frame(0.02);
    state.ResumeTiming();
  }
  engine::Storage::SetCurrent(previous);
}
BENCHMARK(BM_LevelSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
