#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/PointerEvents.h"
#include "level/input/TouchControl.h"

class MoveController;

// Eight direction buttons; the diagonals turn off the way last sent.
class VirtualJoystickLeftRight : public engine::Component {
 public:
  MoveController* moveController = nullptr;
  LastVector lastVector = LastVector::None;

  void Up();
  void Bottom();
  void Left();
  void Right();
  void UpRight();
  void UpLeft();
  void BottomRight();
  void BottomLeft();

 private:
  MoveController* Movement();
};
