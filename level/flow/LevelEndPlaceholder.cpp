/*
 * Turns the level's end events into one line of text and then waits for a key that decides where
 * the player goes. The event handlers set the flags for cleared, failed and bad layout, and Show
 * starts the wait. Update later reads those flags to choose between continuing, replaying, the
 * next level and home. A bad layout overrides the other outcomes, and a clear overrides running
 * out of fuel. Running out of fuel takes two events in order: OUT_OF_FUEL marks the failure, and
 * the GAME_OVER after it shows the line.
 */
#include "level/flow/LevelEndPlaceholder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Text.h"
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
#include "foundation/TimeConverter.h"
#include "level/flow/ContinuousGameController.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/TimeController.h"
#include "level/grid/GrassController.h"
#include "level/mower/FuelController.h"
#include "level/mower/Turfer.h"
#include "services/achievements/AchievementsManager.h"
#include "text/Phrase.h"

using AchievementsGame::AchievementsManager;

namespace {
constexpr int kOutOfEnergyPhrase = 177;
// A moment before a key counts, so a key still held from play does not skip the line.
constexpr double kKeyGuard = 1.0;
}  // namespace

void LevelEndPlaceholder::Awake() {
  // The flag is static and outlives the component, so a new level must not start with the last
  // one's value.
  outOfFuelShown_ = false;
  NeighbourState::outOfEnergyGUIIsEnabled = [] { return LevelEndPlaceholder::OutOfFuelShown(); };
  EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &LevelEndPlaceholder::gameOver});
  EventManager::AddEventListener(GameEvents::LEVEL_CLEAR, {this, &LevelEndPlaceholder::levelClear});
  EventManager::AddEventListener(GameEvents::OUT_OF_FUEL, {this, &LevelEndPlaceholder::outOfFuel});
}

// Game must already have tried its layout by now, which is why this check is in Start and not in
// Awake. With no problem reported, nothing is shown.
void LevelEndPlaceholder::Start() {
  const Game* game = Game::Instance();
  if (!game || game->layoutProblem().empty()) return;
  badLayout_ = true;
  Show("This level cannot be played: " + game->layoutProblem() + ". Any key: home");
}

void LevelEndPlaceholder::OnDestroy() {
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, {this, &LevelEndPlaceholder::gameOver});
  EventManager::RemoveEventListener(GameEvents::LEVEL_CLEAR, {this, &LevelEndPlaceholder::levelClear});
  EventManager::RemoveEventListener(GameEvents::OUT_OF_FUEL, {this, &LevelEndPlaceholder::outOfFuel});
  outOfFuelShown_ = false;
  // Without a query NeighbourState answers false, so readers need no check of their own once this
  // component is gone.
  NeighbourState::outOfEnergyGUIIsEnabled = nullptr;
}

void LevelEndPlaceholder::outOfFuel() { failed_ = true; }

void LevelEndPlaceholder::gameOver() {
  // A GAME_OVER with no OUT_OF_FUEL before it, such as the one PauseScreen::repeat sends, shows
  // nothing here.
  if (!failed_ || cleared_ || badLayout_) return;
  std::string line = Phrase::GetPhrase(kOutOfEnergyPhrase) + "\n";
  if (ContinuousGameController::ContiniousUsed()) {
    line += "Any key: try again";
  } else {
    // Rounded, not cut off: a product of 28.9999 gives 29, where a plain cast would give 28.
    const int percent = static_cast<int>(std::lround(ContinuousGameController::PERCENT() * 100));
    line += "C: continue with +" + std::to_string(percent) + "% \u00b7 any other key: try again";
  }
  Show(line);
  outOfFuelShown_ = true;
  if (dynamicalResult && LevelManager::CurrentType() == LevelManager::DYNAMICAL) dynamicalResult->SetActive(true);
}

// Clearing failed_ means that a later GAME_OVER needs a new OUT_OF_FUEL before the line comes up
// again. It is cleared before the event goes out, so listeners already see the level as running.
void LevelEndPlaceholder::continousGame() {
  Hide();
  failed_ = false;
  EventManager::DispatchEvent(GameEvents::CONTINIOUS_GAME);
  AchievementsManager::RegisterAction("VOLATILE");
}

// The clear's bookkeeping in the level-clear screen's order: stars, skills, the reward, then
// the time against the best.
void LevelEndPlaceholder::levelClear() {
  if (cleared_ || badLayout_) return;
  // Set before the endless lawn returns below, so there too a repeated clear or a late GAME_OVER
  // is ignored.
  cleared_ = true;
  const int n = LevelManager::CurrentLevel();
  const std::string t = LevelManager::CurrentType();
  // An endless lawn keeps no stars or times: the next lawn loads at once.
  if (t == LevelManager::DYNAMICAL) return;
  const uint8_t stars = Turfer::GetNumStars();
  Data::StartsData::SaveNumStarsToLevel(t, n, stars);  // keeps the best
  Data::StartsData::CalcTotalStars();
  Data::BonusRewardData::UpgradeAfterLevelComplete(n);
  const bool energyUpgraded = Data::FuelData::UpgradeAfterLevelComplete(n);
  Powerups::PowerupsData::UpgradeAfterLevelComplete(n);
  // Both conditions are needed: at the maximum alone, each later clear would register the two
  // actions again.
  if (energyUpgraded && Data::FuelData::MaximalLevelComplete()) {
    AchievementsManager::RegisterAction("MAX_HP");
    AchievementsManager::RegisterAction("NON_VOLATILE");
  }
  bool isFirst = false;
  Balance::GetReward(t, n, stars, isFirst);
  const int time = TimeController::Seconds();
  const int timeRec = RecordManager::GetRecord(n, t);
  // An equal time counts as the best, so a time of 62 against a stored 62 is a record. This
  // matters when the timer has already stored this clear's time.
  const bool record = timeRec >= time;
  if (t == LevelManager::NORMAL_TYPE && n == 8 && !Turfers::Controllers::FuelController::NormalBatteryUnlocked())
    Turfers::Controllers::FuelController::UnlockNormalBattery();
  const auto* grass = GameControllers::GrassController::instance();
  StatDevToDev::LevelComplete(isFirst, n, t, stars, time, grass ? grass->percent() : 0);

  // Lawns not laid out yet are not offered: the line sends the player home instead.
  nextExists_ = engine::Resources::HasPrefab(Game::LayoutPath(t, n + 1));
  Show("Level " + std::to_string(n) + " cleared in " + Utils::TimeConverter::SecondToMinSecPoints(time) +
       (record ? " (best time)" : "") + ": " + std::to_string(stars) + (stars == 1 ? " star" : " stars") +
       (nextExists_ ? ". Any key: next level" : ". Any key: home"));
}

void LevelEndPlaceholder::Show(const std::string& line) {
  if (text) {
    text->setText(line);
    text->gameObject()->SetActive(true);
  }
  waitingKey_ = true;
  // Real time, so the key guard runs out even while the game's time scale is 0.
  shownAt_ = engine::Time::realtimeSinceStartup();
}

void LevelEndPlaceholder::Hide() {
  if (text) text->gameObject()->SetActive(false);
  if (dynamicalResult && dynamicalResult->alive()) dynamicalResult->SetActive(false);
  waitingKey_ = false;
  outOfFuelShown_ = false;
}

bool LevelEndPlaceholder::ContinueAsked() const {
  if (engine::Input::GetKeyDown(SDLK_c)) return true;
  for (int pad = 0; pad < engine::Input::GamepadCount(); ++pad)
    if (engine::Input::GetPadButtonDown(pad, SDL_CONTROLLER_BUTTON_Y)) return true;
  return false;
}

// Keys pressed within the guard are dropped, not saved up: for a line shown at 20.0 s, a press at
// 20.6 s does nothing and one at 21.0 s counts.
void LevelEndPlaceholder::Update() {
  if (!waitingKey_ || engine::Time::realtimeSinceStartup() - shownAt_ < kKeyGuard || !engine::Input::anyKeyDown())
    return;
  // Asked before Hide, which clears outOfFuelShown_ and would make this test fail.
  if (outOfFuelShown_ && !ContinuousGameController::ContiniousUsed() && ContinueAsked()) {
    continousGame();
    return;
  }
  // Ends the wait first, so one line leads to one action even if Update runs again before the
  // scene changes.
  Hide();
  Game* game = Game::Instance();
  if (!game) return;
  if (badLayout_)
    game->OpenHomeScreen();
  else if (!cleared_)
    game->Replay();
  else if (nextExists_)
    game->NextLevelFromComplete();
  else
    game->OpenHomeScreen();
}
