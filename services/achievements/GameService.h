#pragma once
#include <memory>

#include "services/backends/IGameService.h"

namespace AchievementsGame {

// The game service in use: the local one unless a platform or a test sets another.
class GameService {
 public:
  static IGameService& Current();
  // nullptr: back to a fresh local service.
  static void Set(std::shared_ptr<IGameService> service);
};

}  // namespace AchievementsGame
