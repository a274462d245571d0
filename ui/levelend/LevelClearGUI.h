#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/Delegates.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ButtonAdCoinsReward;
class IWindwow;
class ItemsShowedByTime;
class Star;

// The level-clear screen: after its show, in game time, the new record, the coins panel, the
// stars one by one each counting its coins, the first-clear bonus, the new balance and the
// coin-video offer; then its buttons, and the chain of windows that follow (rank, battery,
// new skills, review), each opened by the close of the one before.
class LevelClearGUI : public engine::Component {
 public:
  BM_CLONEABLE(LevelClearGUI)

  engine::Text* labelTime = nullptr;
  engine::GameObject* labelNewRecord = nullptr;
  engine::Text* labelLevel = nullptr;
  std::vector<Star*> stars;
  ItemsShowedByTime* buttonsToNormalLevel = nullptr;
  IWindwow* windowUnblockBattery = nullptr;
  engine::GameObject* coinsInfo = nullptr;
  engine::Text* labelNumCoins = nullptr;
  engine::GameObject* firstReward = nullptr;
  engine::Text* labelFirstReward = nullptr;
  engine::Text* labelTotalCoins = nullptr;
  ButtonAdCoinsReward* buttonAd = nullptr;

  static constexpr int kLevelPhrase = 183;
  static constexpr const char* kStarSound = "star";

  void Show(int nLevel, int time, int timeRec, bool record, bool rewardUpgraded, bool energyUpgraded, bool hpUpgraded,
            uint8_t numStars, int oldNumCoins, bool isFirstReward, bool powerupUpgrade);
  // The show animation's end: the reveal starts.
  void completeAnimation();
  void DisapatchGideLevel();
  void showButtons();
  void UpdateInfoTotalCoins();

  // The chain, link by link.
  void CheckRank();
  void CheckBatteryUnblock();
  void CheckEnergyUpgraded();
  void CheckBonusRewardUpgraded();
  void CheckPowerupsUpgraded();
  void CheckRateUs();

  int coins() const { return coins_; }
  int totalCoins() const { return totalCoins_; }
  bool record() const { return record_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The next link, as a callback that does nothing once this screen is gone (the windows that
  // run it are kept across scenes).
  Utils::Delegates::Callback Link(void (LevelClearGUI::*next)());
  void HideElements();
  void DisableStars();
  void InitCoins();
  void UnblockButtons();
  engine::Routine ShowLabels(bool withRecord);
  engine::Routine ShowStars();
  engine::Routine AddCoins(int numNewCoins, bool animateTotalCoins);
  engine::Routine ShowCoinsFirstReward(int bonus, bool animateTotalCoins);

  bool record_ = false;
  bool rewardUpgraded_ = false, energyUpgraded_ = false, hpUpgraded_ = false, powerupUpgrade_ = false;
  int nLevel_ = 0;
  int time_ = 0;
  int timeRec_ = 0;
  bool isFirstReward_ = false;
  uint8_t numStars_ = 0;
  int oldNumCoins_ = 0;
  int coins_ = 0;
  int totalCoins_ = 0;
  bool unblockButtons_ = false;
};
