// Heap allocations per frame while campaign level 7 is played, from one second after the level is
// live to the frame before its clear. A first run, steered by the autopilot, records the commands
// and warms the process's pools; the counted runs replay those commands, so only the game's own
// work is counted (not the autopilot's planning). "allocs_per_frame" counts the steady frames (the
// target is none); frames that make new things (a coin or a flying label beyond what the pools
// hold, or the next music track's clip) are counted apart in "spawn_frames" and
// "allocs_per_spawn_frame".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "level/sim/HeadlessRun.h"

namespace {

void BM_AutopilotAllocationsPerFrame(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const auto dir = std::filesystem::temp_directory_path() / "bm-bench-play";
  long steadyFrames = 0, steadyAllocations = 0, spawnFrames = 0, spawnAllocations = 0;
  bool first = true;
  std::vector<HeadlessRun::TimedInput> commands;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    HeadlessRun::Options o;
    o.dataDir = dir.string();
    o.set = "Normal";
    o.level = 7;
    o.seed = 7;  // the same play every run
    o.autopilot = first;
    o.record = first;
    if (!first) o.input = commands;
    long last = bench::Allocations();
    size_t objects = 0;
    uint64_t clips = engine::SoundBank::ClipsStarted();
    const engine::GameObject* newest = nullptr;
    // The frame before is held back until the next one: the last frame of all is the clear's.
    long heldAllocations = -1;
    bool heldSpawned = false;
    o.afterFrame = [&](double seconds) {
      const long made = bench::Allocations() - last;
      // A spawn appends objects: the list grows, or its newest one is another; or a clip is made.
      const auto& all = engine::World::Current().Objects();
      const engine::GameObject* back = all.empty() ? nullptr : all.back().get();
      const uint64_t clipsNow = engine::SoundBank::ClipsStarted();
      const bool spawned = all.size() > objects || back != newest || clipsNow != clips;
      objects = all.size();
      clips = clipsNow;
      newest = back;
      if (heldAllocations >= 0) {
        (heldSpawned ? spawnFrames : steadyFrames) += 1;
        (heldSpawned ? spawnAllocations : steadyAllocations) += heldAllocations;
      }
      heldAllocations = seconds > 1.0 ? made : -1;
      heldSpawned = spawned;
      last = bench::Allocations();
    };
    const HeadlessRun::Result r = HeadlessRun::Run(o);
    if (r.result != "levelClear") state.SkipWithError("level 7 was not cleared");
    // The commands before the clear: a replay ends at its result once its timeline is done.
    if (first)
      for (const auto& c : r.sent)
        if (c.seconds < r.seconds) commands.push_back(c);
    // The first run warms the process's pools (routine frames and states); it is not counted.
    if (first) steadyFrames = steadyAllocations = spawnFrames = spawnAllocations = 0;
    first = false;
  }
  std::filesystem::remove_all(dir);
  const double runs = static_cast<double>(std::max<int64_t>(state.iterations() - 1, 1));
  state.counters["allocs_per_frame"] =
      steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
  state.counters["steady_frames"] = static_cast<double>(steadyFrames) / runs;
  state.counters["spawn_frames"] = static_cast<double>(spawnFrames) / runs;
  state.counters["allocs_per_spawn_frame"] =
      spawnFrames ? static_cast<double>(spawnAllocations) / static_cast<double>(spawnFrames) : 0.0;
}
BENCHMARK(BM_AutopilotAllocationsPerFrame)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

BENCHMARK_MAIN();
