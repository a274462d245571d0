/*
 * Pans a content rectangle beneath a viewport rectangle, either by drags or by direct calls. A
 * drag arrives in screen pixels, becomes viewport units, loses the axes that are switched off, and
 * ends up in the units of the content's parent, where the anchored position is kept. Clamped
 * movement then measures the content in viewport units and shifts it again where needed.
 */
#include "engine/widgets/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Drops the translation, because distances, unlike points, must not be offset.
glm::mat2 Linear(const glm::mat3& m) { return glm::mat2(glm::vec2(m[0]), glm::vec2(m[1])); }

// A scale of zero on one axis gives determinant 0, and inverting that would put infinities or NaN
// into the position.
bool Invertible(const glm::mat2& m) { return std::fabs(glm::determinant(m)) > 1e-12f; }

// Moves the content by a distance given in the viewport's units.
void Shift(const UIFrame& viewport, RectTransform& content, glm::vec2 delta) {
  const Transform* parent = content.transform().parent();
  if (!parent) return;
  const glm::mat2 toParent = Linear(RectTransform::FrameOf(parent->gameObject()).toScreen);
  if (!Invertible(toParent)) return;
  const glm::vec2 local = glm::inverse(toParent) * (Linear(viewport.toScreen) * delta);
  content.setAnchoredPosition(content.anchoredPosition() + local);
}

}  // namespace

void ScrollRect::ScrollBy(glm::vec2 delta) {
  RectTransform* c = content.get();
  const RectTransform* own = GetComponent<RectTransform>();
  if (!c || !own) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  if (delta == glm::vec2(0)) return;
  Shift(own->frame(), *c, delta);
  if (movementType == Movement::Clamped) Clamp();
}

void ScrollRect::Clamp() {
  RectTransform* c = content.get();
  const RectTransform* own = GetComponent<RectTransform>();
  if (!c || !own) return;
  const UIFrame vf = own->frame();
  const UIFrame cf = c->frame();
  const glm::mat3 toView = glm::inverse(vf.toScreen);
  const UIRect& r = cf.rect;
  const glm::vec2 corners[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
  // All four corners count, since a content rotated against the viewport has its extremes at any
  // of them.
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const auto& p : corners) {
    const glm::vec2 v(toView * glm::vec3(cf.ToScreen(p), 1));
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  const glm::vec2 vlo = vf.rect.min(), vhi = vf.rect.max();
  glm::vec2 shift(0);
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    // With a viewport of 0..100, content at 10..210 is larger and shifts by -10, while content at
    // -20..30 is smaller and shifts by +20.
    const bool larger = hi[a] - lo[a] >= vhi[a] - vlo[a];
    // Larger content covers the viewport; smaller content stays inside it.
    if (larger ? lo[a] > vlo[a] : lo[a] < vlo[a])
      shift[a] = vlo[a] - lo[a];
    else if (larger ? hi[a] < vhi[a] : hi[a] > vhi[a])
      shift[a] = vhi[a] - hi[a];
  }
  if (shift != glm::vec2(0)) Shift(vf, *c, shift);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(const PointerEventData& e) {
  const RectTransform* own = GetComponent<RectTransform>();
  if (!own || !dragging_) return;
  const glm::mat2 m = Linear(own->frame().toScreen);
  if (!Invertible(m)) return;
  ScrollBy(glm::inverse(m) * e.delta);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

}  // namespace engine
