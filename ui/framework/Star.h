#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

// A level star: earned (with its chime and, unless it was earned before, a sparkle), earned in an
// earlier play, or empty.
class Star : public engine::Component {
 public:
  BM_CLONEABLE(Star)
  engine::GameObject* enabledGO = nullptr;
  engine::GameObject* unlockedGO = nullptr;
  engine::GameObject* disabledGO = nullptr;
  engine::GameObject* particles = nullptr;
  std::shared_ptr<engine::AudioClip> audio;
  engine::AudioSource* audioSource = nullptr;

  void enable();
  void disable();
  void unlockState();
  bool isUnlockStateBefore() const { return unlockBefore_; }

  void Awake() override;

 private:
  bool unlockBefore_ = false;
};
