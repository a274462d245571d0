#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "foundation/WaitForSecondsRealtime.h"

namespace engine {
class GameObject;
}
namespace MyGUI::Controllers {
class MenuGUI;
}

// The level-failed screen: its caption after 0.25 s, then its parts one every 0.1 s, in real
// time; its menu takes commands once everything shows.
class LevelFiledGUI : public engine::Component {
 public:
  BM_CLONEABLE(LevelFiledGUI)
  engine::GameObject* label = nullptr;
  engine::GameObject* substrateButtons = nullptr;
  std::vector<engine::GameObject*> labelsGameOver;
  engine::GameObject* labelLevelFiled = nullptr;
  engine::GameObject* infoDynamicalScore = nullptr;
  MyGUI::Controllers::MenuGUI* menuGUI = nullptr;

  void show(bool allowedBuyCont);
  void hideLabels();

 private:
  engine::Routine showLabels();
  bool allowedBuyCont_ = false;
  WaitForSecondsRealtime wait025_{0.25};
  WaitForSecondsRealtime wait01_{0.1};
};
