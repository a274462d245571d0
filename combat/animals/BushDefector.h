#pragma once
#include <memory>

#include "combat/walkers/AnimalWalking.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

// A walking bush nothing can destroy: it dozes at each waypoint (timeSleep, and firstMovingDelay
// more before the very first doze), then hops on to the next. A hit makes it laugh: it smiles and
// stops hopping while it walks on. Its looks are three: dozing, walking, smiling.
class BushDefector : public AnimalWalking {
 public:
  engine::Animator* animator = nullptr;
  engine::AudioSource* audioB = nullptr;
  std::shared_ptr<engine::AudioClip> audioLaugh;
  engine::GameObject* sleepLook = nullptr;
  engine::GameObject* walkLook = nullptr;
  engine::GameObject* smileLook = nullptr;
  float timeSleep = 0;
  bool goingNow = false;
  float firstMovingDelay = 0;
  bool firstMoving = true;
  bool laugh = false;

  void selectNextPointAndGo() override;
  void selectLastPointAndGo() override;
  void ToHaveAGoodLaugh();
  void CompleteLaugh();
  void SetSleepState();
  void SetMovingState();
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
  void StopAnimator();
  void SoundOff();
  void SoundOn();
  // The look shown now: sleepLook, walkLook or smileLook.
  engine::GameObject* look() const { return shown_; }

  void Init() override;
  void OnDestroy() override;

  BushDefector() = default;
  BushDefector(const BushDefector& o)
      : AnimalWalking(o), timeSleep(o.timeSleep), firstMovingDelay(o.firstMovingDelay) {}
  BM_CLONEABLE(BushDefector)

 private:
  void Show(engine::GameObject* which);
  engine::Routine Sleep(bool backward);
  engine::GameObject* shown_ = nullptr;
  bool stopListening_ = false;
};
