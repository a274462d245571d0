#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace GameControllers {
class GrassController;
}
class LevelClearGUI;
class LevelFiledGUI;
class OutOfEnergyGUI;
class WindowGreatScore;

// The level scene's level-end dispatcher: on a clear it books the result (stars, skills, coins)
// and opens the clear screen; out of fuel or lost, the matching screen (an endless run of 500
// or more is praised first). It hides the in-level display at the end and shows it on every
// start.
class GameOverGUI : public engine::Component {
 public:
  BM_CLONEABLE(GameOverGUI)
  OutOfEnergyGUI* outOfFuel = nullptr;
  LevelClearGUI* levelClear = nullptr;
  LevelFiledGUI* levelFail = nullptr;
  WindowGreatScore* windowGreatScore = nullptr;
  std::vector<engine::GameObject*> hidedObjectsGUI;
  GameControllers::GrassController* grassController = nullptr;

  static constexpr int kGreatScore = 500;

  void showGameGUI();
  void hideGameGUI();
  void showLevelClear();
  void showOutOfFuel();
  void showOutOfFuelLabels();
  void showLevelFailed();
  void showLevelFailedLabels();
  static bool dynamicLevelAndGreateScore();

  bool rewardUpgraded() const { return rewardUpgraded_; }
  bool energyUpgraded() const { return energyUpgraded_; }
  bool powerupUpgrade() const { return powerupUpgrade_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  bool rewardUpgraded_ = false;
  bool energyUpgraded_ = false;
  bool hpUpgraded_ = false;
  bool powerupUpgrade_ = false;
};
