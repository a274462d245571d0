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
  if (!antialiasing) antialiasing = gameObject()->AddComponent<engine::AntiAliasing>();
  if (!bloomOptimized) bloomOptimized = GetComponent<engine::Bloom>();
  if (!bloomOptimized) bloomOptimized = gameObject()->AddComponent<engine::Bloom>();
  bloomOptimized->setEnabled(BloomController::ENABLED());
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
