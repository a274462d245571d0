#pragma once
#include <functional>

namespace engine {
struct Image;
}

// A picture of the finished frame: `done` gets it once the frame is drawn (rows top to bottom),
// or none when nothing is drawn.
class IFrameCapture {
 public:
  virtual ~IFrameCapture() = default;
  virtual void Capture(std::function<void(const engine::Image* frame)> done) = 0;
};

// Nothing is drawn here.
class NullFrameCapture : public IFrameCapture {
 public:
  void Capture(std::function<void(const engine::Image*)> done) override {
    if (done) done(nullptr);
  }
};
