/*
 * Reads and writes level progress as integers in the current storage, under keys built from the
 * level number and its set. Nothing is cached here, so each query goes to the store. Completion is
 * not stored on its own: a time above zero means the level was finished, and the campaign and
 * secret-level checks build on that.
 */
#include "foundation/LevelData.h"

#include <algorithm>
#include <climits>

#include "engine/storage/Storage.h"
#include "foundation/LevelManager.h"

namespace {
engine::Storage& Store() { return engine::Storage::Current(); }

// Level 5 gives "status5" for "Normal" and "Christmas_status5" for "Christmas". Saved progress is
// found by these exact texts, so changing the format would lose it.
std::string SetKey(const char* name, int numLevel, std::string_view typeLevel) {
  std::string n = std::to_string(numLevel);
  if (typeLevel == LevelManager::NORMAL_TYPE) return name + n;
  return std::string(typeLevel) + "_" + name + n;
}
}  // namespace

// Built on the first call. The transparent std::less<> lets IsBossLevel search by string_view
// without making a string.
const std::map<std::string, std::vector<int>, std::less<>>& LevelData::BOSS_LEVELS() {
  static const std::map<std::string, std::vector<int>, std::less<>> table = {
      {"Normal", {25, 48, 64, 82, 100, 108}},
      {"Christmas", {8}},
  };
  return table;
}

std::string LevelData::StatusKey(int numLevel, std::string_view typeLevel) {
  return SetKey(STATUS, numLevel, typeLevel);
}
std::string LevelData::TimeKey(int numLevel, std::string_view typeLevel) { return SetKey(TIME, numLevel, typeLevel); }

LevelData::Status LevelData::GetStatus(int numLevel, std::string_view typeLevel) {
  // Level 1 of the ordinary sets is open without a stored entry; secret sets and "Dynamical" must
  // have one.
  if (numLevel == 1 && !LevelManager::IsSuperPack(typeLevel) && typeLevel != LevelManager::DYNAMICAL)
    return Status::unblock;
  // A stored value other than 1 counts as closed.
  return Store().GetInt(StatusKey(numLevel, typeLevel)) == static_cast<int>(Status::unblock) ? Status::unblock
                                                                                             : Status::block;
}

void LevelData::SetStatus(int numLevel, std::string_view typeLevel, Status status) {
  Store().SetInt(StatusKey(numLevel, typeLevel), static_cast<int>(status));
}

// Storing 0 seconds therefore leaves a level unfinished.
bool LevelData::LevelComplete(int numLevel, std::string_view typeLevel) {
  return GetTimeLevelComplete(numLevel, typeLevel) > 0;
}

int LevelData::GetTimeLevelComplete(int numLevel, std::string_view typeLevel) {
  return Store().GetInt(TimeKey(numLevel, typeLevel));
}

void LevelData::SetTimeLevelComplete(int numLevel, int seconds, std::string_view typeLevel) {
  Store().SetInt(TimeKey(numLevel, typeLevel), seconds);
}

// Level 3 of "Sweet" gives "COUNT_GMAING_LEVEL3Sweet"; the spelling is part of the stored key and
// must stay.
std::string LevelData::GetKeyToCountGame(int level, std::string_view levelType) {
  return std::string(COUNT_GMAING_LEVEL) + std::to_string(level) + std::string(levelType);
}

int LevelData::GetCountGamingLevel(int level, std::string_view levelType) {
  return Store().GetInt(GetKeyToCountGame(level, levelType));
}

void LevelData::SaveCountGamingLevel(int countGamingLevel, int level, std::string_view levelType) {
  Store().SetInt(GetKeyToCountGame(level, levelType), countGamingLevel);
}

void LevelData::CountPlusOneGamingLevel(int level, std::string_view levelType) {
  int count = GetCountGamingLevel(level, levelType);
  // The count stays at INT_MAX, since adding one would overflow a signed int.
  SaveCountGamingLevel(count == INT_MAX ? count : count + 1, level, levelType);
}

// Starts are counted before the game scene loads, so the count is already 1 during the first play.
bool LevelData::IsFirstGamingLevel(int level, std::string_view levelType) {
  return GetCountGamingLevel(level, levelType) == 1;
}

// True only during the first start of a secret level; a replay raises the count to 2 and ends it.
bool LevelData::DoubleReward() {
  return LevelManager::IsSuperPack(LevelManager::CurrentType()) &&
         IsFirstGamingLevel(LevelManager::CurrentLevel(), LevelManager::CurrentType());
}

bool LevelData::IsBossLevel(int numLevel, std::string_view typeLevel) {
  auto it = BOSS_LEVELS().find(typeLevel);
  // Sets missing from the table have no boss levels.
  if (it == BOSS_LEVELS().end()) return false;
  return std::find(it->second.begin(), it->second.end(), numLevel) != it->second.end();
}

bool LevelData::CompleteNormalGame() {
  for (int n = 1; n <= NUM_LEVELS; ++n)
    if (!LevelComplete(n, LevelManager::NORMAL_TYPE)) return false;
  return true;
}

bool LevelData::CompleteSecretLevels() {
  // Four levels in each of the three secret sets, twelve in all.
  for (int n = 1; n <= 4; ++n)
    for (const auto& type : LevelManager::SECRET_TYPES)
      if (!LevelComplete(n, type)) return false;
  return true;
}

// Counts up to the first gap: with levels 1, 2, 3 and 5 finished the result is 3. It is 0 when
// level 1 is unfinished.
int LevelData::LastCompleteLevelNormalGame() {
  int n = 0;
  while (n < NUM_LEVELS && LevelComplete(n + 1, LevelManager::NORMAL_TYPE)) ++n;
  return n;
}
