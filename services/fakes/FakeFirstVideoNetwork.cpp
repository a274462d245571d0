/*
 * Records what the game asks of the video network and answers each show as the test scripted it.
 */
#include "services/fakes/FakeFirstVideoNetwork.h"

void FakeFirstVideoNetwork::Initialize(const std::string& id, bool test) {
  ++initializeCalls;
  gameId = id;
  testMode = test;
}

void FakeFirstVideoNetwork::Show(const std::string&, std::function<void(ShowResult)> result) {
  // A refused show is not counted in `shows`.
  if (throwOnShow) throw std::runtime_error("fake first network: show refused");
  ++shows;
  ShowResult r = ShowResult::Finished;
  if (outcome == FakeOutcome::failed) r = ShowResult::Failed;
  if (outcome == FakeOutcome::skipped || outcome == FakeOutcome::closed) r = ShowResult::Skipped;
  // The result is fixed here; changing `outcome` later does not affect a waiting answer.
  answer_.Send(delivery, [result, r] {
    if (result) result(r);
  });
}
