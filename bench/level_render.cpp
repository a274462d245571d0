// A drawn frame of campaign level 7 in play at 1280 x 720 on the offscreen driver (the target
// is at least 60 frames a second: the "fps" counter). Level7Frame/N draws the level with exactly
// the effects N names (1 shadows, 2 edge smoothing, 4 glow); Level7Settings draws it as a player
// with fresh settings sees it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/CanvasSystem.h"
#include "foundation/LevelManager.h"
#include "foundation/ScenesList.h"
#include "level/flow/Game.h"
#include "level/flow/LevelScene.h"
#include "level/sim/Autopilot.h"
#include "ui/story/TutorialController.h"

namespace {

// Puts exactly the named effects on the level's camera and sun.
void ForceEffects(int effects) {
  engine::QualitySettings::SetQualityLevel(effects & 1 ? 0 : 1);
  if (engine::GameObject* sun = engine::GameObject::Find("Sun"))
    if (auto* light = sun->GetComponent<engine::Light>()) light->shadows = (effects & 1) != 0;
  engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera");
  if (!cam) return;
  auto* aa = cam->GetComponent<engine::AntiAliasing>();
  if (!aa) aa = cam->AddComponent<engine::AntiAliasing>();
  aa->setEnabled((effects & 2) != 0);
  auto* bloom = cam->GetComponent<engine::Bloom>();
  if (!bloom) bloom = cam->AddComponent<engine::Bloom>();
  bloom->setEnabled((effects & 4) != 0);
}

void RunLevel7(benchmark::State& state, int effects) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
  engine::Storage store;
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  engine::QualitySettings::SetQualityLevel(0);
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
      engine::Random::Seed(7);  // the same traffic on the road in every run
      LevelManager::OpenLevelNum(7, "Normal");
      store.SetInt(TutorialController::GetKey(), 1);  // a frame in play, not under the story's window
      world.LoadSceneNow(ScenesList::GAME_SCENE);
      if (effects >= 0) ForceEffects(effects);
      engine::GameObject::Create("Autopilot")->AddComponent<Autopilot>();
      world.RunFor(3, 0.02);  // in play, a few tiles cut
      for (auto _ : state) {
        world.Frame(1.0 / 60);
        render.renderer().Finish();  // the frame is done, not only queued
      }
      state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
      const engine::RenderStats& stats = render.renderer().stats();
      state.counters["draw_calls"] = stats.drawCalls;
      state.counters["instances"] = stats.instances;
      state.counters["shadow_draws"] = stats.shadowDrawCalls;
      // BM_BENCH_PNG=DIR keeps the last frame, to look at what was measured.
      if (const char* dir = std::getenv("BM_BENCH_PNG")) {
        const std::string name = effects >= 0 ? std::to_string(effects) : std::string("settings");
        render.RequestCapture(
            [&](const engine::Image& img) { img.SavePNG(std::string(dir) + "/level_render_" + name + ".png"); });
        world.Frame(1.0 / 60);
      }
      world.RemoveSystem(&render);
      render.Detach();
    }
    window.Close();
  }
  engine::Storage::SetCurrent(previous);
  SDL_Quit();
}

void BM_Level7Frame(benchmark::State& state) { RunLevel7(state, static_cast<int>(state.range(0))); }
void BM_Level7Settings(benchmark::State& state) { RunLevel7(state, -1); }

}  // namespace

// CPU is the whole process's: the software rasteriser draws on threads of its own.
BENCHMARK(BM_Level7Frame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK(BM_Level7Settings)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2);

BENCHMARK_MAIN();
