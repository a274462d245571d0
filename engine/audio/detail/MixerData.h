#pragma once
// A clip in the open mixer's format (internal to engine/audio).
#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioClip::MixerData {
  int generation = -1;
  std::vector<uint8_t> bytes;
  int bytesPerFrame = 4;
  int frequency = 44100;
  Mix_Chunk chunk{};  // points into bytes; never freed by SDL_mixer (allocated = 0)
};

}  // namespace engine
