#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class TextMesh;
}  // namespace engine

// The timed bomb: a black bomb with a burning fuse that counts 3, 2, 1 in game seconds, then
// blows up into the bomb's segments and goes 3 s later.
class BombWithTimer : public engine::Component {
 public:
  static constexpr float REMOVE_AFTER = 3;
  static constexpr const char* COUNT_SOUND = "bombCount";  // + the seconds left

  engine::GameObject* body = nullptr;
  engine::GameObject* explosion = nullptr;
  engine::TextMesh* label = nullptr;
  engine::AudioSource* audioSource = nullptr;
  uint8_t numSeconds = 3;

  void Activate();
  int secondsLeft() const { return left_; }

  // A hidden bomb with its label, sound and blast.
  static BombWithTimer* Build();

 private:
  engine::Routine CounterToExplode();
  int left_ = 0;
};
