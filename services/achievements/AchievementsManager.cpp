/*
 * Turns single game actions into counts, unlocks and reports. RegisterAction leaves the counting
 * to AchievementsData; the unlock comes back here to show the hint, tell the popup callback, call
 * the game service and send the statistics event. Counts are kept whether or not the player is
 * signed in, and UpdateAchievementsAfterConnect walks the table to unlock the completed ones
 * again.
 */
#include "services/achievements/AchievementsManager.h"

#include "engine/core/Log.h"
#include "foundation/StatDevToDev.h"
#include "services/ServiceGuard.h"
#include "services/achievements/AchievementsData.h"
#include "services/achievements/GameService.h"
#include "services/achievements/HintAchievements.h"

namespace AchievementsGame {
namespace {
std::function<void(const std::string&)>& Popup() {
  static std::function<void(const std::string&)> popup;
  return popup;
}
}  // namespace

void AchievementsManager::SetPopup(std::function<void(const std::string&)> show) { Popup() = std::move(show); }

void AchievementsManager::RegisterAction(std::string_view idActionAch) {
  if (!AchievementsData::Find(idActionAch)) {
    engine::Log::Warning("AchievementsManager: unknown achievement \"" + std::string(idActionAch) + "\"");
    return;
  }
  // With a goal of 50, the 50th action passes this check at 49 and unlocks below; the 51st stops
  // here, so this path does not unlock twice.
  if (AchievementsData::IsComplete(idActionAch)) return;
  AchievementsData::RegisterAction(idActionAch);
  if (AchievementsData::IsComplete(idActionAch))
    AchievementsData::GetAchievement(idActionAch);
  else
    AchievementsData::SetStatsAchievement(idActionAch, AchievementsData::GetCurrentNumAction(idActionAch));
}

void AchievementsManager::UnlockAchievement(std::string_view idAch) {
  std::string key(idAch);
  HintAchievements::Show(key);
  if (Popup()) Popup()(key);
  IGameService& service = GameService::Current();
  ServiceGuard::Run("Game service: unlock", [&] {
    if (service.SignedIn()) service.Unlock(AchievementsData::GetIdAchInService(key));
  });
  StatDevToDev::GetAchievements(key);
}

void AchievementsManager::SetStatsAchievement(std::string_view idAch, int value) {
  IGameService& service = GameService::Current();
  ServiceGuard::Run("Game service: progress", [&] {
    if (service.SignedIn()) service.ReportProgress(AchievementsData::GetIdAchInService(idAch), value);
  });
}

void AchievementsManager::UpdateAchievementsAfterConnect() {
  for (const auto& row : AchievementsData::ListAllAchs()) GetAchievementAfterConnect(row.key);
}

// Runs the whole unlock, so the hint and the statistics event are repeated along with the service
// call.
void AchievementsManager::GetAchievementAfterConnect(std::string_view idAch) {
  if (AchievementsData::IsComplete(idAch)) AchievementsData::GetAchievement(idAch);
}

// MR_PRESIDENT needs one action, so a single call completes it and later calls end at the
// completeness check.
void AchievementsManager::FixedBugsWithGetAchievementsOnStartGame() {
  if (AchievementsData::IsComplete("HEROS_MEDAL")) RegisterAction("MR_PRESIDENT");
}

}  // namespace AchievementsGame
