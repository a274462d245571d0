/*
 * Counts achievement actions and passes unlocks and progress on to the popup, the current game
 * service and the analytics. RegisterAction works on AchievementsData, which holds the counts;
 * UnlockAchievement and SetStatsAchievement face outward and reach the service only while it is
 * signed in.
 */
#include "services/AchievementsManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/StatDevToDev.h"
#include "services/AchievementsData.h"
#include "services/GameService.h"

namespace AchievementsGame {
namespace {
// The slot is made on the first call, so SetPopup and UnlockAchievement share it whichever runs
// first.
std::function<void(const std::string&)>& Popup() {
  static std::function<void(const std::string&)> popup;
  return popup;
}

// Outside services never stop the game.
template <class F>
void Guarded(F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("AchievementsManager: game service call failed: ") + e.what());
  } catch (...) {
    engine::Log::Warning("AchievementsManager: game service call failed");
  }
}
}  // namespace

void AchievementsManager::SetPopup(std::function<void(const std::string&)> show) { Popup() = std::move(show); }

void AchievementsManager::RegisterAction(std::string_view idActionAch) {
  if (!AchievementsData::Find(idActionAch)) {
    engine::Log::Warning("AchievementsManager: unknown achievement \"" + std::string(idActionAch) + "\"");
    return;
  }
  // If completion takes 3 actions, the first two report progress, the third takes the completing
  // branch and a fourth stops here.
  if (AchievementsData::IsComplete(idActionAch)) return;
  AchievementsData::RegisterAction(idActionAch);
  if (AchievementsData::IsComplete(idActionAch))
    AchievementsData::GetAchievement(idActionAch);
  else
    AchievementsData::SetStatsAchievement(idActionAch, AchievementsData::GetCurrentNumAction(idActionAch));
}

void AchievementsManager::UnlockAchievement(std::string_view idAch) {
  std::string key(idAch);
  // The popup does not depend on being signed in. Calling an empty std::function would throw,
  // hence the test.
  if (Popup()) Popup()(key);
  IGameService& service = GameService::Current();
  Guarded([&] {
    // SignedIn is asked inside the guard too, so an exception from it still lets the analytics
    // call below run.
    if (service.SignedIn()) service.Unlock(AchievementsData::GetIdAchInService(key));
  });
  StatDevToDev::GetAchievements(key);
}

void AchievementsManager::SetStatsAchievement(std::string_view idAch, int value) {
  IGameService& service = GameService::Current();
  Guarded([&] {
    if (service.SignedIn()) service.ReportProgress(AchievementsData::GetIdAchInService(idAch), value);
  });
}

void AchievementsManager::UpdateAchievementsAfterConnect() {
  for (const auto& row : AchievementsData::ListAllAchs()) GetAchievementAfterConnect(row.key);
}

void AchievementsManager::GetAchievementAfterConnect(std::string_view idAch) {
  if (AchievementsData::IsComplete(idAch)) AchievementsData::GetAchievement(idAch);
}

void AchievementsManager::FixedBugsWithGetAchievementsOnStartGame() {
  if (AchievementsData::IsComplete("HEROS_MEDAL")) RegisterAction("MR_PRESIDENT");
}

}  // namespace AchievementsGame
