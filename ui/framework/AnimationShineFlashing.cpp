/*
 * Moves alpha up and down by a twentieth of its starting value per physics step and writes it to
 * the material, resting for 20 steps at each turn.
 */
#include "ui/framework/AnimationShineFlashing.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void AnimationShineFlashing::Awake() {
  maxAlpha = alpha;
  STEP = step = alpha / 20;
}

void AnimationShineFlashing::FixedUpdate() {
  if (pause) {
    // The 20th resting step clears the pause but still returns, so alpha moves again on the next
    // one.
    if (++numSteps >= 20) {
      numSteps = 0;
      pause = false;
    }
    return;
  }
  alpha += step;
  if (alpha <= 0) {
    step = STEP;
    pause = true;
  } else if (alpha >= maxAlpha) {
    step = -STEP;
    pause = true;
  }
  if (meshRenderer) meshRenderer->material().SetFloat("_alphaShine", alpha);
}
