#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace MyGUI::Controllers {
class MenuGUI;
}

// The out-of-fuel screen: its caption after 0.25 s, the continue offer (one rewarded video, when
// allowed and a video is ready), then its buttons one every 0.1 s, all in game time; its menu
// takes commands once everything shows.
class OutOfEnergyGUI : public engine::Component {
 public:
  BM_CLONEABLE(OutOfEnergyGUI)
  engine::GameObject* label = nullptr;
  engine::GameObject* contGameLabels = nullptr;
  engine::GameObject* substrateButtons = nullptr;
  std::vector<engine::GameObject*> buttons;
  engine::GameObject* labelLevelFiled = nullptr;
  engine::GameObject* infoDynamicalScore = nullptr;
  MyGUI::Controllers::MenuGUI* menuGUI = nullptr;

  static bool IsEnabled() { return isEnabled_; }

  void show(bool allowedBuyCont, int price, int percent);
  void buyContinousGame();
  void continousGame();
  void HideButtonCont();
  void CloseContGame() { HideButtonCont(); }
  void CloseContAndMinusHP() { HideButtonCont(); }
  void RemoveListenerHpCount() {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine showLabels(bool allowedBuyCont);
  static inline bool isEnabled_ = false;
  bool allowedBuyCont_ = false;
};
