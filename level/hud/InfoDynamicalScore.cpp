/*
 * Writes the endless run's current result into a label whenever its object is enabled, and
 * destroys the object on waking in another set.
 */
#include "level/hud/InfoDynamicalScore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "foundation/LevelManager.h"
#include "level/layout/LevelDynamic.h"

void InfoDynamicalScore::Awake() {
  if (LevelManager::CurrentType() != LevelManager::DYNAMICAL) engine::GameObject::Destroy(gameObject());
}

void InfoDynamicalScore::OnEnable() {
  // Awake may just have destroyed the object, in which case there is no label worth filling.
  if (gameObject()->alive()) setLabel();
}

void InfoDynamicalScore::setLabel() {
  if (label) label->setText(std::to_string(LevelDynamic::CurrentResult()));
}
