/*
 * Puts one texture of a list on a mesh's material and steps through the list in a loop, wrapping
 * from last to first.
 */
#include "level/scenery/TvSlider.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void TvSlider::Start() {
  updateTexture();
  if (autoChange) StartRoutine(Slides());
}

engine::Routine TvSlider::Slides() {
  for (;;) {
    co_await engine::WaitRealSeconds(delayChange);
    nextTexture();
  }
}

void TvSlider::nextTexture() {
  if (textures.empty()) return;
  currentTexture = (currentTexture + 1) % static_cast<int>(textures.size());
  updateTexture();
}

void TvSlider::updateTexture() {
  // An index set out of range from outside leaves the present picture in place.
  if (!meshRander || textures.empty() || currentTexture < 0 || currentTexture >= static_cast<int>(textures.size()))
    return;
  meshRander->material().mainTexture = textures[currentTexture];
}
