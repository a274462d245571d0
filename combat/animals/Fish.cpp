/*
 * Repeats a leap for as long as the fish lives: pushJump hides the body and starts Jump, which
 * waits, moves the body up and down again and calls completeJump, which splashes and goes back to
 * pushJump. The routine belongs to this component, so hiding the separate body does not stop it.
 */
#include "combat/animals/Fish.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/KelvoTween.h"
#include "foundation/VolumeManager.h"
#include "level/scenery/ParticleDisabler.h"

// A difference in x decides first, and z counts only when x is equal: out (3, 0, 0) and in (1, 0,
// 5) give 0. Equal points also give 0.
float Fish::HeadingOf(const glm::vec3& out, const glm::vec3& in) {
  const glm::vec3 d = out - in;
  const float len = glm::length(d);
  const glm::vec3 v = len > 0 ? d / len : glm::vec3(0);
  if (v.x > 0) return 0;
  if (v.x < 0) return 180;
  if (v.z < 0) return 90;
  if (v.z > 0) return 270;
  return 0;
}

void Fish::Awake() {
  if (fishBody) tween = KelvoTween::Of(fishBody);
  if (spEffectOut) spEffectOut->transform().setPosition(pointOut);
  if (spEffectIn) spEffectIn->transform().setPosition(pointIn);
  angle = HeadingOf(pointOut, pointIn);
  if (fishBody) fishBody->transform().setEulerAngles(glm::vec3(0, angle, 0));
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
}

void Fish::pushJump() {
  if (fishBody) fishBody->SetActive(false);
  // When completeJump calls this, it stops the very Jump that is running; nothing is left to do
  // there.
  StopAllRoutines();
  StartRoutine(Jump());
}

engine::Routine Fish::Jump() {
  jumping_ = false;
  if (!fishBody || !tween) co_return;
  fishBody->transform().setPosition(pointOut);
  co_await engine::WaitForSeconds(engine::Random::Range(minDelay, maxDelay));
  // The time follows the straight distance, not the arc: 4 units at velocity 2 take 2 s, one up
  // and one down.
  const float time = velocity > 0 ? glm::distance(pointOut, pointIn) / velocity : 0;
  if (spEffectOut) spEffectOut->enable();
  Play(soundOut);
  jumping_ = true;
  fishBody->SetActive(true);
  // From (0, 0, 0) to (4, 0, 0) with heightFlying 1.5 the apex is (2, 1.5, 0).
  const glm::vec3 apex = glm::vec3((pointOut.x + pointIn.x) / 2, pointOut.y + heightFlying, (pointOut.z + pointIn.z) / 2);
  tween->MoveTo(KelvoTween::Hash("position", apex, "time", time / 2));
  co_await engine::WaitForSeconds(time / 2);
  tween->MoveTo(KelvoTween::Hash("position", pointIn, "time", time / 2));
  co_await engine::WaitForSeconds(time / 2);
  jumping_ = false;
  completeJump();
}

void Fish::completeJump() {
  if (spEffectIn) spEffectIn->enable();
  Play(soundIn);
  pushJump();
}

void Fish::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  audioSource->setClip(clip);
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
}
