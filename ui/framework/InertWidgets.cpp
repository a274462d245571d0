/*
 * Shifts an element sideways by the left inset of the screen's safe area.
 */
#include "ui/framework/InertWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer2D.h"

engine::UIRect IPhoneBrowCorrector::GetSafeArea() const {
  const glm::ivec2 s = engine::Renderer2D::Instance().ScreenSize();
  return engine::UIRect{0, 0, static_cast<float>(s.x), static_cast<float>(s.y)};
}

void IPhoneBrowCorrector::CorrectPostition() {
  const float x = GetSafeArea().x;
  glm::vec3 p = transform().localPosition();
  // Both directions lead inward from the element's edge; the inset is 0 here, so the position
  // stays as it was.
  p.x += isTheLeftElement ? x : -x;
  transform().setLocalPosition(p);
}
