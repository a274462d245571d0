#include "ui/settings/SliderToMonitor.h"

#include "engine/core/GameObject.h"

void SliderToMonitor::Start() {
  started_ = true;
  StartRoutine(Show());
}

void SliderToMonitor::OnEnable() {
  // Hiding the object stopped the routine; the first start waits for Start.
  if (started_) StartRoutine(Show());
}

engine::Routine SliderToMonitor::Show() {
  for (size_t index = 0; !frames.empty() && gameObject()->activeSelf();) {
    for (engine::GameObject* f : frames)
      if (f) f->SetActive(false);
    if (frames[index]) frames[index]->SetActive(true);
    index = index + 1 < frames.size() ? index + 1 : 0;
    co_await engine::WaitRealSeconds(delayToNextFrame);
  }
}
