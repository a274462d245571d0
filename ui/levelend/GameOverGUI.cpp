/*
 * Listens for the level's start and end events and turns each ending into stored results, a
 * statistics report and a screen. A clear is booked in order: stars, skill upgrades, then coins,
 * so the clear screen opens with final values. Running out of fuel or failing goes through a
 * praise window first when an endless score is high enough, and that window's callback opens the
 * usual screen.
 */
#include "ui/levelend/GameOverGUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "foundation/Balance.h"
#include "foundation/BonusRewardData.h"
#include "foundation/EventManager.h"
#include "foundation/FuelData.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "foundation/PowerupsData.h"
#include "foundation/RecordManager.h"
#include "foundation/StartsData.h"
#include "foundation/StatDevToDev.h"
#include "level/flow/ContinuousGameController.h"
#include "level/flow/TimeController.h"
#include "level/grid/GrassController.h"
#include "level/layout/LevelDynamic.h"
#include "level/mower/Turfer.h"
#include "services/achievements/AchievementsManager.h"
#include "ui/levelend/LevelClearGUI.h"
#include "ui/levelend/LevelFiledGUI.h"
#include "ui/levelend/OutOfEnergyGUI.h"
#include "ui/levelend/WindowGreatScore.h"

namespace {
// One table serves both adding and removing listeners, so an event added here is also unhooked
// when the object is destroyed.
struct Hook {
  const char* event;
  void (GameOverGUI::*handler)();
};
constexpr Hook kHooks[] = {
    {GameEvents::START_GAME, &GameOverGUI::showGameGUI},
    {GameEvents::OUT_OF_FUEL, &GameOverGUI::showOutOfFuel},
    {GameEvents::LEVEL_FAILED, &GameOverGUI::showLevelFailed},
    {GameEvents::LEVEL_CLEAR, &GameOverGUI::showLevelClear},
};
}  // namespace

void GameOverGUI::Awake() {
  for (const Hook& h : kHooks) EventManager::AddEventListener(h.event, {this, h.handler});
}

void GameOverGUI::OnDestroy() {
  for (const Hook& h : kHooks) EventManager::RemoveEventListener(h.event, {this, h.handler});
}

void GameOverGUI::showGameGUI() {
  for (engine::GameObject* g : hidedObjectsGUI)
    if (g) g->SetActive(true);
}

void GameOverGUI::hideGameGUI() {
  for (engine::GameObject* g : hidedObjectsGUI)
    if (g) g->SetActive(false);
}

void GameOverGUI::showLevelClear() {
  const int n = LevelManager::CurrentLevel();
  const std::string t = LevelManager::CurrentType();
  // An endless lawn keeps no stars and has no clear screen: the next lawn loads at this event.
  const bool endless = t == LevelManager::DYNAMICAL;
  const uint8_t s = Turfer::GetNumStars();
  if (!endless) {
    // The level's stars are saved before the total is recalculated, since the clear screen later
    // compares that total with the old one to decide on a new rank.
    Data::StartsData::SaveNumStarsToLevel(t, n, s);
    Data::StartsData::CalcTotalStars();
  }
  // Only the level number counts, whatever the set: a Christmas level 6 teaches a power-up too.
  rewardUpgraded_ = Data::BonusRewardData::UpgradeAfterLevelComplete(n);
  energyUpgraded_ = Data::FuelData::UpgradeAfterLevelComplete(n);
  powerupUpgrade_ = Powerups::PowerupsData::UpgradeAfterLevelComplete(n);
  // Both achievements need an energy upgrade from this very clear that also reaches the maximum;
  // clearing more levels afterwards does not register them again here.
  if (energyUpgraded_ && Data::FuelData::MaximalLevelComplete()) {
    AchievementsGame::AchievementsManager::RegisterAction("MAX_HP");
    AchievementsGame::AchievementsManager::RegisterAction("NON_VOLATILE");
  }
  // Read before GetReward, which may change the balance and also fills in isFirst.
  const int oldNumCoins = Balance::GetNumCoins();
  bool isFirst = false;
  Balance::GetReward(t, n, s, isFirst);
  const int time = TimeController::Seconds();
  const int grass = grassController ? grassController->percent() : 0;
  if (!endless) {
    const int timeRec = RecordManager::GetRecord(n, t);
    // Equalling the stored time counts as a record: 80 seconds against 80 is true, 81 against 80
    // is false.
    const bool record = timeRec >= time;
    if (levelClear)
      levelClear->Show(n, time, timeRec, record, rewardUpgraded_, energyUpgraded_, hpUpgraded_, s, oldNumCoins, isFirst,
                       powerupUpgrade_);
    hideGameGUI();
  }
  StatDevToDev::LevelComplete(isFirst, n, t, s, time, grass);
}

bool GameOverGUI::dynamicLevelAndGreateScore() {
  return LevelManager::CurrentType() == LevelManager::DYNAMICAL && LevelDynamic::CurrentResult() >= kGreatScore;
}

void GameOverGUI::showOutOfFuel() {
  // The praise comes only after the continue has been used; before that, the out-of-fuel screen
  // opens directly and still offers it.
  if (dynamicLevelAndGreateScore() && ContinuousGameController::ContiniousUsed() && windowGreatScore) {
    // The out-of-fuel screen is handed over as the callback, so returning here keeps the two from
    // opening together.
    windowGreatScore->Show(LevelDynamic::CurrentResult(), {this, &GameOverGUI::showOutOfFuelLabels});
    StatDevToDev::LevelDynamicalComplete(LevelDynamic::CurrentResult());
    return;
  }
  showOutOfFuelLabels();
  StatDevToDev::LevelFiled(LevelManager::CurrentLevel(), LevelManager::CurrentType());
}

void GameOverGUI::showOutOfFuelLabels() {
  // The first argument offers the continue while it is unused. The fraction is passed as a whole
  // percentage, so 0.25 becomes 25; lround avoids losing one to truncation.
  if (outOfFuel)
    outOfFuel->show(!ContinuousGameController::ContiniousUsed(), 0,
                    static_cast<int>(std::lround(ContinuousGameController::PERCENT() * 100)));
  hideGameGUI();
}

void GameOverGUI::showLevelFailed() {
  // Unlike the fuel case, an endless score of 500 is praised here whether or not a continue was
  // used.
  if (dynamicLevelAndGreateScore() && windowGreatScore) {
    windowGreatScore->Show(LevelDynamic::CurrentResult(), {this, &GameOverGUI::showLevelFailedLabels});
    StatDevToDev::LevelDynamicalComplete(LevelDynamic::CurrentResult());
    return;
  }
  showLevelFailedLabels();
  StatDevToDev::LevelFiled(LevelManager::CurrentLevel(), LevelManager::CurrentType());
}

void GameOverGUI::showLevelFailedLabels() {
  // This screen's continue has its own used mark, separate from the fuel one.
  if (levelFail) levelFail->show(!ContinuousGameController::ContiniousHpUsed());
  hideGameGUI();
}
