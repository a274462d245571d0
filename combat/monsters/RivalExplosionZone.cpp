/*
 * Deals a monster's blast to whatever enters its trigger box, sorting by tag: the mower loses
 * energy through activate, while breakables and dung go to CombatHits. Nothing is hurt while the
 * game is paused or out of play.
 */
#include "combat/monsters/RivalExplosionZone.h"

#include <algorithm>

#include "combat/weapons/CombatHits.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/GameElementsList.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "level/mower/Turfer.h"

namespace GEL = GameElementsList;

void RivalExplosionZone::Awake() {
  // Width and depth are forced to SIDE; the height stays as the box has it.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->size = glm::vec3(SIDE, box->size.y, SIDE);
}

void RivalExplosionZone::OnTriggerEnter(engine::Collider& other) {
  if (PauseGame::Paused() || !Game::PlayState()) return;
  engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  if ((tag == GEL::TURFER || tag == GEL::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT) && &g != gameObject())
    activate(g);
  else if (tag == GEL::DESCTRUCTIBLE_STATIC_OBJECT || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT)
    CombatHits::HurtDestructible(g, numDamage);
  else if (tag == GEL::SHIT)
    CombatHits::BurstDung(g);
}

void RivalExplosionZone::activate(engine::GameObject& subject) {
  Turfer* mower = subject.GetComponent<Turfer>();
  // The tag test also lets through objects that are no mower; they end here unharmed.
  if (!mower) return;
  // Raises the field itself: 0.05 becomes 0.2, while 0.5 stays.
  energyDamage = std::max(energyDamage, MIN_ENERGY_DAMAGE);
  mower->crash(energyDamage);
}
