/*
 * Runs an endless show from a ring of reusable bursts. Awake hangs the show on the camera, works
 * out the visible area and deactivates the bursts listed by then; Start begins Cycle a quarter of
 * a second later. Cycle moves an idle burst to a random point and activates it, and the burst
 * deactivates itself when done.
 */
#include "level/scenery/Fireworks.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "foundation/TimedCall.h"
#include "level/scenery/Firework.h"

void Fireworks::Awake() {
  Measure();
  disable();
}

// The show hangs in front of the main camera; its bursts keep a unit from the sides of the view.
void Fireworks::Measure() {
  engine::Camera* cam = engine::Camera::main();
  // Without a perspective main camera the show keeps its place and its bounds.
  if (!cam || cam->orthographic) return;
  // Read before the parent changes, to be added to the new place in front of the camera.
  const glm::vec3 offset = transform().localPosition();
  transform().SetParent(&cam->transform(), false);
  transform().setLocalPosition(glm::vec3(0, 0, distance) + offset);
  transform().setLocalEulerAngles(glm::vec3(0));
  const int w = engine::Screen::width(), h = engine::Screen::height();
  const float aspect = w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 16.0f / 9.0f;
  // At distance 8 and a 60 degree field of view halfH is about 4.62; at 16:9 halfW is about 8.21,
  // so x runs from -7.21 to 7.21.
  const float halfH = distance * std::tan(glm::radians(cam->fieldOfView) / 2), halfW = halfH * aspect;
  minX = -halfW + 1;
  maxX = halfW - 1;
  minY = -halfH;
  maxY = halfH;
}

void Fireworks::Start() { StartRoutine(TimedCall(0.25, Utils::Delegates::Callback(this, &Fireworks::push))); }

void Fireworks::push() { StartRoutine(Cycle()); }

void Fireworks::disable() {
  for (Firework* f : emmiters)
    if (f) f->gameObject()->SetActive(false);
}

engine::Routine Fireworks::Cycle() {
  for (;;) {
    if (emmiters.empty()) co_return;
    // The list may have become shorter since the last round.
    if (currentEmit >= static_cast<int>(emmiters.size())) currentEmit = 0;
    Firework* f = emmiters[currentEmit];
    if (f && !f->gameObject()->activeSelf()) {
      engine::Transform& t = f->transform();
      t.setLocalPosition(
          glm::vec3(engine::Random::Range(minX, maxX), engine::Random::Range(minY, maxY), t.localPosition().z));
      // Activation is what fires the burst, so the new position has to be set before it.
      f->gameObject()->SetActive(true);
      currentEmit = (currentEmit + 1) % static_cast<int>(emmiters.size());
    }
    co_await engine::WaitForSeconds(engine::Random::Range(minInterval, maxInterval));
  }
}
