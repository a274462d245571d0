// Time to synthesise every sound effect and music track the game registers, from nothing
// (what the first use of each costs), plus each music style on its own.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Composer.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"

namespace {

void BM_EffectPresets(benchmark::State& state) {
  for (auto _ : state) {
    for (int p = 0; p <= static_cast<int>(engine::Synth::Preset::Click); ++p)
      benchmark::DoNotOptimize(engine::Synth::Render(engine::Synth::FromPreset(static_cast<engine::Synth::Preset>(p), 1)));
  }
}
BENCHMARK(BM_EffectPresets)->Unit(benchmark::kMillisecond);

void BM_MusicStyle(benchmark::State& state) {
  const std::string name = engine::Composer::StyleNames()[static_cast<size_t>(state.range(0))];
  state.SetLabel(name);
  double seconds = 0;
  for (auto _ : state) {
    auto clip = engine::Composer::Compose(name, name, 1);
    seconds = clip->lengthSeconds();
    benchmark::DoNotOptimize(clip);
  }
  state.counters["audio_s"] = seconds;
}
BENCHMARK(BM_MusicStyle)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
