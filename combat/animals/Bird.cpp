/*
 * Turns a perched bird to a random quarter heading every 0.5 to 1.5 s until it is scared, then
 * tweens it away and deactivates it. OnTriggerEnter filters touches by tag and counts the scare;
 * playFlying does the take-off and can be called directly, without the count. Both rely on
 * blockStandartAnim, which also ends the turning routine.
 */
#include "combat/animals/Bird.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "foundation/GameElementsList.h"
#include "foundation/KelvoTween.h"
#include "foundation/VolumeManager.h"
#include "services/achievements/AchievementsManager.h"

namespace GEL = GameElementsList;

void Bird::Awake() {
  tween = KelvoTween::Of(gameObject());
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
}

void Bird::Start() { StartRoutine(Turning()); }

engine::Routine Bird::Turning() {
  while (!blockStandartAnim) {
    co_await engine::WaitForSeconds(engine::Random::Range(0.5f, 1.5f));
    // The bird may have taken off during the wait, and a turn now would spoil its flight heading.
    if (blockStandartAnim) break;
    transform().setEulerAngles(glm::vec3(0, angels[static_cast<size_t>(engine::Random::Range(0, 4))], 0));
  }
}

void Bird::OnTriggerEnter(engine::Collider& other) {
  if (blockStandartAnim) return;  // already on its way
  const std::string& tag = other.gameObject()->tag();
  if (tag != GEL::TURFER && tag != GEL::EXPLOSION && tag != GEL::BULLET_DRONE_GUN) return;
  playFlying();
  AchievementsGame::AchievementsManager::RegisterAction("SCARED_BIRDS");
}

glm::vec3 Bird::FlightTarget(float px, float pz) {
  const bool alongZ = engine::Random::Range(0, 2) == 0;
  // Example: from (5, 5), flying along z with side 20, the target has x between -5 and 15, y 4 and
  // z 25.
  const float side = engine::Random::Range(0, 2) == 0 ? 20.0f : -20.0f;
  if (alongZ) return {engine::Random::Range(px - 10, px + 10), FLY_HEIGHT, pz + side};
  return {px + side, FLY_HEIGHT, engine::Random::Range(pz - 10, pz + 10)};
}

glm::vec3 Bird::moveCoordInits(float scale1, float coord2_1, float coord2_2) const {
  return {engine::Random::Range(0.0f, scale1), FLY_HEIGHT, engine::Random::Range(0, 2) == 0 ? coord2_1 : coord2_2};
}

void Bird::playFlying() {
  // Direct callers bypass the check in OnTriggerEnter, so a repeat during the flight is dropped
  // here before it can pick a new target.
  if (blockStandartAnim && tween && tween->IsRunning(KelvoTween::TypeTween::Move)) return;
  blockStandartAnim = true;
  if (animator) animator->SetTrigger("fly");
  const glm::vec3 p = transform().position();
  const glm::vec3 target = FlightTarget(p.x, p.z);
  transform().LookAtFlat(target);
  // Only the yaw is kept, so the bird stays level while it climbs.
  transform().setEulerAngles(glm::vec3(0, transform().eulerAngles().y, 0));
  if (audioSource && sound) {
    audioSource->setClip(sound);
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
  // destroy runs when the move ends.
  tween->MoveTo(KelvoTween::Hash("x", target.x, "y", target.y, "z", target.z, "time", FLY_SECONDS),
                {this, &Bird::destroy});
}

void Bird::destroy() { gameObject()->SetActive(false); }
