/*
 * Plays the network's listener events for each show, as scripted, and can send events that belong
 * to no show. Each handler is optional and is tested before it is called.
 */
#include "services/fakes/FakeSecondVideoNetwork.h"

namespace {
const std::string kLocation = "Default";
}

void FakeSecondVideoNetwork::ShowRewardedVideo(const std::string& location) {
  ++shows;
  // The listener is read when the answer goes out: the game may change it meanwhile.
  answer_.Send(delivery, [this, location, outcome = outcome] {
    // This is the outcome at the time of the show, copied into the answer.
    if (outcome == FakeOutcome::finished) {
      if (listener_.completed) listener_.completed(location, 1);
      if (listener_.closed) listener_.closed(location);
    } else if (outcome == FakeOutcome::failed) {
      if (listener_.failedToLoad) listener_.failedToLoad(location, "fake failure");
    } else if (listener_.closed) {
      listener_.closed(location);
    }
  });
}

void FakeSecondVideoNetwork::EmitLoadFailure(const std::string& error) {
  // Sent at once, past `answer_`, so a show waiting for Deliver() stays waiting.
  if (listener_.failedToLoad) listener_.failedToLoad(kLocation, error);
}

void FakeSecondVideoNetwork::EmitCompleted() {
  if (listener_.completed) listener_.completed(kLocation, 1);
}
