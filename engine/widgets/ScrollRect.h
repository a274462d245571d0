#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

// A scroll view: dragging inside it moves its content along the allowed axes. The view's own
// rectangle is the viewport (put a RectMask on it to hide what lies outside).
class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  BM_CLONEABLE(ScrollRect)

  enum class Movement : uint8_t {
    Unrestricted,
    Clamped,  // the content never leaves a gap at the viewport's edges
  };

  Weak<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  Movement movementType = Movement::Clamped;

  bool dragging() const { return dragging_; }
  // Moves the content by a distance in the viewport's units, as a drag would.
  void ScrollBy(glm::vec2 delta);

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnDisable() override { dragging_ = false; }

 private:
  void Clamp();
  bool dragging_ = false;
};

}  // namespace engine
