#pragma once
#include <functional>
#include <stdexcept>
#include <string>

#include "services/backends/IFirstVideoNetwork.h"
#include "services/fakes/FakeAnswer.h"

// A first video network for tests: ready or not, how each show ends, and when. An early close
// is reported as a skip, as this network does.
class FakeFirstVideoNetwork : public IFirstVideoNetwork {
 public:
  bool ready = true;
  FakeOutcome outcome = FakeOutcome::finished;
  FakeDelivery delivery = FakeDelivery::now;
  bool throwOnShow = false;  // the show call raises instead of answering

  // What the game did.
  int initializeCalls = 0;
  std::string gameId;
  bool testMode = false;
  int shows = 0;

  void Initialize(const std::string& id, bool test) override;
  bool IsReady(const std::string&) override { return ready; }
  void Show(const std::string& placement, std::function<void(ShowResult)> result) override;
  // Manual delivery: answers the show that waits; false when none waits.
  bool Deliver() { return answer_.Deliver(); }

 private:
  FakeAnswer answer_;
};
