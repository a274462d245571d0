/*
 * Holds the one game service in use; the slot starts with a local service and Set never leaves it
 * empty, so Current has an object to return.
 */
#include "services/achievements/GameService.h"

#include "services/achievements/LocalGameService.h"

namespace AchievementsGame {
namespace {
std::shared_ptr<IGameService>& Slot() {
  static std::shared_ptr<IGameService> service = std::make_shared<LocalGameService>();
  return service;
}
}  // namespace

IGameService& GameService::Current() { return *Slot(); }

void GameService::Set(std::shared_ptr<IGameService> service) {
  Slot() = service ? std::move(service) : std::make_shared<LocalGameService>();
}

}  // namespace AchievementsGame
