#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine
class ConveyorScreen;

// The claw: down to `downPoint` and up to `upPoint` in 0.8 real seconds each; the first box it
// touches it holds and lifts, and the prize screen follows. Later touches are ignored, so a
// purchase makes one draw.
class ConveyorHand : public engine::Component {
 public:
  BM_CLONEABLE(ConveyorHand)
  static constexpr float kMoveSeconds = 0.8f;
  ConveyorScreen* conveyorScreen = nullptr;
  engine::Transform* pointContact = nullptr;
  engine::AudioSource* audioSource = nullptr;
  float upPoint = 615;
  float downPoint = 265;
  // Half the width the prongs close on, and how far below the claw's foot they reach.
  float gripHalfWidth = 40;
  std::string nameSelectedPresent = "BluePresent";
  bool grabbed = false;

  void MoveDown();
  void MoveUp();
  void PlayMoveSound();
  void OpenScreenGetPresent();
  void ResetState();

  void OnEnable() override;
  void Update() override;

 private:
  void MoveTo(float y, bool thenOpen);
  void TryGrab();
  float from_ = 0, to_ = 0, t_ = -1;
  bool openAfter_ = false;
  bool down_ = false;
};
