// Loading the level scene of campaign level 7: layout, grid, mower, camera and display (the
// target is under 50 ms); and building a large lawn from its file, which must grow linearly with
// its cells (5,000 cells well under 0.2 s).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"
#include "level/layout/LevelLook.h"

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

// A grass lawn of 100 columns and the given number of rows, with a tree on bare ground here and
// there on every other row.
std::string LargeLawn(int rows) {
  std::string ground, blocks;
  for (int r = 0; r < rows; ++r) {
    std::string g(100, '.'), b(100, '.');
    for (int c = 3; r % 2 && c < 100; c += 7) {
      g[c] = '_';
      b[c] = 'T';
    }
    ground += std::string(r ? "," : "") + "\"" + g + "\"";
    blocks += std::string(r ? "," : "") + "\"" + b + "\"";
  }
  return R"({"version": 1, "settings": {}, "start": [-6, 5], "ground": [)" + ground + R"(], "blocks": [)" + blocks +
         "]}";
}

void BM_LargeLawnBuild(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const std::string text = LargeLawn(static_cast<int>(state.range(0)) / 100);
  RegisterLevelKinds();
  for (auto _ : state) {
    auto world = std::make_unique<engine::World>();
    LevelFile level;
    std::vector<LevelProblem> problems;
    if (!LevelFile::Read(text, "large.json", level, problems)) {
      state.SkipWithError(problems[0].ToString().c_str());
      break;
    }
    auto* root = engine::GameObject::Create("Level");
    LevelLoader::Build(*root, level);
    LevelLook::Dress(*root);
    world->Frame(0.02);  // every cell starts and registers
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LargeLawnBuild)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
