#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class PauseScreen;

// The help shown while the level waits for its first move: the keys, or the pad when the pad
// is the input in use. Close opens the pause screen before play has begun.
class StartGameLabel : public engine::Component {
 public:
  engine::GameObject* buttonsPC = nullptr;   // the keyboard help (without it the help never switches)
  engine::GameObject* joystickPC = nullptr;  // the pad help
  std::vector<engine::GameObject*> joysticks;
  PauseScreen* pauseScreen = nullptr;

  static StartGameLabel* root() { return root_.get(); }
  // Fills the start display's object with the two pictures and the label.
  static StartGameLabel* Build(engine::GameObject& startDisplay, PauseScreen* pauseScreen);

  void changeControllerSkin();
  void showPauseScreen();
  static void Show() { SetState(true); }
  static void Hide() { SetState(false); }
  static void SetState(bool visibleState);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static inline engine::Weak<StartGameLabel> root_;
  bool listening_ = false;
};
