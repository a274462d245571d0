/*
 * Plays a blast each time its object is enabled: the flash swells and goes first, then the whole
 * object hides itself, ready to be enabled again.
 */
#include "combat/monsters/ExplosionMobile.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ExplosionMobile::OnEnable() {
  age_ = 0;
  if (flash) {
    flash->gameObject()->SetActive(true);
    flash->setLocalScale(glm::vec3(0.3f));
  }
  StartRoutine(HideLater());
}

void ExplosionMobile::Update() {
  age_ += engine::Time::deltaTime();
  if (!flash || !flash->gameObject()->activeSelf()) return;
  if (age_ >= FLASH_SECONDS) {
    flash->gameObject()->SetActive(false);
    return;
  }
  const float k = age_ / FLASH_SECONDS;
  // Grows from 0.3 to 1.4; at 0.125 s k is 0.5 and the scale 0.85.
  flash->setLocalScale(glm::vec3(0.3f + 1.1f * k));
}

engine::Routine ExplosionMobile::HideLater() {
  co_await engine::WaitForSeconds(LIFE_SECONDS);
  gameObject()->SetActive(false);
}
