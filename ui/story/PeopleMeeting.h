#pragma once
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

// One person of a cheering crowd, bobbing up and down for ever at random heights and speeds.
class PeopleMeeting : public engine::Component {
 public:
  BM_CLONEABLE(PeopleMeeting)
  static constexpr float maxYPos = 0.1f;  // of the person's height
  static constexpr float minTime = 0.1f, maxTime = 0.2f;
  bool vectorUp = true;
  float startPosY = 0;

  void Start() override;

 private:
  static engine::Routine Bob(PeopleMeeting* self);
  engine::RectTransform* rect_ = nullptr;
};
