#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/PointerEvents.h"
#include "level/input/TouchControl.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Two zones left and right of home: each tap turns the mower a quarter round from the way this
// pad sent it last.
class VirtualJoystikBrisk : public TouchControl {
 public:
  engine::RectTransform* point = nullptr;
  engine::GameObject* tutorial = nullptr;
  glm::vec3 startPos{0};
  LastVector lastVector = LastVector::None;
  float difX = 0;
  glm::vec2 posClick{0};

  static VirtualJoystikBrisk* instance() { return instance_.get(); }
  // The mower's revival starts the turns afresh.
  static void ResetVector();

  void Start() override;
  void MouseDown() override;

 private:
  void Send(LastVector v);
  static inline engine::Weak<VirtualJoystikBrisk> instance_;
};
