#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class CommicsDog;
class ScenariousPanelButtons;
class StateGameObjsMiniGame;
class ControllerObjectsOnStpesCommics;

// The last page's little play in three steps: each press of the panel's button plays the next
// step of the dog and the monster; after the third the final label shows, and a few seconds
// later the level selection.
class ScenariousMiniGame : public engine::Component {
 public:
  BM_CLONEABLE(ScenariousMiniGame)
  static constexpr double STEP_SECONDS = 3;
  static constexpr double LEAVE_AFTER = 5;  // real seconds after the final label

  engine::Weak<ScenariousPanelButtons> panelButtons;
  engine::Weak<CommicsDog> dog;
  engine::Weak<StateGameObjsMiniGame> cues;
  engine::Weak<ControllerObjectsOnStpesCommics> props;  // the objects of each step, optional
  uint8_t numStep = 1;
  bool launchedScenarious = false;
  engine::Weak<engine::GameObject> FinalLabel;

  void LaunchScenarious();
  void Complete1Step();
  void Complete2Step();
  void Complete3Step();
  // The trigger of the step playing ("Step1" ...), empty between steps.
  const std::string& playing() const { return playing_; }

 private:
  static engine::Routine Play(ScenariousMiniGame* self, int step);
  static engine::Routine GoToCommics(ScenariousMiniGame* self);
  void StepDone();
  std::string playing_;
};
