#pragma once

// The platform's in-app review prompt.
class IReviewPrompt {
 public:
  virtual ~IReviewPrompt() = default;
  virtual void RequestReview() = 0;
};

// No prompt on this platform.
class NullReviewPrompt : public IReviewPrompt {
 public:
  void RequestReview() override {}
};
