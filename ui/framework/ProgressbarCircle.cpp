/*
 * Clamps a value, or a count over its total, to 0..1 as the strip image's fill, doing nothing
 * while strip is null.
 */
#include "ui/framework/ProgressbarCircle.h"

#include <algorithm>

#include "engine/widgets/UIImage.h"

void ProgressbarCircle::progress(float value) {
  if (strip) strip->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void ProgressbarCircle::progress(int num, int total) {
  progress(total > 0 ? static_cast<float>(num) / static_cast<float>(total) : 0.0f);
}

void ProgressbarCircle::setColorStrip(glm::vec4 colour) {
  if (strip) strip->color = colour;
}
