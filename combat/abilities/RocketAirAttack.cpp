/*
 * Lowers the body in Fall, then hides it and shows the shockwave, whose completion callback
 * destroys the strike; blasted_ keeps the blast to a single run.
 */
#include "combat/abilities/RocketAirAttack.h"

#include "combat/weapons/Shockwave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

// The blast is set after the strike is made, so it is heard from the strike's first showing.
void RocketAirAttack::OnEnable() {
  if (shockwave) shockwave->AddListenerComplete({this, &RocketAirAttack::CompleteExplosion});
  if (!blasted_) StartRoutine(Fall());
}

engine::Routine RocketAirAttack::Fall() {
  if (!body) {
    ActivateExplosion();
    co_return;
  }
  for (float t = 0; t < FALL_SECONDS; t += engine::Time::deltaTime()) {
    // Halfway, at 0.25 s, the height is 8 * (1 - 0.5) = 4.
    body->transform().setLocalPosition(glm::vec3(0, HEIGHT * (1 - t / FALL_SECONDS), 0));
    co_await engine::NextFrame();
  }
  // The last frame's step rarely ends exactly at zero height, so the landing is set outright.
  body->transform().setLocalPosition(glm::vec3(0));
  ActivateExplosion();
}

void RocketAirAttack::ActivateExplosion() {
  if (blasted_) return;
  blasted_ = true;
  if (body) body->SetActive(false);
  if (shockwave) shockwave->gameObject()->SetActive(true);
}

void RocketAirAttack::CompleteExplosion() { engine::GameObject::Destroy(gameObject()); }
