#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "level/input/ControlManager.h"

namespace Controls {

// The pad source of the command bus: the left stick (or the d-pad) gives the four directions,
// one command per deflection; buttons give the rest.
class ControlJoystick : public engine::Component {
 public:
  using CommandType = ControlManager::CommandType;

  static constexpr float AXIS_COORECT_VALUE = 0.15f;

  ControlJoystick();

  void init(ControlManager* controlManager) { controlManager_ = controlManager; }
  bool joystickEnabled() const;
  std::string getKeyNameToCmd(CommandType cmdType) const;
  bool isButtonActive(CommandType button) const;

  // The input axes: positive is up / right.
  static float VerticalJ();
  static float HorizontalJ();

  void Update() override;

 private:
  void Send(CommandType cmd);
  void Direction(bool condition, bool& latch, CommandType cmd);

  ControlManager* controlManager_ = nullptr;
  std::map<CommandType, std::string> commandsToKeyName_;
  bool upAxisActive_ = false;
  bool bottomAxisActive_ = false;
  bool leftAxisActive_ = false;
  bool rightAxisActive_ = false;
};

}  // namespace Controls
