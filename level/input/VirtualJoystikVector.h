/*
 * Declares a stick that reads only the offset along typeScroll's axis and takes knob handling and
 * touch events from VirtualJoystik.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/PointerEvents.h"
#include "level/input/VirtualJoystik.h"

// A stick along one axis only.
class VirtualJoystikVector : public VirtualJoystik {
 public:
  enum class TypeScroll { vertical = 0, horisontal = 1 };
  TypeScroll typeScroll = TypeScroll::horisontal;

  void UpdateStick() override;
};
