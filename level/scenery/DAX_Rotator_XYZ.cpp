/*
 * Turns the object by one Euler step a frame; an axis that is switched off adds 0, whatever its
 * speed.
 */
#include "level/scenery/DAX_Rotator_XYZ.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void DAX_Rotator_XYZ::Update() {
  const float dt = engine::Time::deltaTime();
  transform().Rotate(glm::vec3(XRotation ? XAngularSpeed * dt : 0, YRotation ? YAngularSpeed * dt : 0,
                               ZRotation ? ZAngularSpeed * dt : 0));
}
