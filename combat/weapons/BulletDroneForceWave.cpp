/*
 * Handles contacts for a shot that outlives what it hits: the tags listed below are hit and flown
 * through, and other contacts that are not ignored burst it.
 */
#include "combat/weapons/BulletDroneForceWave.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/GameElementsList.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"

void BulletDroneForceWave::OnTriggerEnter(engine::Collider& other) {
  if (PauseGame::Paused() || !Game::PlayState() || exploded()) return;
  engine::GameObject& g = *other.gameObject();
  if (PassesThrough(g)) return;
  const std::string& tag = g.tag();
  if (tag == GameElementsList::RIVAL || tag == GameElementsList::DESCTRUCTIBLE_STATIC_OBJECT ||
      tag == GameElementsList::DESCTRUCTIBLE_DYNAMICAL_OBJECT || tag == GameElementsList::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    // Hit's result is not needed, as the shot flies on either way.
    Hit(g);
    return;
  }
  Explode();
}
