#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

// Keeps every audio source of its object at the stored sound level while enabled.
class AudioSourceVolumeController : public engine::Component {
 public:
  BM_CLONEABLE(AudioSourceVolumeController)
  AudioSourceVolumeController() = default;
  AudioSourceVolumeController(const AudioSourceVolumeController& o) : engine::Component(o) {}

  std::vector<engine::Weak<engine::AudioSource>> sources;

  void OnEnable() override;
  void OnDisable() override;
  void updateVolume();
};
