#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Renderer2D.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

// What a widget needs to draw itself.
struct UIDrawContext {
  Renderer2D* renderer = nullptr;
  int sortOrder = 0;
  const Rect2D* clip = nullptr;  // screen rectangle that bounds drawing, or none
  float canvasScale = 1;         // screen pixels per reference unit
};

// Something an interface node draws: an image or a label. The colour includes alpha; a button
// multiplies its transition colour in through tint.
class Graphic : public Component {
 public:
  glm::vec4 color{1, 1, 1, 1};
  bool raycastTarget = true;  // takes pointer events (and blocks them from what lies below)

  glm::vec4 tint() const { return tint_; }
  void setTint(glm::vec4 t) { tint_ = t; }
  glm::vec4 drawColor() const { return color * tint_; }
  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }

  virtual void Draw(const UIFrame& frame, const UIDrawContext& ctx) = 0;

 private:
  glm::vec4 tint_{1, 1, 1, 1};
};

// Children of an object with an enabled mask are drawn, and take pointer events, only inside its
// rectangle (the viewport of a scroll view).
class RectMask : public Component {
 public:
  BM_CLONEABLE(RectMask)
};

}  // namespace engine
