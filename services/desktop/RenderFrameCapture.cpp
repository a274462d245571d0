/*
 * Passes a captured frame to the caller, or null at once when no render system is drawing.
 */
#include "services/desktop/RenderFrameCapture.h"

#include "engine/render/RenderSystem.h"

void RenderFrameCapture::Capture(std::function<void(const engine::Image*)> done) {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render || !render->drawing()) {
    if (done) done(nullptr);
    return;
  }
  render->RequestCapture([done](const engine::Image& frame) {
    if (done) done(&frame);
  });
}
