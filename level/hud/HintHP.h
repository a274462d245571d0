#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine

// A hint about the mower's health: it pops up with a sound when shown, and sinks away when
// hidden or when the level ends.
class HintHP : public engine::Component {
 public:
  engine::Animator* animator = nullptr;
  engine::AudioSource* audioSource = nullptr;

  // A heart on a round badge, bottom left of the display.
  static HintHP* Create(engine::GameObject* canvas);

  void ShowHint();
  void HideHint();

  void Awake() override;
};
