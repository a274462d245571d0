/*
 * Gives a camera its effects and lets static calls reach the camera that woke last. Awake finds or
 * adds each effect, drops those its flags rule out, then sets the rest from the stored switches.
 * UpdateStateAntialiasing and CurrentBloom go through `last` and allow for there being no camera.
 */
#include "ui/settings/MyAntialiasingController.h"

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "ui/settings/AntialiasingController.h"
#include "ui/settings/BloomController.h"

namespace {
engine::Weak<MyAntialiasingController> last;
}

MyAntialiasingController* MyAntialiasingController::instance() { return last.get(); }

void MyAntialiasingController::Awake() {
  if (!antialiasing) antialiasing = GetComponent<engine::AntiAliasing>();
  if (!antialiasing && smoothing) antialiasing = gameObject()->AddComponent<engine::AntiAliasing>();
  // A ruled-out effect already on the object is switched off and its pointer cleared, so later
  // setting changes cannot turn it on again.
  if (antialiasing && !smoothing) antialiasing->setEnabled(false), antialiasing = nullptr;
  if (!bloomOptimized) bloomOptimized = GetComponent<engine::Bloom>();
  if (!bloomOptimized && glow) bloomOptimized = gameObject()->AddComponent<engine::Bloom>();
  if (bloomOptimized && !glow) bloomOptimized->setEnabled(false), bloomOptimized = nullptr;
  if (bloomOptimized) bloomOptimized->setEnabled(BloomController::ENABLED());
  // Must come before the call below, which reaches this component through instance().
  last = this;
  UpdateStateAntialiasing();
}

void MyAntialiasingController::UpdateStateAntialiasing() {
  if (MyAntialiasingController* c = instance(); c && c->antialiasing)
    c->antialiasing->setEnabled(AntialiasingController::ENABLED());
}

engine::Bloom* MyAntialiasingController::CurrentBloom() {
  MyAntialiasingController* c = instance();
  return c ? c->bloomOptimized : nullptr;
}
