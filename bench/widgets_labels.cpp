// A level's interface without GL: a dozen labels (Latin, Cyrillic, Arabic, Chinese), gauges and
// buttons laid out, hit-tested and queued for drawing each frame. Reports the time per frame and
// proves that a frame whose labels did not change allocates nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocCounter.h"
#include "engine/core/World.h"
#include "engine/render/Renderer2D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"

namespace {

using namespace engine;

void BM_InterfaceFrame(benchmark::State& state) {
  World world;
  Renderer2D::Instance().SetScreenSize({1280, 720});
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  const char* texts[] = {"FUEL", "TIME 01:23", "COINS 1250",    "LEVEL 12", "ТОПЛИВО",    "الوقود 75",
                         "燃料", "연료",       "RECORD: 00:58", "PAUSE",    "GOOD LUCK!", "3 STARS TO NEXT RANK"};
  for (int i = 0; i < 12; ++i) {
    GameObject* g = GameObject::Create("Label" + std::to_string(i), &root->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->sizeDelta = {300, 40};
    rt->setAnchoredPosition({-400.0f + 400.0f * static_cast<float>(i % 3), 300.0f - 60.0f * static_cast<float>(i / 3)});
    g->AddComponent<Text>()->setText(texts[i]);
  }
  for (int i = 0; i < 6; ++i) {
    GameObject* g = GameObject::Create("Gauge" + std::to_string(i), &root->transform());
    g->AddComponent<RectTransform>()->sizeDelta = {120, 120};
    auto* img = g->AddComponent<UIImage>();
    img->type = ImageType::Filled;
    img->fillMethod = i % 2 ? FillMethod::Radial360 : FillMethod::Horizontal;
    img->fillAmount = 0.6f;
    if (i < 3) g->AddComponent<Button>();
  }
  CanvasSystem& ui = CanvasSystem::Instance();
  ui.Draw();  // first frame makes the rasters
  Renderer2D::Instance().Discard();
  ui.PointerMove(-1, {640, 360});
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    ui.PointerMove(-1, {640.0f + static_cast<float>(frames % 7), 360});
    ui.Draw();
    benchmark::DoNotOptimize(Renderer2D::Instance().SortedBatches().size());
    Renderer2D::Instance().Discard();
    ++frames;
  }
  const long allocs = bench::Allocations() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  if (allocs != 0) state.SkipWithError("a frame with unchanged labels allocated");
}
BENCHMARK(BM_InterfaceFrame);

}  // namespace

BENCHMARK_MAIN();
