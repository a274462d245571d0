#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

// The dog at its kennel: now and then it is happy or barks; frightened it goes in, and it comes
// out again when told, resuming its idle actions 2 s of game time later. Its animator plays
// "happy", "woof", "in" and "out", and calls voiceHappy, voiceWoof, voiceIn and voiceOut.
class Dog : public engine::Component {
 public:
  static constexpr float MIN_TIME_TO_ACTION = 1;
  static constexpr float MAX_TIME_TO_ACTION = 10;
  static constexpr float TIME_TO_ACTIVATE = 2;

  engine::AudioSource* audioSource = nullptr;
  std::shared_ptr<engine::AudioClip> soundHappy, soundWoof, soundIn, soundOut;
  bool activeAction = true;
  engine::Animator* animator = nullptr;
  const std::array<const char*, 2> animActions = {"happy", "woof"};

  void playIn();
  void playOut();
  void activateAction() { activeAction = true; }
  void voiceHappy() { Voice(soundHappy); }
  void voiceWoof() { Voice(soundWoof); }
  void voiceIn() { Voice(soundIn); }
  void voiceOut() { Voice(soundOut); }

  void Awake() override;
  void Start() override;
  BM_CLONEABLE(Dog)

 private:
  void Voice(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Routine Idle();
  engine::Routine ActivateLater();
  engine::RoutineHandle activate_;
};
