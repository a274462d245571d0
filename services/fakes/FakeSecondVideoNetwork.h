#pragma once
#include <functional>
#include <string>

#include "services/backends/ISecondVideoNetwork.h"
#include "services/fakes/FakeAnswer.h"

// A second video network for tests. A finished show sends `completed` then `closed`; a failed
// one `failedToLoad`; a skipped or closed one only `closed`, as this network does.
class FakeSecondVideoNetwork : public ISecondVideoNetwork {
 public:
  bool ready = true;  // a video is cached
  FakeOutcome outcome = FakeOutcome::finished;
  FakeDelivery delivery = FakeDelivery::now;

  // What the game did.
  int cacheCalls = 0;
  int shows = 0;

  void SetListener(Listener l) override { listener_ = std::move(l); }
  bool HasRewardedVideo(const std::string&) override { return ready; }
  void ShowRewardedVideo(const std::string& location) override;
  void CacheRewardedVideo(const std::string&) override { ++cacheCalls; }
  bool Deliver() { return answer_.Deliver(); }

  // Events the network sends on its own (a background load that failed, a stray completion).
  void EmitLoadFailure(const std::string& error = "no fill");
  void EmitCompleted();

 private:
  Listener listener_;
  FakeAnswer answer_;
};
