// The level's display with the timer running, without GL: frames laid out and queued for
// drawing. A frame allocates only when the timer's text changes (once a second): the
// "allocs_quiet_frame" counter must stay 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer2D.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/Text.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/flow/TimeController.h"
#include "level/hud/LevelHud.h"
#include "ui/framework/Label.h"

namespace {

// Each measured frame's allocations are judged by the text it leaves: if the label still reads as
// before, they add to the quiet total, otherwise only the change is counted.
void BM_DisplayFrameWithTheTimer(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Storage store;  // in memory
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  {
    // The inner block destroys the world while the in-memory store is still the current one.
    engine::World world;
    engine::Renderer2D::Instance().SetScreenSize({1280, 720});
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    LevelHud hud = LevelHud::Build();
    // Held raw while its label lists are filled in; the unique_ptr below then takes ownership.
    auto* timer = new TimeController();
    timer->timeInfoGUI = {hud.timer};
    timer->labelsTimer = {hud.timerLabel};
    timer->labelsRecordTime = {hud.recordLabel};
    engine::GameObject::Create("TimeController")->AddComponent(std::unique_ptr<engine::Component>(timer));
    engine::CanvasSystem& ui = engine::CanvasSystem::Instance();
    auto frame = [&] {
      world.Frame(1.0 / 60);
      ui.Draw();
      // Nothing here draws the queue, so it is dropped before the next frame adds to it.
      engine::Renderer2D::Instance().Discard();
    };
    frame();
    EventManager::DispatchEvent(GameEvents::START_GAME);
    // 150 frames at 1/60 s are 2.5 s of play, enough for about two text changes before counting
    // starts.
    for (int i = 0; i < 150; ++i) frame();  // the first changes made their rasters
    const engine::Text* shown = hud.timerLabel->textUI;
    long quiet = 0, quietAllocs = 0, changes = 0;
    std::string last = shown->text();
    for (auto _ : state) {
      const long before = bench::Allocations();
      frame();
      // Taken before the texts are compared, so copying a new text into last is never charged to a
      // frame.
      const long allocs = bench::Allocations() - before;
      if (shown->text() != last) {
        ++changes;
        last = shown->text();
      } else {
        ++quiet;
        quietAllocs += allocs;
      }
    }
    state.counters["allocs_quiet_frame"] = quiet ? static_cast<double>(quietAllocs) / static_cast<double>(quiet) : 0;
    state.counters["text_changes"] = static_cast<double>(changes);
    // Tests the total, not the average: one allocation in 10000 quiet frames would show as just
    // 0.0001 but still fails the run.
    if (quietAllocs != 0) state.SkipWithError("a frame whose timer text stayed allocated");
  }
  // The store is a local, so the global pointer must be put back before it goes.
  engine::Storage::SetCurrent(previous);
}
BENCHMARK(BM_DisplayFrameWithTheTimer);

}  // namespace

BENCHMARK_MAIN();
