/*
 * Keeps the achievement table and the progress count of each key, with a cache in front of the
 * engine's storage. Counts are read through GetCurrentNumAction, which checks the cached number
 * against the store, and RegisterAction writes both. Control passes to and fro with
 * AchievementsManager: the manager counts an action here and at the goal calls GetAchievement,
 * which calls the manager back to unlock and then to report progress. A reset of the stored
 * progress empties the cache through ClearCache.
 */
#include "services/achievements/AchievementsData.h"

#include <map>

#include "engine/storage/Storage.h"
#include "foundation/PhraseLink.h"
#include "foundation/StoredProgress.h"
#include "services/achievements/AchievementsManager.h"

namespace AchievementsGame {
namespace {
// Each goal is at least 1, so a count of 0 is never complete. The key is also the name the count
// is stored under, so renaming one abandons the saved progress.
constexpr AchievementsData::Row kRows[] = {
    {"SCARED_BIRDS", 1001, 50, true, false},
    {"SCARED_CATS", 1002, 15, true, false},
    {"SCARED_DOGS", 1003, 20, true, false},
    {"GRASSES_1000", 1004, 1000, false, true},
    {"RECORD_HOLDER", 1006, 50, false, true},
    {"MR_PRESIDENT", 1008, 1, false, false},
    {"HEROS_MEDAL", 1010, 1, false, false},
    {"DESTROYER", 1016, 25, false, true},
    {"DIVER", 1019, 20, true, false},
    {"PIG", 1020, 20, true, false},
    {"OFF_ROAD_VEHICLE", 1021, 10, true, false},
    {"VOLATILE", 1027, 25, true, false},
    {"KAMIKAZE", 1028, 25, true, false},
    {"I_AM_IN_THE_TANK", 1031, 100, true, false},
    {"LEVEL_GOD", 1032, 1, false, false},
    {"DROP", 1033, 1, false, false},
    {"EASY_MONEY", 1034, 1, false, false},
    {"BAD_WEATHER", 1036, 1, false, false},
    {"DOUBLE_KILL", 1038, 1, false, false},
    {"BOSS_1", 1039, 1, false, false},
    {"BOSS_2", 1040, 1, false, false},
    {"BOSS_3", 1041, 1, false, false},
    {"BOSS_4", 1042, 1, false, false},
    {"BOSS_5", 1043, 1, false, false},
    {"MAX_HP", 1045, 1, false, false},
    {"NON_VOLATILE", 1046, 1, false, false},
    {"PRESENT", 1047, 1, false, false},
    {"QUADRACOPTER", 1048, 1, false, false},
    {"ROBOT_SECURITY", 1049, 1, false, false},
};

std::map<std::string, int, std::less<>>& AchState() {
  static std::map<std::string, int, std::less<>> cache;
  return cache;
}

std::map<std::string, std::string, std::less<>>& ServiceIds() {
  static std::map<std::string, std::string, std::less<>> ids;
  return ids;
}
}  // namespace

std::span<const AchievementsData::Row> AchievementsData::ListAllAchs() { return kRows; }

const AchievementsData::Row* AchievementsData::Find(std::string_view idAch) {
  for (const Row& r : kRows)
    if (idAch == r.key) return &r;
  return nullptr;
}

std::string AchievementsData::GetIdAchInService(std::string_view idAch) {
  auto it = ServiceIds().find(idAch);
  return it == ServiceIds().end() ? std::string() : it->second;
}

void AchievementsData::SetIdAchInService(std::string_view idAch, std::string serviceId) {
  ServiceIds()[std::string(idAch)] = std::move(serviceId);
}

int AchievementsData::NeededNumAction(std::string_view idAchievement) {
  const Row* r = Find(idAchievement);
  return r ? r->needed : 0;
}

// A cached 0 is left out of the stale check, since a key never counted has no entry in the store
// either.
int AchievementsData::GetCurrentNumAction(std::string_view idAchievement) {
  auto& cache = AchState();
  engine::Storage& store = engine::Storage::Current();
  auto it = cache.find(idAchievement);
  // A reset of the stored progress must not leave old counts here to be written back: the
  // cache is cleared with the reset, and a count whose key has left the store is stale.
  if (it != cache.end() && it->second != 0 && !store.HasKey(idAchievement)) {
    cache.erase(it);
    it = cache.end();
  }
  if (it == cache.end()) {
    // The listener is added before the count goes into the cache, so no count is cached without
    // it.
    Data::StoredProgress::AddResetListener(&AchievementsData::ClearCache);
    it = cache.emplace(std::string(idAchievement), store.GetInt(idAchievement)).first;
  }
  return it->second;
}

// Find comes first because an unknown key has a goal of 0 and would otherwise pass as 0 >= 0.
bool AchievementsData::IsComplete(std::string_view idAchievement) {
  return Find(idAchievement) && GetCurrentNumAction(idAchievement) >= NeededNumAction(idAchievement);
}

// Adds one without checking the key or the goal; the manager does both first. The store has to be
// written along with the cache, or the next read would find a count with no key behind it and drop
// it.
void AchievementsData::RegisterAction(std::string_view idAchievement) {
  int count = GetCurrentNumAction(idAchievement) + 1;
  engine::Storage::Current().SetInt(idAchievement, count);
  AchState()[std::string(idAchievement)] = count;
}

// For rows without the progress flag the second call returns at once.
void AchievementsData::GetAchievement(std::string_view idAchievement) {
  AchievementsManager::UnlockAchievement(idAchievement);
  SetStatsAchievement(idAchievement, GetCurrentNumAction(idAchievement));
}

void AchievementsData::SetStatsAchievement(std::string_view idAchievement, int value) {
  if (!NeedSendStatToAch(idAchievement)) return;
  // This count is sent at multiples of 50: 149 is held back, 150 goes out, and so does the goal of
  // 1000.
  if (idAchievement == "GRASSES_1000" && value % 50 != 0) return;
  AchievementsManager::SetStatsAchievement(idAchievement, value);
}

bool AchievementsData::NeedSendStatToAch(std::string_view idAch) {
  const Row* r = Find(idAch);
  return r && r->progress;
}

void AchievementsData::GetNameAndDescription(std::string_view idAch, std::string& name, std::string& description) {
  const Row* r = Find(idAch);
  SplitNameAndDescription(r ? Data::PhraseText(r->phrase) : std::string(), name, description);
}

// Only the first bar splits: "A|B|C" gives "A" and "B|C". The phrase must not be the same string
// as name, which is overwritten before the description is cut.
void AchievementsData::SplitNameAndDescription(const std::string& phrase, std::string& name, std::string& description) {
  size_t bar = phrase.find('|');
  if (bar == std::string::npos) {
    name = phrase;
    description.clear();
    return;
  }
  name = phrase.substr(0, bar);
  description = phrase.substr(bar + 1);
}

bool AchievementsData::IsSecretAchievement(std::string_view idAch) {
  const Row* r = Find(idAch);
  return r && r->secret;
}

bool AchievementsData::CompleteAll() {
  for (const Row& r : kRows)
    if (!IsComplete(r.key)) return false;
  return true;
}

void AchievementsData::ClearCache() { AchState().clear(); }

}  // namespace AchievementsGame
