#pragma once
#include <cstdint>
#include <string>

struct Mix_Chunk;

namespace engine {

// The process's mixer on SDL2_mixer. Sources open it on their first play. When no audio device
// opens, it falls back to SDL's "dummy" driver, so the game runs the same (silently) on a
// machine without sound; sources keep their timing on the engine's real clock either way.
class Audio {
 public:
  // True when a mixer is open (on a real device or the dummy driver).
  static bool Open();
  static void Close();
  static bool IsOpen();
  // The SDL audio driver in use ("dummy", "pulseaudio", ...), empty when closed.
  static std::string DriverName();
  // Changes every time the mixer is opened, so clips convert again for a new device format.
  static int Generation();
  static int DeviceFrequency();
  static uint16_t DeviceFormat();
  static int DeviceChannels();

  // Channel bookkeeping for sources: a channel belongs to the last play started on it, so a
  // source never halts or changes a channel that another source took over.
  static int PlayChunk(Mix_Chunk* chunk, bool loop, uint64_t owner, float volume);
  static void SetChannelVolume(int channel, uint64_t owner, float volume);
  static void Halt(int channel, uint64_t owner);
  static bool ChannelPlaying(int channel, uint64_t owner);
  // Halts every channel playing this chunk (a clip going away).
  static void HaltChunk(const Mix_Chunk* chunk);
  static uint64_t NewOwnerId();
};

}  // namespace engine
