#pragma once
#include "engine/core/Component.h"

// The bonus sets' screen: `close` goes home unless a window is open over it.
class SceneSuperLevels : public engine::Component {
 public:
  BM_CLONEABLE(SceneSuperLevels)
  void openHomeScreen();
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
};
