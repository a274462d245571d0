#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Canvas;

// A rectangle in a node's own units: x, y of the lower-left corner, then size (y up).
struct UIRect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

// Where a node sits: its rectangle in its own units and the map from those units to screen
// pixels.
struct UIFrame {
  UIRect rect;
  glm::mat3 toScreen{1};
  glm::vec2 ToScreen(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec3(local, 1)); }
  // Axis-aligned bounds on the screen.
  Rect2D ScreenBounds() const;
  bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;
};

// The rectangle of an interface node, in the reference units of its canvas (y up). Anchors are
// fractions of the parent's rectangle; the object's local position (x, y) is the offset of the
// pivot from the anchor point, so moving the transform moves the widget; its local scale and its
// rotation about z apply around the pivot.
class RectTransform : public Component {
 public:
  BM_CLONEABLE(RectTransform)

  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 sizeDelta{100, 100};  // size beyond the anchors' span
  // Takes the mirror place in its parent (anchors, pivot and offset reflected across the
  // parent's middle) while the interface reads right to left; its look is not flipped.
  bool mirrorInRightToLeft = false;

  // Whether the interface reads right to left (the language's choice): one switch for every
  // canvas, read when nodes are laid out.
  static void SetRightToLeft(bool rightToLeft);
  static bool RightToLeft();
  // Whether this node is placed mirrored now.
  bool mirrored() const { return mirrorInRightToLeft && RightToLeft(); }

  glm::vec2 anchoredPosition() const;
  void setAnchoredPosition(glm::vec2 p);
  // Size along both axes for the current anchors.
  void setSize(glm::vec2 size);
  // Anchors spread over the whole parent with no margin.
  void Stretch();

  UIRect rect() const { return frame().rect; }
  glm::vec2 size() const { return {rect().width, rect().height}; }
  UIFrame frame() const;
  Canvas* canvas() const;

  // Screen pixels to this rectangle's units and back (touch controls measure in local units).
  bool ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const;
  glm::vec2 LocalToScreen(glm::vec2 local) const { return frame().ToScreen(local); }
  Rect2D ScreenRect() const { return frame().ScreenBounds(); }

  // The frame of a child laid out in a parent frame (objects without a RectTransform fill their
  // parent).
  static UIFrame ChildFrame(const UIFrame& parent, const Transform& child, const RectTransform* rt);
  // The frame of any node under a canvas (the canvas object itself included).
  static UIFrame FrameOf(const GameObject* node);
};

}  // namespace engine
