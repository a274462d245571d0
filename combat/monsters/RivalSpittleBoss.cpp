/*
 * Runs the boss's firing from play events to bullets. START_GAME, or OnEnable during play, starts
 * the ShotCycles routine, which triggers the animation; the animation's event calls Shot, and Shot
 * takes one pooled bullet for each direction Ring gives. Without an animator the routine calls
 * Shot itself. Only Shot moves indexShot, so a restarted cycle goes on with the next shape.
 */
#include "combat/monsters/RivalSpittleBoss.h"

#include <cmath>

#include "combat/hazards/Bullet.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/flow/Game.h"

std::vector<glm::vec3> RivalSpittleBoss::Ring(const Mode& mode) {
  std::vector<glm::vec3> out;
  const float step = 360.0f / static_cast<float>(mode.second);
  for (int k = 0; k < mode.second; ++k) {
    // For MODE4 the step is 360 / 4 = 90, so k = 1 gives 45 + 90 = 135 degrees and the direction
    // (-0.71, 0, -0.71).
    const float a = glm::radians(static_cast<float>(mode.first) + static_cast<float>(k) * step);
    out.emplace_back(std::cos(a), 0, -std::sin(a));
  }
  return out;
}

void RivalSpittleBoss::Awake() {
  if (!bulletExample) bulletExample = &Bullet::Template(Bullet::BULLET_SPITTLE);
  InitBullets();
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &RivalSpittleBoss::LaunchWork});
  EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &RivalSpittleBoss::StopWork});
  if (animator) {
    animator->SetEventHandler("Shot", std::function<void()>([this] { Shot(); }));
    animator->SetEventHandler("CompleteAnimation", std::function<void()>([this] { CompleteAnimation(); }));
  }
}

void RivalSpittleBoss::OnDestroy() {
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &RivalSpittleBoss::LaunchWork});
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, {this, &RivalSpittleBoss::StopWork});
}

// Back after a respawn during play: the cycle goes on with the next shape.
void RivalSpittleBoss::OnEnable() {
  if (Game::PlayState() && Game::Started) LaunchWork();
}

void RivalSpittleBoss::InitBullets() {
  for (int i = 0; i < 16; ++i)
    if (engine::GameObject* b = pool.createObject(*bulletExample))
      if (auto* pooled = b->GetComponent<ObjectAddedInPool>()) pooled->destroy();
}

void RivalSpittleBoss::LaunchWork() {
  start = true;
  // START_GAME can arrive while an earlier cycle is still waiting; without this stop two cycles
  // would fire side by side.
  StopAllRoutines();
  StartRoutine(ShotCycles());
}

// Only lowers the flag: a waiting cycle ends when its wait is over and it tests start again.
void RivalSpittleBoss::StopWork() { start = false; }

engine::Routine RivalSpittleBoss::ShotCycles() {
  while (gameObject()->activeInHierarchy() && start) {
    if (animator)
      animator->SetTrigger("Shot");
    else
      Shot();
    co_await engine::WaitForSeconds(static_cast<float>(timeToShot));
  }
}

void RivalSpittleBoss::Shot() {
  for (const glm::vec3& d : Ring(MODES[indexShot])) {
    engine::GameObject* g = pool.createObject(*bulletExample);
    Bullet* b = g ? g->GetComponent<Bullet>() : nullptr;
    if (!b) continue;
    b->Init(transform(), d, speedBullets);
    b->Activate();
  }
  // The shape moves on once per ring, from 3 back to 0, even if the pool gave no bullets.
  indexShot = static_cast<uint8_t>((indexShot + 1) % MODES.size());
}
