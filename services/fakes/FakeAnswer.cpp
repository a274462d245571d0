/*
 * Delivers a fake's answer inside the call, through ServiceQueue, or on Deliver().
 */
#include "services/fakes/FakeAnswer.h"

#include "services/ServiceQueue.h"

void FakeAnswer::Send(FakeDelivery delivery, std::function<void()> answer) {
  if (delivery == FakeDelivery::now)
    answer();
  else if (delivery == FakeDelivery::nextFrame)
    ServiceQueue::Post(std::move(answer));
  else
    pending_ = std::move(answer);
}

bool FakeAnswer::Deliver() {
  if (!pending_) return false;
  // The slot is emptied before the call, so an answer may itself Send another that waits.
  auto answer = std::move(pending_);
  pending_ = nullptr;
  answer();
  return true;
}
