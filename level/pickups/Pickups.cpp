/*
 * Sets up a level's pickups as three scene objects with one controller each, then adds the coin
 * balance to the display. The controllers prepare their own coin and can templates, so nothing
 * else is passed to them here.
 */
#include "level/pickups/Pickups.h"

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "level/hud/CointInfoOnLevel.h"
#include "level/hud/LabelFlyManager.h"
#include "level/pickups/CoinsGenerator.h"
#include "level/pickups/EnergyController.h"

void BuildPickups(engine::GameObject* hudCanvas) {
  engine::GameObject::Create("LabelFlyManager")->AddComponent<LabelFlyManager>();
  engine::GameObject::Create("CoinsGenerator")->AddComponent<CoinsGenerator>();
  engine::GameObject::Create("EnergyController")->AddComponent<GameControllers::EnergyController>();
  // Without a canvas the pickups are still created; only the balance display is left out.
  if (!hudCanvas) return;
  // Top right, under the level timer.
  engine::GameObject* node =
      engine::ui::Node("CoinInfoOnLevel", hudCanvas, glm::vec2(220, 60), glm::vec2(-130, -160), glm::vec2(1, 1));
  engine::Text* label = engine::ui::Label("Coins", node, glm::vec2(220, 60), glm::vec2(0, 0), 44);
  auto* info = node->AddComponent<CointInfoOnLevel>();
  info->label = label;
}
