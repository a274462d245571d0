#pragma once
// The tree walk behind CanvasSystem::Walk (included by CanvasSystem.h).
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"

namespace engine {

// What the walk tells its visitor about the canvas of a node.
struct CanvasInfo {
  Canvas* canvas;
  float scale;  // screen pixels per reference unit
};

namespace detail {

inline Rect2D Intersect(const Rect2D& a, const Rect2D& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return Rect2D{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class F>
void WalkNode(const CanvasInfo& info, GameObject& g, const UIFrame& f, const Rect2D* clip, F& visit) {
  visit(info, g, f, clip);
  Rect2D own;
  const Rect2D* childClip = clip;
  if (const RectMask* m = g.GetComponent<RectMask>(); m && m->enabled()) {
    own = f.ScreenBounds();
    if (clip) own = Intersect(own, *clip);
    childClip = &own;
  }
  const auto& children = g.transform().children();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* cg = children[i]->gameObject();
    if (!cg->activeSelf() || !cg->alive()) continue;
    const UIFrame cf = RectTransform::ChildFrame(f, *children[i], cg->GetComponent<RectTransform>());
    WalkNode(info, *cg, cf, childClip, visit);
  }
}

}  // namespace detail

template <class F>
void CanvasSystem::Walk(F&& visit) {
  for (Canvas* c : Canvases()) {
    GameObject* g = c->gameObject();
    if (!g || !g->activeInHierarchy() || Canvas::Of(g) != c) continue;  // nested canvases go with their root
    const CanvasInfo info{c, c->scaleFactor()};
    detail::WalkNode(info, *g, c->frame(), nullptr, visit);
  }
}

}  // namespace engine
