/*
 * Counts sign-ins, records unlocks and answers as scripted.
 */
#include "services/fakes/FakeGameService.h"

#include <stdexcept>

void FakeGameService::SignIn(std::function<void(bool success)> done) {
  ++signIns;
  answer_.Send(delivery, [this, done] {
    // Read on delivery, so a test can still change the result while the answer waits.
    if (signInSucceeds) signedIn = true;
    if (done) done(signInSucceeds);
  });
}

void FakeGameService::Unlock(const std::string& serviceId) {
  if (throwOnUnlock) throw std::runtime_error("fake game service: service down");
  unlocks.push_back(serviceId);
}
