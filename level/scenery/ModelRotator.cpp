#include "level/scenery/ModelRotator.h"

#include "engine/physics/Rigidbody.h"

// The bodies here have no drag: a set angular velocity keeps.
void ModelRotator::Start() {
  if (rBody) rBody->setAngularVelocity(glm::vec3(0, speedRotate, 0));
}
