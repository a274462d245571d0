/*
 * Holds a drone's contact rule and, separately, its flight. The first touch by a mower or monster
 * sets hit_, and one frame later the drone takes damage equal to its hit points. The flight moves
 * the object along a closed loop of waypoints each frame, with next_ as the target and step_ as
 * the direction.
 */
#include "combat/hazards/Quadrocopter.h"

#include <cmath>

#include "combat/weapons/CombatHits.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/core/Time.h"
#include "foundation/GameElementsList.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "level/grid/DestructibleStaticObj.h"

namespace GEL = GameElementsList;

void Quadrocopter::Awake() {
  if (!destructible) destructible = GetComponent<DestructibleStaticObj>();
}

void Quadrocopter::OnTriggerEnter(engine::Collider& other) {
  if (hit_) return;
  engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  if (tag == GEL::RIVAL) CombatHits::HurtMonster(g, damage, false);
  if (tag != GEL::TURFER && tag != GEL::RIVAL) return;
  // Set before the wait, so a second contact in the same frame does not start another destruction.
  hit_ = true;
  StartRoutine(DestroyAfterContact());
}

engine::Routine Quadrocopter::DestroyAfterContact() {
  co_await engine::NextFrame();
  DestroyQuadrocopter();
}

void Quadrocopter::DestroyQuadrocopter() {
  if (destructible) destructible->Damage(destructible->GetNumHitPoints());
}

// Reverses the direction and aims at the waypoint just left: flying from 1 to 2 of four, next_
// goes from 2 to 1. Adding n keeps the index from going negative, so 0 stepping back gives 3.
void QuadrocopterFlight::selectLastPointAndGo() {
  const int n = static_cast<int>(waypoints.size());
  if (n < 2) return;
  step_ = -step_;
  next_ = static_cast<size_t>((static_cast<int>(next_) + step_ + n) % n);
}

void QuadrocopterFlight::Update() {
  if (paused_) return;
  const float dt = engine::Time::deltaTime();
  for (engine::Transform* r : rotors) r->setLocalEulerAngles(r->localEulerAngles() + glm::vec3(0, rotorSpeed * dt, 0));
  // It hovers before the first move command and while play is paused.
  if (waypoints.empty() || !Game::PlayState() || PauseGame::Paused()) return;
  const int n = static_cast<int>(waypoints.size());
  glm::vec3 p = transform().position();
  float left = speed * dt;
  // Distance left over at a waypoint is spent on the next leg, so corners cost no speed. The guard
  // ends the loop when waypoints coincide, since legs of zero length use up none of it.
  for (int guard = 0; left > 0 && guard <= n; ++guard) {
    // Waypoint heights are ignored; the drone keeps its own.
    const glm::vec3 target(waypoints[next_].x, p.y, waypoints[next_].z);
    const glm::vec3 to = target - p;
    const float d = std::sqrt(to.x * to.x + to.z * to.z);
    if (d > left) {
      // Here d is greater than left, which is positive, so the division is never by zero.
      p += to / d * left;
      break;
    }
    p = target;
    left -= d;
    next_ = static_cast<size_t>((static_cast<int>(next_) + step_ + n) % n);
  }
  transform().setPosition(p);
}
