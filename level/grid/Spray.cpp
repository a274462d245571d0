/*
 * Registers the sprinkler and starts it spinning; cut swaps it for the fountain, and either object
 * may be absent.
 */
#include "level/grid/Spray.h"

#include "engine/physics/Rigidbody.h"
#include "foundation/GameElementsList.h"

void Spray::Start() {
  type = GameElementsList::SPRAY;
  init();
  if (spray)
    if (auto* body = spray->GetComponent<engine::Rigidbody>())
      body->setAngularVelocity(glm::vec3(0, angularVelocity, 0));
}

void Spray::cut() {
  cut_ = true;
  if (spray) spray->SetActive(false);
  if (fountain) fountain->SetActive(true);
}
