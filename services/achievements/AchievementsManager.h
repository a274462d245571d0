#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace AchievementsGame {

// Counting toward achievements, their unlock, and progress reports to the game service.
class AchievementsManager {
 public:
  // One more action toward the achievement, unless it is complete; unlocks at the goal.
  // An unknown key is logged and changes nothing.
  static void RegisterAction(std::string_view idActionAch);
  // Popup, the service's unlock when signed in, and the "GET_ACHIEVEMENT" event.
  static void UnlockAchievement(std::string_view idAch);
  // The count so far to the game service when signed in.
  static void SetStatsAchievement(std::string_view idAch, int value);
  static void UpdateAchievementsAfterConnect();
  static void GetAchievementAfterConnect(std::string_view idAch);
  static void FixedBugsWithGetAchievementsOnStartGame();

  // Told of every popup an unlock shows, after the popup itself (tests).
  static void SetPopup(std::function<void(const std::string& idAch)> show);
};

}  // namespace AchievementsGame
