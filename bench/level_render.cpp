// A drawn frame of campaign level 7 in play at 1280 x 720 on the offscreen driver (the target
// is at least 60 frames a second: the "fps" counter).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/CanvasSystem.h"
#include "foundation/LevelManager.h"
#include "foundation/ScenesList.h"
#include "level/flow/Game.h"
#include "level/flow/LevelScene.h"
#include "level/sim/Autopilot.h"

namespace {

void BM_Level7Frame(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
  engine::Storage store;
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  {
    engine::World world;
    engine::Window window;
    engine::WindowOptions wo;
    wo.headless = true;
    wo.vsync = false;
    engine::RenderSystem render;
    if (!window.Open(wo) || !render.Attach(&window)) {
      state.SkipWithError("no offscreen GL");
    } else {
      render.swapBuffers = false;
      engine::CanvasSystem::Attach(world);
      world.AddSystem(&render);
      world.RegisterScene(ScenesList::GAME_SCENE, "GameScene", BuildLevelScene);
      LevelManager::OpenLevelNum(7, "Normal");
      world.LoadSceneNow(ScenesList::GAME_SCENE);
      engine::GameObject::Create("Autopilot")->AddComponent<Autopilot>();
      world.RunFor(3, 0.02);  // in play, a few tiles cut
      for (auto _ : state) {
        world.Frame(1.0 / 60);
        render.renderer().Finish();  // the frame is done, not only queued
      }
      state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
      world.RemoveSystem(&render);
      render.Detach();
    }
    window.Close();
  }
  engine::Storage::SetCurrent(previous);
  SDL_Quit();
}
BENCHMARK(BM_Level7Frame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
