#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider;
}  // namespace engine
class CloudGameObject;

namespace Hedges {

class Hedge;

// A floor button that lowers its hedges while the mower, a monster or a box stands on it.
// With a timer it counts down in its bubbles and raises them timeToEnable seconds after the
// press, again and again while something still stands on it.
class ButtonHedge : public engine::Component {
 public:
  BM_CLONEABLE(ButtonHedge)
  ButtonHedge() = default;
  ButtonHedge(const ButtonHedge& o)
      : engine::Component(o), withTimer(o.withTimer), timeToEnable(o.timeToEnable), hedges(o.hedges) {}

  engine::Animator* animator = nullptr;
  std::shared_ptr<engine::AudioClip> audioClipHide, audioClipShow;
  const char* audioStoneSlideHide = "Audio/AroundWorld/SpecialEffects/STONE_SLIDE";
  const char* audioStoneSlideShow = "Audio/AroundWorld/SpecialEffects/STONE_SLIDE_REVERSE";
  engine::AudioSource* audioSource = nullptr;
  bool withTimer = false;
  std::vector<CloudGameObject*> countiersGUI;
  uint8_t timeToEnable = 5;
  std::vector<Hedge*> hedges;
  std::vector<engine::Weak<engine::Collider>> colliders;
  bool active = false;

  void HideHedges();
  void ShowHedges();
  // What stands on it now; colliders of objects gone, hidden or switched off are dropped first
  // (they never say they left).
  size_t Occupied();

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Lower();
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  void ShowCount(int sec);
  engine::Routine StartCounterToEnable();
  engine::RoutineHandle counter_;
};

}  // namespace Hedges
