#pragma once
#include <memory>

#include "services/backends/IGameService.h"

namespace AchievementsGame {

// The desktop's game service: the stored counts are the record, so there is nothing to send.
// Signing in succeeds on the next frame; its achievements screen is the game's own window.
class LocalGameService : public IGameService, public std::enable_shared_from_this<LocalGameService> {
 public:
  bool SignedIn() const override { return signedIn_; }
  void SignIn(std::function<void(bool success)> done) override;
  void Unlock(const std::string&) override {}
  void ReportProgress(const std::string&, int) override {}
  void ShowAchievements() override;

 private:
  bool signedIn_ = false;
};

}  // namespace AchievementsGame
