#pragma once
#include "engine/core/Component.h"

// A button that brings up the achievements screen (signing in first when needed); its click
// is bound at creation.
class AchievementsButton : public engine::Component {
 public:
  BM_CLONEABLE(AchievementsButton)
  void Open();
  void Awake() override;
};

// An older opener that opens nothing; its click is bound all the same.
class Achievements : public engine::Component {
 public:
  BM_CLONEABLE(Achievements)
  void Open() {}
  void Awake() override;
};
