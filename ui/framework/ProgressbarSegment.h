#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "foundation/Delegates.h"

class SegmentProgressbar;

// A bar of separate segments the player steps or clicks (the volume rows); tells its callback
// the value as a fraction whenever the player changes it.
class ProgressbarSegment : public engine::Component {
 public:
  BM_CLONEABLE(ProgressbarSegment)
  std::vector<SegmentProgressbar*> segments;
  int maxProgress = 100;
  int stepProgress = 10;
  int currentProgress = 100;
  Utils::Delegates::CallbackFloatPrm progressCallback;

  float progress() const { return maxProgress > 0 ? static_cast<float>(currentProgress) / maxProgress : 0.0f; }
  void init(Utils::Delegates::CallbackFloatPrm callback, float value);
  void SetProgress(float value);
  void selectProgress(int value);
  void nextSegment();
  void lastSegment();
  void updateStateSegments();

 private:
  int Nearest(float value) const;
};
