#pragma once
// A clip as the mixer plays it (internal to engine/audio): its own samples, not a copy.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioClip::MixerData {
  AudioChunk chunk;
};

}  // namespace engine
