#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ObjectsPool.h"

// Puts the markers on the lawn.
class MinusEnergyEffectController : public engine::Component {
 public:
  // The marker template (a scene value; a plain marker is made when none is set).
  engine::GameObject* exampleLabelFly = nullptr;

  static MinusEnergyEffectController* root() { return root_.get(); }
  static void Show(const glm::vec3& position);
  void show(const glm::vec3& position);
  // Markers shown so far in this scene.
  int shownCount = 0;

  void Awake() override;

 private:
  static inline engine::Weak<MinusEnergyEffectController> root_;
  ObjectsPool pool;
};
