#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class PackedPcm;
struct Score;

// Samples the mixer plays, interleaved when stereo, owned by whoever made the chunk: floats, or
// 16-bit samples when `samples` is null, or 16-bit samples packed without loss or a score
// rendered as it plays (either from frame `start` of it) when both are null.
struct AudioChunk {
  const float* samples = nullptr;
  size_t frames = 0;
  int channels = 1;
  int frequency = 44100;
  const int16_t* pcm = nullptr;
  const PackedPcm* packed = nullptr;
  size_t start = 0;
  const Score* score = nullptr;
};

// The process's mixer, on SDL's own audio device: it adds up the playing chunks straight from
// their samples (stereo float at 44100 Hz; SDL converts for the device). Sources open it on their
// first play. When no audio device
// opens, it falls back to SDL's "dummy" driver, so the game runs the same (silently) on a
// machine without sound; sources keep their timing on the engine's real clock either way.
class Audio {
 public:
  // Headless runs: no device opens and music is not synthesised (its clips are silence of the
  // same length), so what plays still starts and ends on the engine's clock.
  static void SetHeadless(bool on);
  static bool Headless();
  // True when a mixer is open (on a real device or the dummy driver); never when headless.
  static bool Open();
  static void Close();
  static bool IsOpen();
  // The SDL audio driver in use ("dummy", "pulseaudio", ...), empty when closed.
  static std::string DriverName();
  // Changes every time the mixer is opened.
  static int Generation();
  static int DeviceFrequency();

  // Channel bookkeeping for sources: a channel belongs to the last play started on it, so a
  // source never halts or changes a channel that another source took over.
  static int PlayChunk(const AudioChunk* chunk, bool loop, uint64_t owner, float volume);
  static void SetChannelVolume(int channel, uint64_t owner, float volume);
  static void Halt(int channel, uint64_t owner);
  static bool ChannelPlaying(int channel, uint64_t owner);
  // Halts every channel playing this chunk (a clip going away).
  static void HaltChunk(const AudioChunk* chunk);
  static uint64_t NewOwnerId();
};

}  // namespace engine
