/*
 * Drives a fill image straight to a value or through a timed glide. Values reach the image through
 * Show, which clamps them to 0..1. A glide runs as the Animate routine, and Land ends it on
 * target_: after the last step, on disable, or at once when the object is inactive.
 */
#include "ui/framework/ProgressbarStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/widgets/UIImage.h"

// A copy takes the settings but not the running state: animating_, animation_, target_ and shown_
// start from their defaults, so a copy made mid-glide is not gliding.
ProgressbarStrip::ProgressbarStrip(const ProgressbarStrip& o)
    : engine::Component(o),
      typeProgressbar(o.typeProgressbar),
      progressStrip(o.progressStrip),
      substrateStrip(o.substrateStrip),
      width(o.width),
      height(o.height),
      lastProgress(o.lastProgress),
      lastProgressDefault(o.lastProgressDefault),
      stepTime(o.stepTime),
      waitStep_(o.stepTime) {}

void ProgressbarStrip::Awake() {
  waitStep_ = WaitForSecondsRealtime(stepTime);
  lastProgressDefault = lastProgress;
  Show(lastProgress);
}

void ProgressbarStrip::OnDisable() {
  if (animating_) Land();
}

void ProgressbarStrip::Show(float value) {
  shown_ = std::clamp(value, 0.0f, 1.0f);
  if (progressStrip) progressStrip->fillAmount = shown_;
}

float ProgressbarStrip::Ratio(int num, int total) {
  return total > 0 ? static_cast<float>(num) / static_cast<float>(total) : 0.0f;
}

void ProgressbarStrip::progress(float value) { Show(value); }
// The argument's type decides the scale: progress(1) is one percent, progress(1.0f) a full bar.
void ProgressbarStrip::progress(int percent) { Show(static_cast<float>(percent) / 100.0f); }
void ProgressbarStrip::progress(int num, int total) { Show(Ratio(num, total)); }
void ProgressbarStrip::progress(int num, int total, bool withAnimation, float timeAnim) {
  progress(Ratio(num, total), withAnimation, timeAnim);
}

void ProgressbarStrip::progress(float value, bool withAnimation, float timeAnim) {
  if (!withAnimation) {
    Show(value);
    return;
  }
  // The previous glide stops where it stood; the new one starts from there.
  if (animating_) StopRoutine(animation_);
  animating_ = false;
  target_ = value;
  if (!gameObject()->activeInHierarchy()) {
    Land();
    return;
  }
  // Set before the routine starts, so a glide of no steps that lands inside StartRoutine does not
  // stay marked as running.
  animating_ = true;
  animation_ = StartRoutine(Animate(value, timeAnim));
}

int ProgressbarStrip::StepsFor(float timeAnim) const {
  if (stepTime <= 0 || timeAnim <= 0) return 0;
  // Up to the next whole step, without a float's last bit making 0.1 s six steps.
  return static_cast<int>(std::ceil(static_cast<double>(timeAnim) / stepTime - 1e-4));
}

engine::Routine ProgressbarStrip::Animate(float target, float timeAnim) {
  const int n = StepsFor(timeAnim);
  lastProgress = shown_;
  // The divisor keeps its fraction: 0 to 1 in 0.05 s at 0.02 s a step is 2.5 steps of 0.4, so
  // three waits show 0, 0.4 and 0.8, and Land sets 1.
  const float step = (target - lastProgress) / (timeAnim / stepTime);
  for (int i = 0; i < n; ++i) {
    Show(lastProgress);
    waitStep_.Reset();
    co_await waitStep_;
    lastProgress += step;
  }
  Land();
}

void ProgressbarStrip::Land() {
  animating_ = false;
  lastProgress = target_;
  Show(target_);
}

void ProgressbarStrip::resetSize() { Show(lastProgress); }

void ProgressbarStrip::ResetValues() {
  lastProgress = lastProgressDefault;
  Show(lastProgress);
}

void ProgressbarStrip::setColorStrip(glm::vec4 colour) {
  if (progressStrip) progressStrip->color = colour;
}
void ProgressbarStrip::setSubstrateColorStrip(glm::vec4 colour) {
  if (substrateStrip) substrateStrip->color = colour;
}
