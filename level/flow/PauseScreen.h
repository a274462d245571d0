#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class CounterToGamePlay;

// The pause screen: the lawn dimmed under "PAUSE" and four round buttons: go on, play the level
// again, level selection, home. It hides the in-level display while it is shown; close goes on.
class PauseScreen : public engine::Component {
 public:
  // The in-level display, hidden while the screen is shown (a part removed meanwhile is skipped).
  std::vector<engine::Weak<engine::GameObject>> gameGUI;
  CounterToGamePlay* counterGame = nullptr;

  static PauseScreen* root() { return root_.get(); }
  // Shown now (the movement reads it).
  static bool OpenState();

  // Builds the screen (hidden) on the canvas.
  static PauseScreen* Build(engine::GameObject* canvas, CounterToGamePlay* counter,
                            const std::vector<engine::GameObject*>& gameGUI);
  // The round pause button of the in-level display, for pointer and touch.
  static engine::GameObject* BuildPauseButton(engine::GameObject* canvas);

  void showPause();
  void continious();
  void repeat();
  void openScreenSelectLevel();
  void goHome();
  static void setDefaultTimeScale();
  static void ResetSecretLevelsState();
  void hideGameGUI();
  void showGameGUI();
  void startAnimateShow();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Pop();
  static inline engine::Weak<PauseScreen> root_;
  engine::GameObject* panel_ = nullptr;  // what the show animation scales
  // The parts that were shown when the screen hid them: only these come back.
  std::vector<engine::Weak<engine::GameObject>> hidden_;
  engine::RoutineHandle pop_;
};
