/*
 * Swaps a segment's lit and unlit objects, and on a click passes the segment's own value to its
 * bar.
 */
#include "ui/framework/SegmentProgressbar.h"

#include "engine/core/GameObject.h"
#include "ui/framework/ProgressbarSegment.h"

void SegmentProgressbar::setStates(bool active) {
  lit_ = active;
  if (activeState) activeState->SetActive(active);
  if (unactiveState) unactiveState->SetActive(!active);
}

void SegmentProgressbar::clickSegment() {
  if (progressbar) progressbar->selectProgress(progress);
}
