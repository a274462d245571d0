#include "level/scenery/Windmil.h"

#include <glm/trigonometric.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

void Windmil::Awake() {
  if (!rbPropeller) return;
  // About the windmill's own z axis, the hub's, however the windmill stands.
  rbPropeller->setAngularVelocity(transform().rotation() * glm::vec3(0, 0, glm::radians(angVelocity)));
}
