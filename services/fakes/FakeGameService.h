#pragma once
#include <string>
#include <utility>
#include <vector>

#include "services/backends/IGameService.h"
#include "services/fakes/FakeAnswer.h"

// A game service for tests: sign-ins succeed or fail, now or later; everything it is told is
// kept in order.
class FakeGameService : public AchievementsGame::IGameService {
 public:
  bool signedIn = false;
  bool signInSucceeds = true;
  FakeDelivery delivery = FakeDelivery::now;
  bool throwOnUnlock = false;

  int signIns = 0;
  int screensShown = 0;
  std::vector<std::string> unlocks;
  std::vector<std::pair<std::string, int>> progress;

  bool SignedIn() const override { return signedIn; }
  void SignIn(std::function<void(bool success)> done) override;
  void Unlock(const std::string& serviceId) override;
  void ReportProgress(const std::string& serviceId, int count) override { progress.emplace_back(serviceId, count); }
  void ShowAchievements() override { ++screensShown; }
  bool Deliver() { return answer_.Deliver(); }

 private:
  FakeAnswer answer_;
};
