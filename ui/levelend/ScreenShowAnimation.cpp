/*
 * Plays the show anew on every enable, as one routine stepping once a frame until t reaches 1.
 */
#include "ui/levelend/ScreenShowAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/UIImage.h"

void ScreenShowAnimation::OnEnable() { StartRoutine(Play()); }

engine::Routine ScreenShowAnimation::Play() {
  const float start = engine::Time::time();
  for (;;) {
    // A length of 0 ends the show on the first pass, without a division.
    const float t = length > 0 ? std::min(1.0f, (engine::Time::time() - start) / length) : 1.0f;
    // Fast first, then slowing: at t = 0.5 this is 0.75, and the scale 0.6 + 0.3 + 0.06 = 0.96.
    const float eased = 1 - (1 - t) * (1 - t);
    if (veil) veil->color.a = veilAlpha * t;
    if (panel) {
      // A little past full size, then back: the panel lands.
      const float s = 0.6f + 0.4f * eased + 0.06f * std::sin(3.14159f * t);
      panel->transform().setLocalScale(glm::vec3(s, s, 1));
    }
    if (t >= 1) break;
    co_await engine::NextFrame();
  }
  if (panel) panel->transform().setLocalScale(glm::vec3(1));
  if (onShown) onShown();
}
