#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
class Label;

// The level timer: whole seconds of play in real time as "MM:SS", the level's best time beside
// it, and a new best stored on a clear. The endless set has none.
class TimeController : public engine::Component {
 public:
  // The timer's display objects, removed with the timer on the endless set.
  std::vector<engine::GameObject*> timeInfoGUI;
  std::vector<Label*> labelsTimer;
  std::vector<Label*> labelsRecordTime;

  // Whole seconds counted in the current level.
  static int Seconds() { return seconds_; }
  bool counting() const { return work_; }

  // Adds seconds and shows the new time (slow motion's countdown adds its own this way).
  void addSeconds(int numSec);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void startTimer();
  void stopTimer();
  void setRecord();
  void setLabelRec();
  engine::Routine Count();

  static inline int seconds_ = 0;
  bool work_ = false;
  bool listening_ = false;
  engine::RoutineHandle counting_;
};
