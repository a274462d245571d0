#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
class UIImage;
}  // namespace engine
namespace MyGUI::Controllers {
class ItemGUI;
}
class ConveyorHand;
class PresentFromConveyorScreen;
class WindowPresent;

// The claw machine: a box a real second rides in on the belt while the stream runs; the hand
// button (selected at once) lowers the claw.
class ConveyorScreen : public engine::Component {
 public:
  BM_CLONEABLE(ConveyorScreen)
  static constexpr float kPresentSize = 96;
  WindowPresent* windowPresent = nullptr;
  ConveyorHand* conveyorHand = nullptr;
  engine::GameObject* buttonHand = nullptr;
  engine::GameObject* buttonStart = nullptr;
  // Hidden templates, one a kind of box, named as the kind.
  std::vector<engine::GameObject*> presentsExample;
  engine::Transform* holder = nullptr;
  glm::vec2 pointToCreatePresent{560, 0};
  // The belt's stripes, scrolled while the stream runs.
  engine::Transform* belt = nullptr;
  engine::GameObject* SoundStart = nullptr;
  engine::GameObject* Sound = nullptr;
  engine::GameObject* SoundFinish = nullptr;
  bool workState = false;
  std::string idPack;

  void StartConveyor(const std::string& id);
  void PushHand();
  void SelectThisPresent(const std::string& namePresent);
  void CreatePresent();
  void PlayAnimations() { beltRunning_ = true; }
  void StopAnimations() { beltRunning_ = false; }
  void StopSoundsStart();
  void ResetState();
  // The boxes on the belt now (not the one in the claw).
  std::vector<PresentFromConveyorScreen*> Presents() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static float Wait(float seconds);
  void Show(engine::GameObject* sound, bool on);
  std::vector<engine::Weak<PresentFromConveyorScreen>> made_;
  float wait1_3Sec_ = 1.3f, wait1Sec_ = 1;
  float untilPresent_ = 0, untilRun_ = -1;
  bool selectHand_ = false;
  bool beltRunning_ = false;
  float beltShift_ = 0;
};
