#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/input/GamepadController.h"

// Shows its object only while its scheme is the chosen one.
class ControllerSelector : public engine::Component {
 public:
  GamepadController::TypeController typeController = GamepadController::TypeController::recomended;

  void UpdateState();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};
