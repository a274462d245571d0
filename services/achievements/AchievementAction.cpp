/*
 * Turns the achievement kind chosen on a scene component into a key and passes it to
 * AchievementsManager, at start or on demand.
 */
#include "services/achievements/AchievementAction.h"

#include "engine/core/Log.h"
#include "services/achievements/AchievementsManager.h"

namespace AchievementsGame {

void AchievementAction::Start() {
  if (activeOnStart) registerAction();
}

std::string AchievementAction::realIdAchievement() const {
  auto it = REAL_ACHIEVEMENS.find(achievement);
  return it == REAL_ACHIEVEMENS.end() ? std::string() : it->second;
}

void AchievementAction::registerAction() {
  // With `one`, a count above 0 blocks further calls, even when the count was set beforehand;
  // `multiply` lets them through.
  if (numRegistration > 0 && typeRegistration == TypeCountRegisterAction::one) return;
  std::string key = realIdAchievement();
  if (key.empty()) {
    const char* name = achievement == AchievementEnum::none       ? "none"
                       : achievement == AchievementEnum::Disaster ? "Disaster"
                                                                  : "?";
    engine::Log::Warning(std::string("AchievementAction: \"") + name + "\" has no achievement key; nothing registered");
    return;
  }
  AchievementsManager::RegisterAction(key);
  // Counted only after a key was found, so a kind without one leaves the count unchanged.
  ++numRegistration;
}

}  // namespace AchievementsGame
