// Drawing all 29 achievement badges at 128 x 128, as the first unlock or the first look at the
// achievements window does (the target is under 50 ms, so it never stalls a frame).
#include <benchmark/benchmark.h>

#include "services/achievements/AchievementIcons.h"
#include "services/achievements/AchievementsData.h"

namespace {

void BM_DrawAllBadges(benchmark::State& state) {
  size_t ink = 0;
  for (auto _ : state) {
    for (const auto& row : AchievementsGame::AchievementsData::ListAllAchs()) {
      const IconCanvas icon = AchievementIcons::Draw(row.key, AchievementIcons::SIZE);
      ink += icon.pixels()[static_cast<size_t>(AchievementIcons::SIZE) * 2 * 64 + 3];
    }
  }
  benchmark::DoNotOptimize(ink);
}
BENCHMARK(BM_DrawAllBadges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
