/*
 * Runs a level scene from loading to leaving. Awake resets the shared state, builds the layout and
 * registers the listeners; StartGame turns play on and GAME_OVER turns it off, until a continue
 * calls StartGame again. LEVEL_CLEAR unlocks the next level and registers achievements, after
 * which the navigation methods choose the next scene. The play state is static, so other
 * components read it without holding a Game.
 */
#include "level/flow/Game.h"

#include <SDL2/SDL_cpuinfo.h>

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "foundation/CommicsToLevelState.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/MusicSelectorInGameScene.h"
#include "foundation/PreloaderGame.h"
#include "foundation/RankData.h"
#include "foundation/ScenesList.h"
#include "foundation/StartsData.h"
#include "foundation/StatDevToDev.h"
#include "foundation/StateItemForPlatform.h"
#include "foundation/SuperPackData.h"
#include "level/flow/CounterToGamePlay.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/input/ControlManager.h"
#include "level/layout/LevelLoader.h"
#include "level/layout/LevelLook.h"
#include "services/achievements/AchievementsManager.h"

using Controls::ControlManager;

std::string Game::LayoutPath(const std::string& type, int level) {
  // Dynamical levels share one layout whatever their number; elsewhere the number is padded to
  // three digits, so Normal level 7 gives "Levels/Normal/Level007".
  if (type == "Dynamical") return "Levels/Dynamic/LevelDynamic";
  char num[16];
  std::snprintf(num, sizeof num, "%03d", level);
  return "Levels/" + type + "/Level" + num;
}

void Game::Awake() {
  // Set before the layout is created, so components waking inside it can already reach Instance().
  instance_ = this;
  Started = false;
  playState_ = false;
  levelCompleted_ = false;
  const std::string& type = LevelManager::CurrentType();
  const int level = LevelManager::CurrentLevel();
  // Taken before play, so the old rank and stars can still be compared once a clear has changed
  // the saved progress.
  oldIndexRank_ = Data::RankData::GetCurrentIndexRank();
  oldNumStars_ = Data::StartsData::GetNumStarsToLevel(type, level);
  oldTotalStars_ = Data::StartsData::TotalStars();

  // The layout's own listeners wake while it is created, so they come before ours.
  const std::string path = LayoutPath(type, level);
  if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(path)) {
    layout_ = engine::GameObject::Instantiate(*prefab);
    LevelLook::Dress(*layout_.get());
    layoutProblem_ = LevelLoader::ProblemOf(path);
  } else {
    // LayoutProblemLine reads this text in its Start and offers the way home.
    layoutProblem_ = "no level file " + path;
  }

  EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &Game::onGameOver});
  EventManager::AddEventListener(GameEvents::LEVEL_CLEAR, {this, &Game::levelComplete});
  EventManager::AddEventListener(GameEvents::DESTOROY_MONSTER_3STARS, {this, &Game::DispatchComplete3Stars});
  StatDevToDev::LevelStart(level, type);
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &Game::pauseGame});
  // SDL gives the memory in megabytes, so this is true below 2 GB and on every mobile device.
  manualGarbadgeCollector = SDL_GetSystemRAM() < 2048 || StateItemForPlatform::IsMobile();
}

void Game::OnDestroy() {
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &Game::pauseGame});
  EventManager::RemoveEventListener(GameEvents::DESTOROY_MONSTER_3STARS, {this, &Game::DispatchComplete3Stars});
  // If another Game has already woken and taken instance_, the shared state is its own and must be
  // left alone.
  if (instance_.get() == this || !instance_) {
    instance_.reset();
    Started = false;
    playState_ = false;
  }
}

void Game::StartGame() {
  // Both flags go up before the event, so START_GAME listeners already see play running.
  Started = true;
  playState_ = true;
  if (StartGameGUI && StateItemForPlatform::IsPC()) StartGameGUI->SetActive(false);
  MusicSelectorInGameScene::UpdateState();
  EventManager::DispatchEvent(GameEvents::START_GAME);
}

// Started stays true: it tells that play has begun in this scene, not that it is running.
void Game::onGameOver() { playState_ = false; }

void Game::levelComplete() {
  levelCompleted_ = true;
  // Both listeners go at once, so a second LEVEL_CLEAR does not book the level again.
  EventManager::RemoveEventListener(GameEvents::DESTOROY_MONSTER_3STARS, {this, &Game::DispatchComplete3Stars});
  EventManager::RemoveEventListener(GameEvents::LEVEL_CLEAR, {this, &Game::levelComplete});
  const int n = LevelManager::CurrentLevel();
  const std::string t = LevelManager::CurrentType();
  // Clearing level 1 also marks level 1 itself as unblocked; clearing 5 marks only 6.
  if (n == 1) LevelData::SetStatus(1, t, LevelData::Status::unblock);
  LevelData::SetStatus(n + 1, t, LevelData::Status::unblock);
  if (LevelManager::IsSuperPack(t)) Data::SuperPackData::UnlockLevel(n + 1, t);
  // Achievements belong to the normal campaign alone; clearing its level 25 registers "BOSS_1",
  // while level 26 registers nothing.
  if (t != LevelManager::NORMAL_TYPE) return;
  static const std::pair<int, const char*> kAchievements[] = {
      {1, "EASY_MONEY"}, {5, "BAD_WEATHER"}, {25, "BOSS_1"},  {48, "BOSS_2"},
      {64, "BOSS_3"},    {82, "BOSS_4"},     {100, "BOSS_5"},
  };
  for (const auto& [level, key] : kAchievements)
    if (n == level) AchievementsGame::AchievementsManager::RegisterAction(key);
}

void Game::DispatchComplete3Stars() { StartRoutine(Complete3StarsLater()); }

engine::Routine Game::Complete3StarsLater() {
  co_await engine::WaitRealSeconds(1);
  // The level may have been cleared during the second's wait, and must not be cleared twice.
  if (!levelCompleted_) EventManager::DispatchEvent(GameEvents::LEVEL_CLEAR);
}

void Game::pauseGame() {
  // During the countdown the game is about to resume, so a pause request is dropped, not queued.
  if (!playState_ || PauseGame::Paused() || CounterToGamePlay::Opened()) return;
  if (NeighbourState::WindowMessageOpened() || NeighbourState::WindowNewRankOpened() ||
      NeighbourState::WindowShopCharacterOpened())
    return;
  PauseGame::Pause();
}

// Memory is freed as it goes out of use here; there is nothing to collect on a timer.
void Game::Update() {}

namespace {
// The two values are reset together, so neither carries over into a later level.
void ClearSecretFlags() {
  LevelManager::AnywayOpenMainPackSelectLevelAfterComplete = false;
  LevelManager::AnywayOpenMainLevelAfterComplete = 0;
}
}  // namespace

bool Game::LastLevelOfItsSet() {
  const int n = LevelManager::CurrentLevel();
  const std::string& t = LevelManager::CurrentType();
  // True from normal level 108, CHRISMTAS level 8 and a super pack's last level; a Dynamical level
  // never ends its set.
  return (t == LevelManager::NORMAL_TYPE && n > 107) || (t == LevelManager::CHRISMTAS && n > 7) ||
         (LevelManager::IsSuperPack(t) && n >= Data::SuperPackData::GetNumLevels(t));
}

void Game::NextLevelFromComplete() {
  const int n = LevelManager::CurrentLevel();
  const std::string t = LevelManager::CurrentType();
  // The end of the set is tested first, so neither a comic nor a level is looked up past the last
  // one.
  if (LastLevelOfItsSet()) {
    SelectLevelFromComplete();
    return;
  }
  if (CommicsToLevelState::CommicsBeforeLevel(n + 1, t)) {
    PreloaderGame::ShowAndLoadScene(CommicsToLevelState::GetSceneNameToCommics(n + 1));
    return;
  }
  LevelManager::OpenLevel(n + 1, t, false);
}

void Game::SelectLevelFromComplete() {
  // Only normal level 108 leads to the closing comic; the other sets go straight to their
  // selection.
  if (LevelManager::CurrentType() == LevelManager::NORMAL_TYPE && LevelManager::CurrentLevel() == 108) {
    PreloaderGame::ShowAndLoadScene(ScenesList::COMMICS_BEFORE_LEVEL_108);
    return;
  }
  SelectLevel();
}

void Game::SelectLevel() {
  // The flag works once: it is cleared as it is used, and it overrides the current set's own
  // selection.
  if (LevelManager::AnywayOpenMainPackSelectLevelAfterComplete) {
    ClearSecretFlags();
    PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
    return;
  }
  OpenSelectionOfSet();
}

void Game::OpenSelectionOfSet() {
  const std::string& t = LevelManager::CurrentType();
  // A type that matches neither branch loads no scene.
  if (t == LevelManager::NORMAL_TYPE || t == LevelManager::DYNAMICAL || t == LevelManager::CHRISMTAS)
    PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
  else if (LevelManager::IsSuperPack(t))
    PreloaderGame::ShowAndLoadScene(ScenesList::SUPER_LEVELS);
}

void Game::Replay() {
  // Sent before the level reloads, while this scene's listeners are still there to hear it.
  EventManager::DispatchEvent(GameEvents::CLEAR_DYNAMIC_LEVEL_PROGRESS);
  LevelManager::ReplayLevel();
}

void Game::OpenHomeScreen() {
  if (LevelManager::AnywayOpenMainPackSelectLevelAfterComplete) ClearSecretFlags();
  EventManager::DispatchEvent(GameEvents::CLEAR_DYNAMIC_LEVEL_PROGRESS);
  PreloaderGame::ShowAndLoadScene(ScenesList::MAIN_SCENE);
}

void Game::OpenSelectedLevelScreen() {
  EventManager::DispatchEvent(GameEvents::CLEAR_DYNAMIC_LEVEL_PROGRESS);
  // The progress event goes out even without a Game; only the navigation needs one.
  if (Game* g = Instance()) g->SelectLevel();
}
