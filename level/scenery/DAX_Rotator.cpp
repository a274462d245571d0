/*
 * Scales the turn by the frame's time, so the speed does not depend on the frame rate.
 */
#include "level/scenery/DAX_Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void DAX_Rotator::Update() { transform().Rotate(glm::vec3(0, 0, AngularSpeed * engine::Time::deltaTime())); }
