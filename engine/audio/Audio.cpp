#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct MixerState {
  bool open = false;
  bool initedSubsystem = false;
  int generation = 0;
  int frequency = 0;
  uint16_t format = 0;
  int channels = 0;
  std::vector<uint64_t> owners;  // per mixer channel
  uint64_t nextOwner = 1;
};
MixerState& State() {
  static MixerState s;
  return s;
}

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

bool TryOpen() {
  MixerState& s = State();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  s.initedSubsystem = true;
  return true;
}
}  // namespace

bool Audio::Open() {
  MixerState& s = State();
  if (s.open) return true;
  if (!TryOpen()) {
    const std::string first = SDL_GetError();
    // No device (a server, CI, a muted sandbox): play on the dummy driver with the same timing.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!TryOpen()) {
      Log::Warning("Audio: no mixer could be opened (" + first + "; dummy: " + SDL_GetError() + "); sounds are silent");
      return false;
    }
    Log::Info("Audio: no audio device (" + first + "), using the dummy driver");
  }
  int freq = 0, ch = 0;
  Uint16 fmt = 0;
  Mix_QuerySpec(&freq, &fmt, &ch);
  s.frequency = freq;
  s.format = fmt;
  s.channels = ch;
  s.open = true;
  ++s.generation;
  // Closed before the cached clips are freed at exit, so the mixer thread never reads a freed
  // buffer (handlers registered now run before the destructors of statics made earlier).
  static const bool closeAtExit = [] { return std::atexit([] { Audio::Close(); }) == 0; }();
  (void)closeAtExit;
  Mix_AllocateChannels(kFirstChannels);
  s.owners.assign(kFirstChannels, 0);
  return true;
}

void Audio::Close() {
  MixerState& s = State();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  if (s.initedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.initedSubsystem = false;
  s.open = false;
  s.owners.clear();
}

bool Audio::IsOpen() { return State().open; }

std::string Audio::DriverName() {
  if (!State().open) return {};
  const char* d = SDL_GetCurrentAudioDriver();
  return d ? d : "";
}

int Audio::Generation() { return State().generation; }
int Audio::DeviceFrequency() { return State().frequency; }
uint16_t Audio::DeviceFormat() { return State().format; }
int Audio::DeviceChannels() { return State().channels; }
uint64_t Audio::NewOwnerId() { return State().nextOwner++; }

int Audio::PlayChunk(Mix_Chunk* chunk, bool loop, uint64_t owner, float volume) {
  MixerState& s = State();
  if (!s.open || !chunk) return -1;
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0 && static_cast<int>(s.owners.size()) < kMaxChannels) {
    const int more = std::min(kMaxChannels, static_cast<int>(s.owners.size()) * 2);
    Mix_AllocateChannels(more);
    s.owners.resize(static_cast<size_t>(more), 0);
    ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (ch < 0) return -1;  // every channel busy: this play stays silent
  if (static_cast<size_t>(ch) >= s.owners.size()) s.owners.resize(static_cast<size_t>(ch) + 1, 0);
  s.owners[static_cast<size_t>(ch)] = owner;
  Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  return ch;
}

static bool Owns(int ch, uint64_t owner) {
  MixerState& s = State();
  return s.open && ch >= 0 && static_cast<size_t>(ch) < s.owners.size() && s.owners[static_cast<size_t>(ch)] == owner;
}

void Audio::SetChannelVolume(int ch, uint64_t owner, float volume) {
  if (Owns(ch, owner)) Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void Audio::Halt(int ch, uint64_t owner) {
  if (!Owns(ch, owner)) return;
  Mix_HaltChannel(ch);
  State().owners[static_cast<size_t>(ch)] = 0;
}

bool Audio::ChannelPlaying(int ch, uint64_t owner) { return Owns(ch, owner) && Mix_Playing(ch); }

void Audio::HaltChunk(const Mix_Chunk* chunk) {
  MixerState& s = State();
  if (!s.open || !chunk) return;
  for (size_t ch = 0; ch < s.owners.size(); ++ch) {
    if (Mix_GetChunk(static_cast<int>(ch)) == chunk && Mix_Playing(static_cast<int>(ch))) {
      Mix_HaltChannel(static_cast<int>(ch));
      s.owners[ch] = 0;
    }
  }
}

}  // namespace engine
