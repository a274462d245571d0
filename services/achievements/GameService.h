#pragma once
#include <memory>
#include <string>

namespace AchievementsGame {

// The platform's game service as the achievements use it. Calls return at once and their
// results are ignored.
class IGameService {
 public:
  virtual ~IGameService() = default;
  virtual bool SignedIn() const = 0;
  virtual void Unlock(const std::string& serviceId) = 0;
  // The achievement's whole count so far (not a step to add).
  virtual void ReportProgress(const std::string& serviceId, int count) = 0;
};

// The desktop build's service: signed in from the start, and the stored counts are the
// record, so there is nothing to send anywhere.
class LocalGameService : public IGameService {
 public:
  bool SignedIn() const override { return true; }
  void Unlock(const std::string&) override {}
  void ReportProgress(const std::string&, int) override {}
};

class GameService {
 public:
  static IGameService& Current();
  // nullptr: back to the local service.
  static void Set(std::shared_ptr<IGameService> service);
};

}  // namespace AchievementsGame
