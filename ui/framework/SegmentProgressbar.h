#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
class ProgressbarSegment;

// One segment of a segment bar: lit when the bar's value reaches its own; a click sets the bar
// to it.
class SegmentProgressbar : public engine::Component {
 public:
  BM_CLONEABLE(SegmentProgressbar)
  engine::GameObject* activeState = nullptr;
  engine::GameObject* unactiveState = nullptr;
  ProgressbarSegment* progressbar = nullptr;
  int progress = 0;

  void init(ProgressbarSegment* bar) { progressbar = bar; }
  void updateState(int value) { setStates(value >= progress); }
  void setStates(bool active);
  void setActiveState() { setStates(true); }
  void setDeactiveState() { setStates(false); }
  bool lit() const { return lit_; }
  void clickSegment();

 private:
  bool lit_ = false;
};
