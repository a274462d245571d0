/*
 * Raises and fades one marker in place, then returns it to its pool or hides it.
 */
#include "level/mower/MinusEnergyEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/widgets/TextMesh.h"

void MinusEnergyEffect::Awake() { label = GetComponent<engine::TextMesh>(); }

void MinusEnergyEffect::show() {
  StopRoutine(rising_);
  rising_ = StartRoutine(RiseAndFade());
}

// Game time: it waits out a pause with the rest of play.
engine::Routine MinusEnergyEffect::RiseAndFade() {
  const glm::vec3 from = transform().position();
  float t = 0;
  while (t < TIME_SHOW) {
    // At 1.25 s k is 0.5: half a unit up, alpha 0.83. The fade begins at k 0.4, after 1 s.
    const float k = t / TIME_SHOW;
    transform().setPosition(from + glm::vec3(0, RISE * k, 0));
    // Clear for the first part, then fading out.
    if (label) label->color.a = std::clamp((1.0f - k) / 0.6f, 0.0f, 1.0f);
    if (engine::Camera* cam = engine::Camera::main()) transform().setRotation(cam->transform().rotation());
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
  // The controller keeps a marker's height when it places it, so a reused one would otherwise
  // start higher each time.
  transform().setPosition(from);
  rising_ = {};
  hide();
}

void MinusEnergyEffect::hide() {
  if (auto* pooled = GetComponent<ObjectAddedInPool>())
    pooled->destroy();
  else
    gameObject()->SetActive(false);
}
