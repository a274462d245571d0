// Time to synthesise every sound effect and music track the game registers, from nothing
// (what the first use of each costs), plus each music style on its own.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Composer.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "foundation/GameSounds.h"

namespace {

void BM_EffectPresets(benchmark::State& state) {
  for (auto _ : state) {
    for (int p = 0; p <= static_cast<int>(engine::Synth::Preset::Click); ++p)
      benchmark::DoNotOptimize(
          engine::Synth::Render(engine::Synth::FromPreset(static_cast<engine::Synth::Preset>(p), 1)));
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

// Everything the game registers, as its first use makes it.
void BM_AllGameEffects(benchmark::State& state) {
  GameSounds::Register();
  for (auto _ : state) {
    engine::SoundBank::DropCache();
    for (const std::string& n : GameSounds::EffectNames()) benchmark::DoNotOptimize(engine::SoundBank::Get(n));
  }
  state.counters["clips"] = static_cast<double>(GameSounds::EffectNames().size());
}
BENCHMARK(BM_AllGameEffects)->Unit(benchmark::kMillisecond);

void BM_AllGameTracks(benchmark::State& state) {
  GameSounds::Register();
  double seconds = 0;
  for (auto _ : state) {
    engine::SoundBank::DropCache();
    seconds = 0;
    for (const std::string& n : GameSounds::MusicPaths()) seconds += engine::SoundBank::Get(n)->lengthSeconds();
  }
  state.counters["tracks"] = static_cast<double>(GameSounds::MusicPaths().size());
  state.counters["audio_s"] = seconds;
}
BENCHMARK(BM_AllGameTracks)->Unit(benchmark::kMillisecond);

// The same, each track on its own worker as the game's background loads do.
void BM_AllGameTracksInBackground(benchmark::State& state) {
  GameSounds::Register();
  for (auto _ : state) {
    engine::SoundBank::DropCache();
    std::vector<std::shared_ptr<engine::ClipRequest>> requests;
    for (const std::string& n : GameSounds::MusicPaths()) requests.push_back(engine::SoundBank::GetAsync(n));
    for (auto& r : requests)
      while (!r->isDone()) std::this_thread::yield();
  }
}
BENCHMARK(BM_AllGameTracksInBackground)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
