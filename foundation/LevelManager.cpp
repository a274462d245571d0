/*
 * Decides whether a level may start and, if so, records it as the current one and loads the game
 * scene. OpenLevel applies the checks in order: loader ready, range, comic, then the unlock rule
 * of the set. OpenLevelNum makes the change without checks of its own, so callers that need the
 * rules go through OpenLevel. The current level and set live in process-wide variables and are not
 * stored here.
 */
#include "foundation/LevelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/CommicsToLevelState.h"
#include "foundation/LevelData.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "foundation/SuperPackData.h"

namespace {
int g_currentLevel = 1;
std::string& CurrentTypeRef() {
  static std::string type = LevelManager::NORMAL_TYPE;
  return type;
}
}  // namespace

bool LevelManager::AnywayOpenMainPackSelectLevelAfterComplete = false;
uint8_t LevelManager::AnywayOpenMainLevelAfterComplete = 0;

int LevelManager::CurrentLevel() { return g_currentLevel; }
const std::string& LevelManager::CurrentType() { return CurrentTypeRef(); }
void LevelManager::SetLevelType(std::string typeLevel) { CurrentTypeRef() = std::move(typeLevel); }

void LevelManager::ResetState() {
  g_currentLevel = 1;
  CurrentTypeRef() = NORMAL_TYPE;
}

// Level 5 gives "005", while 108 or a longer number stays as it is. Negative numbers are not
// padded.
std::string LevelManager::GetLevelName() {
  std::string n = std::to_string(g_currentLevel);
  if (g_currentLevel >= 0 && n.size() < 3) n.insert(0, 3 - n.size(), '0');
  return n;
}

bool LevelManager::IsSuperPack(std::string_view type) {
  return std::find(SECRET_TYPES.begin(), SECRET_TYPES.end(), type) != SECRET_TYPES.end();
}

int LevelManager::NumLevelsOfType(std::string_view type) {
  if (type == NORMAL_TYPE) return LevelData::NUM_LEVELS;
  if (type == CHRISMTAS) return LevelData::NUM_CHRISTMAS_LEVELS;
  if (type == DYNAMICAL) return 1;
  // Other names, known or not, are answered by the secret-set data.
  return Data::SuperPackData::GetNumLevels(type);
}

bool LevelManager::OpenLevel(int level, const std::string& typeLevel, bool ignoreCommics) {
  // A request the loader would drop must not count a start or move the current level.
  if (!PreloaderGame::LoadComplete) return false;

  // Must come before the range check, which would refuse level 0.
  if (typeLevel == DYNAMICAL) return OpenLevelNum(0, typeLevel);

  if (level < 1 || level > NumLevelsOfType(typeLevel)) {
    if (NumLevelsOfType(typeLevel) == 0) engine::Log::Warning("LevelManager: unknown level set \"" + typeLevel + "\"");
    return false;
  }

  // Loading the comic returns false because the level itself has not started; no start is counted
  // and the current level stays.
  if (!ignoreCommics && CommicsToLevelState::CommicsBeforeLevel(level, typeLevel)) {
    PreloaderGame::ShowAndLoadScene(CommicsToLevelState::GetSceneNameToCommics(level));
    return false;
  }

  // Level 1 has no level before it, so the rule below cannot apply to it.
  if (level == 1 && !IsSuperPack(typeLevel)) return OpenLevelNum(level, typeLevel);

  if (typeLevel == NORMAL_TYPE || typeLevel == CHRISMTAS) {
    bool clearedBefore = level <= 107 ? LevelData::GetStatus(level + 1, typeLevel) == LevelData::Status::unblock
                                      : LevelData::LevelComplete(level, typeLevel);
    // Level 5 opens when level 6 is already unblocked or level 4 has a finishing time.
    if (clearedBefore || LevelData::LevelComplete(level - 1, typeLevel)) return OpenLevelNum(level, typeLevel);
    return false;
  }

  if (Data::SuperPackData::IsLevelUnlock(level, typeLevel)) return OpenLevelNum(level, typeLevel);
  return false;
}

bool LevelManager::OpenLevelNum(int level, const std::string& levelType) {
  // Counted before the load, so that IsFirstGamingLevel sees 1 during the first play.
  LevelData::CountPlusOneGamingLevel(level, levelType);
  g_currentLevel = level;
  // On a replay levelType is this very string; assigning a std::string to itself leaves it
  // unchanged.
  CurrentTypeRef() = levelType;
  PreloaderGame::ShowAndLoadScene(ScenesList::GAME_SCENE);
  return true;
}

// Skips the comic but still passes the loader and unlock checks, so a replay can be refused.
bool LevelManager::ReplayLevel() { return OpenLevel(g_currentLevel, CurrentTypeRef(), true); }
