/*
 * Keeps a whole-number level and repaints the segments from it. init and SetProgress change the
 * level silently, while selectProgress stores it, repaints and only then calls back, so the
 * callback finds level and segments in agreement.
 */
#include "ui/framework/ProgressbarSegment.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "ui/framework/SegmentProgressbar.h"

// Halfway values go to the even neighbour: 12.5 is 12.
int ProgressbarSegment::Nearest(float value) const {
  return static_cast<int>(std::nearbyint(static_cast<double>(maxProgress) * static_cast<double>(value)));
}

void ProgressbarSegment::init(Utils::Delegates::CallbackFloatPrm callback, float value) {
  progressCallback = std::move(callback);
  currentProgress = Nearest(value);
  for (SegmentProgressbar* s : segments)
    if (s) s->init(this);
  updateStateSegments();
}

void ProgressbarSegment::SetProgress(float value) {
  currentProgress = Nearest(value);
  updateStateSegments();
}

void ProgressbarSegment::selectProgress(int value) {
  // An unchanged level stops here too, so it neither repaints nor calls back.
  if (value < 0 || value > maxProgress || value == currentProgress) return;
  currentProgress = value;
  updateStateSegments();
  if (progressCallback) progressCallback(progress());
}

void ProgressbarSegment::nextSegment() {
  // A step that would pass the top is dropped, not shortened: 95 with a step of 10 stays 95.
  if (currentProgress + stepProgress <= maxProgress) selectProgress(currentProgress + stepProgress);
}

void ProgressbarSegment::lastSegment() {
  if (currentProgress - stepProgress >= 0) selectProgress(currentProgress - stepProgress);
}

void ProgressbarSegment::updateStateSegments() {
  for (SegmentProgressbar* s : segments)
    if (s) s->updateState(currentProgress);
}
