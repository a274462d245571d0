#pragma once
#include <functional>
#include <string>

namespace AchievementsGame {

// The platform's game service: sign-in, achievements and their screen. Calls return at once;
// the sign-in's answer comes through its callback, at once or frames later; unlock and
// progress results are ignored.
class IGameService {
 public:
  virtual ~IGameService() = default;
  virtual bool SignedIn() const = 0;
  virtual void SignIn(std::function<void(bool success)> done) = 0;
  virtual void Unlock(const std::string& serviceId) = 0;
  // The achievement's whole count so far (not a step to add).
  virtual void ReportProgress(const std::string& serviceId, int count) = 0;
  // The service's own list of achievements.
  virtual void ShowAchievements() = 0;
};

}  // namespace AchievementsGame
