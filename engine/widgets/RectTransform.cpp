/*
 * Works out where interface nodes lie. FrameOf collects the path from a node up to its canvas,
 * then applies ChildFrame from the canvas down, each step turning a parent's frame into its
 * child's. A frame is a rectangle around the node's pivot plus a matrix to screen pixels. Nothing
 * is cached, so a query costs one step per level and reflects the current transforms.
 */
#include "engine/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"

namespace engine {

Rect2D UIFrame::ScreenBounds() const {
  // All four corners are needed: the y flip and any rotation can make any of them the outermost.
  const glm::vec2 c[4] = {ToScreen(rect.min()), ToScreen({rect.x + rect.width, rect.y}), ToScreen(rect.max()),
                          ToScreen({rect.x, rect.y + rect.height})};
  glm::vec2 lo = c[0], hi = c[0];
  for (const auto& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect2D{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool UIFrame::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
  const float det = glm::determinant(toScreen);
  // A node with zero scale on an axis has no inverse; local is then left untouched.
  if (std::fabs(det) < 1e-12f) return false;
  local = glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1));
  return true;
}

namespace {
bool gRightToLeft = false;
}  // namespace

void RectTransform::SetRightToLeft(bool rightToLeft) { gRightToLeft = rightToLeft; }
bool RectTransform::RightToLeft() { return gRightToLeft; }

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(transform().localPosition()); }

void RectTransform::setAnchoredPosition(glm::vec2 p) {
  const glm::vec3 lp = transform().localPosition();
  // Depth is kept, as only x and y are anchored.
  transform().setLocalPosition({p.x, p.y, lp.z});
}

void RectTransform::setSize(glm::vec2 size) {
  const Transform* parent = gameObject() ? transform().parent() : nullptr;
  glm::vec2 parentSize(0);
  if (parent) {
    const UIRect r = FrameOf(parent->gameObject()).rect;
    parentSize = {r.width, r.height};
  }
  // The anchors already give a share of the parent. In a parent 400 wide with anchors 0.25 and
  // 0.75, a width of 300 needs 300 - 200 = 100. If the parent is resized later, the size follows
  // it.
  sizeDelta = size - parentSize * (anchorMax - anchorMin);
}

void RectTransform::Stretch() {
  anchorMin = glm::vec2(0);
  anchorMax = glm::vec2(1);
  sizeDelta = glm::vec2(0);
  setAnchoredPosition(glm::vec2(0));
}

UIFrame RectTransform::ChildFrame(const UIFrame& parent, const Transform& child, const RectTransform* rt) {
  const glm::vec2 pmin = parent.rect.min();
  const glm::vec2 psize(parent.rect.width, parent.rect.height);
  glm::vec2 size, pivotPos, pivot;
  glm::vec2 offset(child.localPosition());
  if (rt) {
    glm::vec2 anchorMin = rt->anchorMin, anchorMax = rt->anchorMax;
    pivot = rt->pivot;
    if (rt->mirrored()) {
      // Minimum and maximum trade places to stay in order: anchors 0 and 0.25 become 0.75 and 1,
      // and an offset of 10 becomes -10.
      anchorMin.x = 1 - rt->anchorMax.x;
      anchorMax.x = 1 - rt->anchorMin.x;
      pivot.x = 1 - pivot.x;
      offset.x = -offset.x;
    }
    // A parent 200 wide and centred starts at -100. With anchors and pivot at 0.5, sizeDelta 50
    // and offset 10, both anchor points fall at 0, the width is 50 and the pivot lands at 10.
    const glm::vec2 aMin = pmin + psize * anchorMin;
    const glm::vec2 aMax = pmin + psize * anchorMax;
    size = aMax - aMin + rt->sizeDelta;
    pivotPos = aMin + (aMax - aMin) * pivot + offset;
  } else {
    // A plain transform takes its parent's size and sits at its centre.
    size = psize;
    pivot = glm::vec2(0.5f);
    pivotPos = parent.rect.center() + offset;
  }
  UIFrame f;
  // The origin is the pivot, so rotation and scale turn about it.
  f.rect = UIRect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  const float a = glm::radians(child.localEulerAngles().z);
  const float c = std::cos(a), s = std::sin(a);
  const glm::vec3 sc = child.localScale();
  // Columns: x axis, y axis, translation.
  const glm::mat3 local(glm::vec3(c * sc.x, s * sc.x, 0), glm::vec3(-s * sc.y, c * sc.y, 0), glm::vec3(pivotPos, 1));
  // The child's matrix is applied first, then the parent's.
  f.toScreen = parent.toScreen * local;
  return f;
}

UIFrame RectTransform::frame() const { return FrameOf(gameObject()); }

UIFrame RectTransform::FrameOf(const GameObject* g) {
  Canvas* canvas = Canvas::Of(g);
  // Without a canvas there is no parent layout, so sizeDelta alone gives the size.
  if (!g || !canvas) {
    UIFrame f;
    if (const RectTransform* rt = g ? g->GetComponent<RectTransform>() : nullptr)
      f.rect = UIRect{-rt->sizeDelta.x * rt->pivot.x, -rt->sizeDelta.y * rt->pivot.y, rt->sizeDelta.x, rt->sizeDelta.y};
    return f;
  }
  // The path from the canvas down to this node, without allocating.
  constexpr int kMaxDepth = 64;
  const Transform* path[kMaxDepth];
  int n = 0;
  // The canvas's own object is left out, since its frame comes from the canvas.
  for (const Transform* t = &g->transform(); t && t->gameObject() != canvas->gameObject(); t = t->parent())
    if (n < kMaxDepth) path[n++] = t;
  UIFrame f = canvas->frame();
  // Collected from the node upwards, so read backwards to lay out parents first.
  for (int i = n - 1; i >= 0; --i) f = ChildFrame(f, *path[i], path[i]->gameObject()->GetComponent<RectTransform>());
  return f;
}

Canvas* RectTransform::canvas() const { return Canvas::Of(gameObject()); }

bool RectTransform::ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const {
  return frame().ScreenToLocal(screen, local);
}

}  // namespace engine
