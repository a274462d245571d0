#pragma once
#include "services/backends/IFrameCapture.h"

// The finished frame from the running render system; none when nothing is drawn.
class RenderFrameCapture : public IFrameCapture {
 public:
  void Capture(std::function<void(const engine::Image* frame)> done) override;
};
