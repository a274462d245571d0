// The menus' cost per frame without GL: a screen whose selection moves every frame (the items'
// looks, the button growth, the command bus) and the level-clear screen's reveal (stars, coin
// counters, the balance). The first proves a moving selection allocates nothing; the second
// reports the CPU time of a reveal frame, laid out and queued for drawing.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/AllocCounter.h"
#include "engine/core/World.h"
#include "engine/render/Renderer2D.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasSystem.h"
#include "foundation/LevelManager.h"
#include "foundation/SceneSetup.h"
#include "level/input/ControlManager.h"
#include "text/Phrase.h"
#include "text/SystemLanguage.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/levelend/GameOverGUI.h"
#include "ui/levelend/LevelClearGUI.h"
#include "ui/levelend/LevelEndScreens.h"

namespace {

using Controls::ControlManager;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Prepare(engine::World&) {
  engine::Renderer2D::Instance().SetScreenSize({1280, 720});
  Phrase::SetLanguage(static_cast<int>(SystemLanguage::English));
  CreateSceneEventManager();
  ControlManager::Ensure();
}

void BM_MenuSelectionMovesEveryFrame(benchmark::State& state) {
  engine::World world;
  Prepare(world);
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* root = engine::GameObject::Create("Screen", &canvas->transform());
  root->SetActive(false);
  std::vector<MyGUI::Controllers::ItemGUI*> items;
  const MenuIcons::Icon icons[] = {MenuIcons::Icon::Home, MenuIcons::Icon::Levels, MenuIcons::Icon::Replay,
                                   MenuIcons::Icon::Next};
  for (int i = 0; i < 4; ++i)
    items.push_back(MenuLook::IconButton(root, "Button" + std::to_string(i), icons[i],
                                         glm::vec2(-240.0f + 160.0f * static_cast<float>(i), 0), MenuLook::kBlue));
  auto* menu = MenuLook::Menu(root, {items[0], items[1], items[2], items[3]});
  root->SetActive(true);
  engine::CanvasSystem& ui = engine::CanvasSystem::Instance();
  for (int i = 0; i < 8; ++i) {  // every look has been shown once
    ControlManager::DispatchCommand(ControlManager::CommandType::right);
    world.Frame(1.0 / 60);
    ui.Draw();
    engine::Renderer2D::Instance().Discard();
  }
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    ControlManager::DispatchCommand(frames % 9 == 8 ? ControlManager::CommandType::left
                                                    : ControlManager::CommandType::right);
    world.Frame(1.0 / 60);
    ui.Draw();
    benchmark::DoNotOptimize(engine::Renderer2D::Instance().SortedBatches().size());
    engine::Renderer2D::Instance().Discard();
    ++frames;
  }
  const long allocs = bench::Allocations() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  benchmark::DoNotOptimize(menu->currElemtLine);
  if (allocs != 0) state.SkipWithError("moving the selection allocated");
}
BENCHMARK(BM_MenuSelectionMovesEveryFrame);

// Frames of the clear screen's reveal, the show and the whole timeline included, run again and
// again; the time of the frames that rebuild the screen is left out.
void BM_LevelClearRevealFrame(benchmark::State& state) {
  engine::World world;
  engine::Storage store;  // memory only
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  Prepare(world);
  LevelManager::ResetState();
  GameOverGUI* gui = LevelEndScreens::Build({});
  engine::CanvasSystem& ui = engine::CanvasSystem::Instance();
  constexpr int kRevealFrames = 7 * 60;
  double cpu = 0;
  long frames = 0;
  int frame = kRevealFrames;
  for (auto _ : state) {
    if (frame == kRevealFrames) {
      state.PauseTiming();
      gui->levelClear->gameObject()->SetActive(false);
      gui->levelClear->Show(7, 83, 83, true, false, false, false, 3, 0, true, false);
      frame = 0;
      state.ResumeTiming();
    }
    const double start = CpuSeconds();
    world.Frame(1.0 / 60);
    ui.Draw();
    benchmark::DoNotOptimize(engine::Renderer2D::Instance().SortedBatches().size());
    engine::Renderer2D::Instance().Discard();
    cpu += CpuSeconds() - start;
    ++frames;
    ++frame;
  }
  state.counters["cpu_ms_per_frame"] = 1000.0 * cpu / static_cast<double>(frames);
  engine::Storage::SetCurrent(previous);
}
BENCHMARK(BM_LevelClearRevealFrame)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
