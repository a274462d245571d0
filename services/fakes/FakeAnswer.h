#pragma once
#include <functional>

// What a scriptable fake service does with a request, for tests of the game's callers.
enum class FakeOutcome {
  finished,  // the request succeeded (a video watched to the end, a sign-in accepted)
  skipped,   // the player skipped the video
  failed,    // the service refused or broke down
  closed,    // the player closed the video before its end
};

// When the fake answers.
enum class FakeDelivery {
  now,        // inside the call
  nextFrame,  // in the update of the next frame (through ServiceQueue)
  manual,     // when the test calls Deliver()
};

// Sends a fake's answer as scripted; with manual delivery the last answer waits for Deliver().
class FakeAnswer {
 public:
  void Send(FakeDelivery delivery, std::function<void()> answer);
  // Sends the answer that waits; false when none waits.
  bool Deliver();
  bool Waiting() const { return static_cast<bool>(pending_); }

 private:
  std::function<void()> pending_;
};
