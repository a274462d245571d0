/*
 * Each Update compares the preview's model with the last one seen; a change restarts a real-time
 * clock, and after kBobSeconds the model's bob is handed to the stopper.
 */
#include "ui/home/HomeLawnRest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "level/mower/AnimLawnMover.h"
#include "ui/home/StopAnimationsOnSplashScreens.h"
#include "ui/shop/MyLawnMowerPreview.h"

void HomeLawnRest::Update() {
  if (!preview || !stopper) return;
  engine::GameObject* model = preview->lawnMower.get();
  const double now = engine::Time::realtimeSinceStartup();
  if (model != shown_.get()) {
    shown_ = model;
    shownAt_ = now;
    stopped_ = false;
  }
  if (!model || stopped_ || now - shownAt_ < kBobSeconds) return;
  // Set even when no bob is found, so the children are searched once per model.
  stopped_ = true;
  if (AnimLawnMover* bob = model->GetComponentInChildren<AnimLawnMover>()) {
    stopper->animLawnMover = bob;
    stopper->stopAnimLawnMover();
  }
}
