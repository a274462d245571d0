#include "level/flow/LevelEndPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Text.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "foundation/RecordManager.h"
#include "foundation/StartsData.h"
#include "level/flow/CounterToGamePlay.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/input/ControlManager.h"
#include "level/mower/FuelController.h"
#include "level/mower/Turfer.h"
#include "services/achievements/AchievementsManager.h"

using Controls::ControlManager;

// ---- level end ----

void LevelEndPlaceholder::Awake() {
  seconds_ = 0;
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &LevelEndPlaceholder::startTimer});
  EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &LevelEndPlaceholder::gameOver});
  EventManager::AddEventListener(GameEvents::LEVEL_CLEAR, {this, &LevelEndPlaceholder::levelClear});
  EventManager::AddEventListener(GameEvents::OUT_OF_FUEL, {this, &LevelEndPlaceholder::outOfFuel});
}

void LevelEndPlaceholder::Start() {
  const Game* game = Game::Instance();
  if (!game || game->layoutProblem().empty()) return;
  badLayout_ = true;
  Show("This level cannot be played: " + game->layoutProblem() + ". Any key: home");
}

void LevelEndPlaceholder::OnDestroy() {
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &LevelEndPlaceholder::startTimer});
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, {this, &LevelEndPlaceholder::gameOver});
  EventManager::RemoveEventListener(GameEvents::LEVEL_CLEAR, {this, &LevelEndPlaceholder::levelClear});
  EventManager::RemoveEventListener(GameEvents::OUT_OF_FUEL, {this, &LevelEndPlaceholder::outOfFuel});
}

void LevelEndPlaceholder::startTimer() {
  work_ = true;
  StopRoutine(counting_);
  counting_ = StartRoutine(Count());
}

void LevelEndPlaceholder::stopTimer() {
  work_ = false;
  StopRoutine(counting_);
  counting_ = {};
}

// Whole seconds of play in real time: a pause stops the count.
engine::Routine LevelEndPlaceholder::Count() {
  while (work_) {
    co_await engine::WaitRealSeconds(1);
    if (!work_) co_return;
    if (!NeighbourState::FreezeMode() && engine::Time::timeScale() > 0) ++seconds_;
  }
}

void LevelEndPlaceholder::gameOver() {
  stopTimer();
  if (badLayout_) return;
  if (failed_) Show("Out of fuel. Any key: try again");
}

void LevelEndPlaceholder::outOfFuel() { failed_ = true; }

void LevelEndPlaceholder::levelClear() {
  if (cleared_ || badLayout_) return;
  cleared_ = true;
  const int level = LevelManager::CurrentLevel();
  const std::string type = LevelManager::CurrentType();
  // An endless lawn keeps no stars or times: the next lawn loads at once.
  if (type == LevelManager::DYNAMICAL) return;
  const uint8_t stars = Turfer::GetNumStars();
  Data::StartsData::SaveNumStarsToLevel(type, level, stars);  // keeps the best
  Data::StartsData::CalcTotalStars();
  if (RecordManager::SetRecord(level, seconds_, type))
    AchievementsGame::AchievementsManager::RegisterAction("RECORD_HOLDER");
  if (type == LevelManager::NORMAL_TYPE && level == 8 && !Turfers::Controllers::FuelController::NormalBatteryUnlocked())
    Turfers::Controllers::FuelController::UnlockNormalBattery();
  // Lawns not laid out yet are not offered: the line sends the player home instead.
  nextExists_ = engine::Resources::HasPrefab(Game::LayoutPath(type, level + 1));
  Show("Level " + std::to_string(level) + " cleared: " + std::to_string(stars) + (stars == 1 ? " star" : " stars") +
       (nextExists_ ? ". Any key: next level" : ". Any key: home"));
}

void LevelEndPlaceholder::Show(const std::string& line) {
  if (text) {
    text->setText(line);
    text->gameObject()->SetActive(true);
  }
  waitingKey_ = true;
  shownAt_ = engine::Time::realtimeSinceStartup();
}

void LevelEndPlaceholder::Update() {
  // A moment first, so a key still held from play does not skip the line.
  if (!waitingKey_ || engine::Time::realtimeSinceStartup() - shownAt_ < 1.0 || !engine::Input::anyKeyDown()) return;
  waitingKey_ = false;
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
