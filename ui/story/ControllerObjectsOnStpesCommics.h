#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Shows the objects of one step of a comic page and hides those of the others.
class ControllerObjectsOnStpesCommics : public engine::Component {
 public:
  BM_CLONEABLE(ControllerObjectsOnStpesCommics)
  struct ListGameObjects {
    std::vector<engine::Weak<engine::GameObject>> objects;
    bool ignoreHided = false;  // kept shown while later steps show
  };
  std::vector<ListGameObjects> gameObjectsOnStep;
  int currentStep = 0;

  void Start() override;
  void nextStep();
  void showStep();
  void hideAllOnjects();
};
