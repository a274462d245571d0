#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/widgets/detail/EventList.h"

namespace engine {

class GameObject;

// One pointer (the mouse or a finger) as the interface sees it. Positions are screen pixels,
// origin top-left, y down.
struct PointerEventData {
  int64_t pointerId = -1;  // -1 the mouse, otherwise the finger id
  int button = 1;          // mouse button (1 left)
  glm::vec2 position{0};
  glm::vec2 delta{0};  // movement since the last event of this pointer
  glm::vec2 pressPosition{0};
  GameObject* pointerPress = nullptr;  // the object that took the press
  bool dragging = false;
  bool touch() const { return pointerId >= 0; }
};

// Interfaces a component implements to hear pointer events on its object. An event goes to
// the first object, from the one under the pointer up through its parents, with a component
// that handles it, and to every such component there.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

// Pointer events of an object handed to listeners, for wiring controls in scene code (a touch
// stick binds its down, drag and up here).
class PointerEvents : public Component,
                      public PointerEnterHandler,
                      public PointerExitHandler,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public BeginDragHandler,
                      public DragHandler,
                      public EndDragHandler {
 public:
  BM_CLONEABLE(PointerEvents)

  EventList<const PointerEventData&> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick,
      onBeginDrag, onDrag, onEndDrag;

  void OnPointerEnter(const PointerEventData& e) override { onPointerEnter.Invoke(e); }
  void OnPointerExit(const PointerEventData& e) override { onPointerExit.Invoke(e); }
  void OnPointerDown(const PointerEventData& e) override { onPointerDown.Invoke(e); }
  void OnPointerUp(const PointerEventData& e) override { onPointerUp.Invoke(e); }
  void OnPointerClick(const PointerEventData& e) override { onPointerClick.Invoke(e); }
  void OnBeginDrag(const PointerEventData& e) override { onBeginDrag.Invoke(e); }
  void OnDrag(const PointerEventData& e) override { onDrag.Invoke(e); }
  void OnEndDrag(const PointerEventData& e) override { onEndDrag.Invoke(e); }
};

}  // namespace engine
