/*
 * Shows a marker at a world point: the static Show finds the scene's controller, which Awake must
 * have registered, and that one takes a copy of the template from the pool, places it and starts
 * its rise.
 */
#include "level/mower/MinusEnergyEffectController.h"
#include "level/mower/MinusEnergyEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/TextMesh.h"
#include "level/hud/LabelFlyManager.h"

void MinusEnergyEffectController::Awake() {
  root_ = this;
  if (!exampleLabelFly) {
    exampleLabelFly = engine::GameObject::Create("MinusEnergyEffect", &transform());
    auto* minus = exampleLabelFly->AddComponent<engine::TextMesh>();
    minus->setText("-");
    minus->color = LabelFlyManager::COLOR_RED;
    minus->fontSize = 96;
    minus->characterSize = 2.2f;
    exampleLabelFly->AddComponent<MinusEnergyEffect>();
    exampleLabelFly->transform().setLocalPosition(glm::vec3(0, 1.2f, 0));
    // The template stays hidden; only its copies are switched on.
    exampleLabelFly->SetActive(false);
  }
}

void MinusEnergyEffectController::Show(const glm::vec3& position) {
  MinusEnergyEffectController* c = root();
  if (!c) {
    engine::Log::Error("Add MinusEnergyEffectController On Scene");
    return;
  }
  c->show(position);
}

void MinusEnergyEffectController::show(const glm::vec3& position) {
  engine::GameObject* g = pool.createObject(*exampleLabelFly);
  if (!g) return;
  ++shownCount;
  glm::vec3 p = g->transform().position();
  // Only x and z come from the caller. The place is set before show(), because the rise starts
  // from the position it finds.
  g->transform().setPosition(glm::vec3(position.x, p.y, position.z));
  g->SetActive(true);
  if (auto* marker = g->GetComponent<MinusEnergyEffect>()) marker->show();
}
