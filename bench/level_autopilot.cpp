// Headless autopilot clears of campaign levels 7 and 9 (crates pushed, a fence switched off) and
// 54 (a two-screen ring of jumpers, exploders and a crate for a hedge button, played with the tank
// of a player who got there), from the request to open each to its clear: how many times faster than real time the runner
// plays it (the "speedup" counter; the target is at least 500).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "level/sim/HeadlessRun.h"

namespace {

void BM_AutopilotClearsLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const auto dir = std::filesystem::temp_directory_path() / "bm-bench-autopilot";
  double simulated = 0, played = 0, wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    HeadlessRun::Options o;
    o.dataDir = dir.string();
    o.set = "Normal";
    o.level = level;
    o.autopilot = true;
    o.measuring = level >= 10;  // the first levels' tanks are those of a fresh install
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    const HeadlessRun::Result r = HeadlessRun::Run(o);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (r.result != "levelClear") state.SkipWithError("the level was not cleared");
    simulated += r.simulated;
    played += r.seconds;
  }
  std::filesystem::remove_all(dir);
  state.counters["speedup"] = simulated / wall;
  state.counters["level_seconds"] = played / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutopilotClearsLevel)->Arg(7)->Arg(9)->Arg(54)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
