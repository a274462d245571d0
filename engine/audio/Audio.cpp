#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/audio/detail/PackedPcm.h"
#include "engine/audio/detail/ScoreCursor.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 256;
// Packed chunks playing at once; each unpacks one block at a time into its own slot. Scores
// (music) likewise each render into their own.
constexpr int kUnpackSlots = 4;
constexpr int kScoreSlots = 4;

struct UnpackSlot {
  const PackedPcm* source = nullptr;
  size_t block = SIZE_MAX;
  int16_t samples[PackedPcm::kBlockFrames * 2];
};

// One playing chunk. The callback reads these under the device lock; the main thread changes
// them under it too.
struct Channel {
  const AudioChunk* chunk = nullptr;
  uint64_t owner = 0;
  bool loop = false;
  float volume = 1;
  uint64_t position = 0;  // in chunk frames, 32.32 fixed point
  uint64_t step = 1ull << 32;
  int slot = -1;  // its unpack or score slot when the chunk is packed or a score
  bool scored = false;  // its slot is a score slot (kept when the chunk ends)
};

// Made and freed on the main thread only, so the callback never allocates or frees.
using ScoreSlot = std::unique_ptr<ScoreCursor>;

struct MixerState {
  bool headless = false;
  bool open = false;
  bool initedSubsystem = false;
  SDL_AudioDeviceID device = 0;
  int generation = 0;
  int frequency = 0;
  std::array<Channel, kChannels> channels;
  std::array<UnpackSlot, kUnpackSlots> slots;
  std::array<ScoreSlot, kScoreSlots> scores;
  int used = 0;  // channels below this index may be playing
  uint64_t nextOwner = 1;
};
MixerState& State() {
  static MixerState s;
  return s;
}

// Our synthesised clips mixed straight from their samples: no second copy in another format.
void Mix(void*, Uint8* stream, int bytes) {
  MixerState& s = State();
  float* out = reinterpret_cast<float*>(stream);
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  std::fill(out, out + frames * 2, 0.f);
  int used = 0;
  for (int c = 0; c < s.used; ++c) {
    Channel& ch = s.channels[static_cast<size_t>(c)];
    const AudioChunk* k = ch.chunk;
    if (!k) continue;
    used = c + 1;
    const uint64_t end = static_cast<uint64_t>(k->frames) << 32;
    for (int f = 0; f < frames; ++f) {
      if (ch.position >= end) {
        if (!ch.loop || end == 0) {
          ch.chunk = nullptr;
          break;
        }
        ch.position -= end;
      }
      const size_t i = static_cast<size_t>(ch.position >> 32);
      const size_t at = k->channels == 2 ? i * 2 : i;
      const size_t right = k->channels == 2 ? at + 1 : at;
      float l, r;
      if (k->samples) {
        l = k->samples[at];
        r = k->samples[right];
      } else if (k->score) {
        const size_t frame = k->start + i;
        const int16_t* block = s.scores[static_cast<size_t>(ch.slot)]->Block(frame / ScoreCursor::kBlockFrames);
        if (!block) {
          ch.chunk = nullptr;
          break;
        }
        const size_t in = (frame % ScoreCursor::kBlockFrames) * 2;
        l = static_cast<float>(block[in]) * (1.0f / 32767.0f);
        r = static_cast<float>(block[in + 1]) * (1.0f / 32767.0f);
      } else if (k->packed) {
        UnpackSlot& u = s.slots[static_cast<size_t>(ch.slot)];
        const size_t frame = k->start + i, block = frame / PackedPcm::kBlockFrames;
        if (u.source != k->packed || u.block != block) {
          k->packed->Unpack(block, u.samples);
          u.source = k->packed;
          u.block = block;
        }
        const size_t in = (frame % PackedPcm::kBlockFrames) * static_cast<size_t>(k->channels);
        l = static_cast<float>(u.samples[in]) * (1.0f / 32767.0f);
        r = static_cast<float>(u.samples[k->channels == 2 ? in + 1 : in]) * (1.0f / 32767.0f);
      } else {
        l = static_cast<float>(k->pcm[at]) * (1.0f / 32767.0f);
        r = static_cast<float>(k->pcm[right]) * (1.0f / 32767.0f);
      }
      out[f * 2] += l * ch.volume;
      out[f * 2 + 1] += r * ch.volume;
      ch.position += ch.step;
    }
  }
  s.used = used;
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

struct Lock {
  explicit Lock(SDL_AudioDeviceID d) : device(d) {
    if (device) SDL_LockAudioDevice(device);
  }
  ~Lock() {
    if (device) SDL_UnlockAudioDevice(device);
  }
  SDL_AudioDeviceID device;
};

bool TryOpen() {
  MixerState& s = State();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{}, have{};
  want.freq = kFrequency;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Mix;
  // SDL converts to whatever the device takes, so the mixer always sees this format.
  s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!s.device) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  s.initedSubsystem = true;
  return true;
}

bool Owns(int ch, uint64_t owner) {
  MixerState& s = State();
  return s.open && ch >= 0 && ch < kChannels && s.channels[static_cast<size_t>(ch)].owner == owner;
}

}  // namespace

void Audio::SetHeadless(bool on) {
  State().headless = on;
  if (on) Close();
}

bool Audio::Headless() { return State().headless; }

bool Audio::Open() {
  MixerState& s = State();
  if (s.open) return true;
  if (s.headless) return false;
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
  s.frequency = kFrequency;
  s.open = true;
  ++s.generation;
  s.channels.fill(Channel{});
  s.used = 0;
  // Closed before the cached clips are freed at exit, so the mixer never reads a freed buffer
  // (handlers registered now run before the destructors of statics made earlier).
  static const bool closeAtExit = [] { return std::atexit([] { Audio::Close(); }) == 0; }();
  (void)closeAtExit;
  SDL_PauseAudioDevice(s.device, 0);
  return true;
}

void Audio::Close() {
  MixerState& s = State();
  if (!s.open) return;
  SDL_CloseAudioDevice(s.device);
  s.device = 0;
  if (s.initedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.initedSubsystem = false;
  s.open = false;
  s.channels.fill(Channel{});
  s.used = 0;
  for (ScoreSlot& c : s.scores) c.reset();
}

bool Audio::IsOpen() { return State().open; }

std::string Audio::DriverName() {
  if (!State().open) return {};
  const char* d = SDL_GetCurrentAudioDriver();
  return d ? d : "";
}

int Audio::Generation() { return State().generation; }
int Audio::DeviceFrequency() { return State().frequency; }
uint64_t Audio::NewOwnerId() { return State().nextOwner++; }

int Audio::PlayChunk(const AudioChunk* chunk, bool loop, uint64_t owner, float volume) {
  MixerState& s = State();
  if (!s.open || !chunk || chunk->frames == 0 ||
      (!chunk->samples && !chunk->pcm && !chunk->packed && !chunk->score))
    return -1;
  // A score's cursor is made here, and taken to its first block: one starting far into the
  // piece renders everything before it, which the mixer's thread must not wait for.
  ScoreSlot cursor;
  if (chunk->score) {
    cursor = std::make_unique<ScoreCursor>(*chunk->score);
    cursor->Block(chunk->start / ScoreCursor::kBlockFrames);
  }
  Lock lock(s.device);  // released before the cursor it swaps out is freed
  const bool score = chunk->score != nullptr;
  int slot = -1;
  if (!chunk->samples && !chunk->pcm) {
    // A slot no playing channel of the same kind uses.
    const int slots = score ? kScoreSlots : kUnpackSlots;
    for (int i = 0; i < slots && slot < 0; ++i) {
      bool taken = false;
      for (int c = 0; c < s.used && !taken; ++c) {
        const Channel& ch = s.channels[static_cast<size_t>(c)];
        taken = ch.chunk && ch.scored == score && ch.slot == i;
      }
      if (!taken) slot = i;
    }
    if (slot < 0) return -1;  // that many tracks at once: this one stays silent
    if (score)
      s.scores[static_cast<size_t>(slot)].swap(cursor);
    else
      s.slots[static_cast<size_t>(slot)].source = nullptr;
  }
  for (int c = 0; c < kChannels; ++c) {
    Channel& ch = s.channels[static_cast<size_t>(c)];
    if (ch.chunk) continue;
    ch.slot = slot;
    ch.scored = score;
    ch.chunk = chunk;
    ch.owner = owner;
    ch.loop = loop;
    ch.volume = std::clamp(volume, 0.0f, 1.0f);
    ch.position = 0;
    ch.step = (static_cast<uint64_t>(std::max(chunk->frequency, 1)) << 32) / static_cast<uint64_t>(s.frequency);
    s.used = std::max(s.used, c + 1);
    return c;
  }
  return -1;  // every channel busy: this play stays silent
}

void Audio::SetChannelVolume(int ch, uint64_t owner, float volume) {
  if (!Owns(ch, owner)) return;
  Lock lock(State().device);
  State().channels[static_cast<size_t>(ch)].volume = std::clamp(volume, 0.0f, 1.0f);
}

namespace {
// Takes the score cursor of a channel being halted, for the caller to free once unlocked, unless
// the channel had ended and its slot went to another.
ScoreSlot Release(Channel& ch) {
  MixerState& s = State();
  ScoreSlot cursor;
  bool taken = false;
  for (int c = 0; c < s.used && !taken; ++c) {
    const Channel& o = s.channels[static_cast<size_t>(c)];
    taken = &o != &ch && o.chunk && o.scored && o.slot == ch.slot;
  }
  if (ch.scored && ch.slot >= 0 && !taken) cursor = std::move(s.scores[static_cast<size_t>(ch.slot)]);
  ch = Channel{};
  return cursor;
}
}  // namespace

void Audio::Halt(int ch, uint64_t owner) {
  if (!Owns(ch, owner)) return;
  ScoreSlot cursor;
  Lock lock(State().device);
  cursor = Release(State().channels[static_cast<size_t>(ch)]);
}

bool Audio::ChannelPlaying(int ch, uint64_t owner) {
  if (!Owns(ch, owner)) return false;
  Lock lock(State().device);
  return State().channels[static_cast<size_t>(ch)].chunk != nullptr;
}

void Audio::HaltChunk(const AudioChunk* chunk) {
  MixerState& s = State();
  if (!s.open || !chunk) return;
  std::array<ScoreSlot, kScoreSlots> cursors;
  Lock lock(s.device);
  for (Channel& ch : s.channels)
    if (ch.chunk == chunk) {
      const int slot = ch.slot;
      if (ScoreSlot c = Release(ch)) cursors[static_cast<size_t>(slot)] = std::move(c);
    }
}

}  // namespace engine
