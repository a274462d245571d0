// The menus' own costs without GL: building the level selection's 108 cells (the target is under
// 30 ms), showing a shop page of 12 owned mowers whose previews are drawn already (under 5 ms),
// and the level selection gliding between pages, which must allocate nothing per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer2D.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIBuild.h"
#include "foundation/CharactersData.h"
#include "foundation/GameScenes.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/SceneSetup.h"
#include "foundation/ScenesList.h"
#include "level/input/ControlManager.h"
#include "text/Phrase.h"
#include "text/SystemLanguage.h"
#include "ui/MenuScenes.h"
#include "ui/framework/MenuGUI.h"
#include "ui/home/StartScene.h"
#include "ui/select/LevelCellLook.h"
#include "ui/select/ScreenSelectLevel.h"
#include "ui/shop/ItemCharacterPreview.h"
#include "ui/shop/PackManager.h"
#include "ui/shop/ScreenPack.h"
#include "ui/shop/WindowShopCharacter.h"

namespace {

// A world with the menus' basics and progress kept in memory, English texts.
class MenuWorld {
 public:
  MenuWorld() : previous_(engine::Storage::SetCurrent(&store_)) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::Renderer2D::Instance().SetScreenSize({1280, 720});
    engine::CanvasSystem::Instance().Reset();
    Phrase::SetLanguage(static_cast<int>(SystemLanguage::English));
    LevelManager::ResetState();
    CreateSceneEventManager();
    Controls::ControlManager::Ensure();
  }
  ~MenuWorld() { engine::Storage::SetCurrent(previous_); }
  MenuWorld(const MenuWorld&) = delete;
  MenuWorld& operator=(const MenuWorld&) = delete;

  engine::World world;
  // One frame laid out and queued for drawing, the queue dropped.
  void Frame() {
    world.Frame(1.0 / 60);
    engine::CanvasSystem::Instance().Draw();
    benchmark::DoNotOptimize(engine::Renderer2D::Instance().SortedBatches().size());
    engine::Renderer2D::Instance().Discard();
  }

 private:
  engine::Storage store_;
  engine::Storage* previous_;
};

// Some progress, so cells show each of their looks: 1 to 30 cleared, 31 open.
void Progress() {
  for (int n = 1; n <= 30; ++n) {
    LevelData::SetTimeLevelComplete(n, 40 + n, LevelManager::NORMAL_TYPE);
    LevelData::SetStatus(n + 1, LevelManager::NORMAL_TYPE, LevelData::Status::unblock);
  }
}

// The campaign's grid as the level selection wakes it: 108 cells from the scene's template on the
// strip, each a menu item with its page, and the comics' badges; the first build (drawing each
// look once) is left out.
void BM_SelectionBuildsItsCells(benchmark::State& state) {
  MenuWorld m;
  Progress();
  static const engine::Prefab cell{"ItemSelectLevel", [](engine::GameObject& g) { LevelCellLook::Build(g, false); }};
  static const engine::Prefab comic{"ItemSelectCommics", [](engine::GameObject& g) { LevelCellLook::BuildComic(g); }};
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>()->referenceResolution = glm::vec2(1920, 1080);
  canvas->AddComponent<engine::RectTransform>();
  const auto build = [&] {
    engine::GameObject* screen =
        engine::ui::Node("SelectLevel", canvas, glm::vec2(1920, 1080), glm::vec2(0), glm::vec2(0.5f));
    auto* menu = screen->AddComponent<MyGUI::Controllers::MenuGUI>();
    engine::GameObject* levels = engine::ui::Node("Levels", screen, glm::vec2(818, 774), glm::vec2(0), glm::vec2(0.5f));
    engine::GameObject* strip =
        engine::ui::Node("Strip", levels, glm::vec2(10984, 774), glm::vec2(-409, 387), glm::vec2(0.5f));
    engine::GameObject* holder = engine::GameObject::Create("ScreenSelectLevel", &screen->transform());
    holder->SetActive(false);
    auto* s = holder->AddComponent<ScreenSelectLevel>();
    s->menuGUI = menu;
    s->scrollItems = levels->GetComponent<engine::RectTransform>();
    s->substrateItems = strip->GetComponent<engine::RectTransform>();
    s->exampleItem = &cell;
    s->exampleComic = &comic;
    holder->SetActive(true);  // wakes: the cells are built
    if (s->cells().size() != static_cast<size_t>(LevelData::NUM_LEVELS))
      state.SkipWithError("not every cell was built");
    return screen;
  };
  engine::GameObject::Destroy(build());
  m.Frame();
  for (auto _ : state) {
    engine::GameObject* screen = build();
    state.PauseTiming();
    engine::GameObject::Destroy(screen);
    m.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectionBuildsItsCells)->Unit(benchmark::kMillisecond);

// One shop page after another, each pack's 12 mowers owned and their previews drawn once before:
// the cells, the selected mower's panel and the frame that lays the page out.
void BM_ShopShowsAPageOfPreviews(benchmark::State& state) {
  MenuWorld m;
  engine::GameObject* canvas = engine::GameObject::Create("ShopCanvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::RectTransform>();
  WindowShopCharacter* shop = WindowShopCharacter::Build(canvas);
  const auto packs = MySocial::Store::PackManager::GetAllPacks();
  for (const auto& pack : packs)
    for (const std::string& id : pack.GetMowersID()) Data::CharactersData::CharacterBuy(id, false);
  shop->openShop();
  for (size_t i = 0; i < packs.size(); ++i) {  // every preview drawn once
    shop->NextPack();
    m.Frame();
  }
  int shown = 0;
  for (auto _ : state) {
    shop->NextPack();
    m.Frame();
    shown = 0;
    for (auto* item : shop->screenPack->items) shown += item->gameObject()->activeSelf() ? 1 : 0;
  }
  state.counters["cells"] = shown;
  if (shown != 12) state.SkipWithError("a page without 12 cells");
}
BENCHMARK(BM_ShopShowsAPageOfPreviews)->Unit(benchmark::kMillisecond);

// The real level selection turning a page and gliding there, frame after frame: no frame of the
// glide allocates (the turn itself, between frames, is not counted).
void BM_SelectionGlideAllocatesNothing(benchmark::State& state) {
  MenuWorld m;
  Progress();
  StartScene::GameInited = false;
  PreloaderGame::LoadComplete = true;
  RegisterMenuScenes();
  RegisterGameScenes();
  if (!m.world.LoadSceneNow(ScenesList::SELECTED_LEVEL)) {
    state.SkipWithError("no level selection");
    return;
  }
  // A finished track loads the next one: the music's work, not the glide's.
  if (engine::GameObject* music = engine::GameObject::Find("MenuMusic")) engine::GameObject::Destroy(music);
  ScreenSelectLevel* select = engine::GameObject::FindObjectOfType<ScreenSelectLevel>();
  if (!select) {
    state.SkipWithError("no campaign page");
    return;
  }
  // Eight turns to the last page, eight back to the first, 70 frames apart.
  const auto turn = [&](int frame) {
    if ((frame / 70) % 16 < 8)
      select->NextPage();
    else
      select->LastPage();
  };
  for (int i = 0; i < 16 * 70; ++i) {  // every page and look shown once
    if (i % 70 == 0) turn(i);
    m.Frame();
  }
  long allocs = 0, frames = 0, gliding = 0;
  for (auto _ : state) {
    if (frames % 70 == 0) {
      state.PauseTiming();
      turn(static_cast<int>(frames));
      state.ResumeTiming();
    }
    gliding += select->gliding() ? 1 : 0;
    const long before = bench::Allocations();
    m.Frame();
    allocs += bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["gliding_frames"] = static_cast<double>(gliding);
  if (gliding == 0) state.SkipWithError("the strip never glided");
  if (allocs != 0) state.SkipWithError("a glide frame allocated");
}
BENCHMARK(BM_SelectionGlideAllocatesNothing)->Iterations(16 * 70);

}  // namespace

BENCHMARK_MAIN();
