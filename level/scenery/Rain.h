#pragma once
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

// The sound of rain: a looping noise bed at the stored sound volume, following its changes.
class Rain : public engine::Component {
 public:
  static constexpr const char* CLIP = "Audio/AroundWorld/Weather/RAIN";

  engine::AudioSource* audioSource = nullptr;

  void updateVolume();

  void Awake() override;
  void OnDestroy() override;
};
