#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

class Canvas;
class GameObject;
class World;

// The interface part of the frame: pointer and touch events from the input layer go to the
// widgets under them (hover, press, click, drag) at the start of the frame, and every enabled
// canvas is drawn through the 2D layer at its end. Add it to the world before the render
// system, so the interface is drawn in the same frame.
class CanvasSystem : public System {
 public:
  static CanvasSystem& Instance();
  // Adds the system to a world once (canvases do it for the current world when enabled).
  static void Attach(World& world);

  void BeginFrame() override;
  void EndFrame() override;

  // Submits every canvas to the 2D layer, lowest sorting order first.
  void Draw();

  // Pointer input in screen pixels (origin top-left). Id -1 is the mouse; touches use their
  // finger id and hover only while down.
  void PointerMove(int64_t id, glm::vec2 position);
  void PointerDown(int64_t id, glm::vec2 position, int button = 1);
  void PointerUp(int64_t id, glm::vec2 position, int button = 1);

  // The topmost object under a screen point that takes pointer events; none over empty space.
  GameObject* Raycast(glm::vec2 position);

  // Canvases in drawing order (enabled ones only).
  const std::vector<Canvas*>& Canvases();

  // Pixels a press must move before it turns into a drag.
  float dragThreshold = 10;

  // Visits every active node of every canvas in drawing order with its frame and the clip that
  // bounds it (none when unclipped). Used by drawing, ray casts and the probe.
  template <class F>
  void Walk(F&& visit);

  // Internal: canvases register while enabled.
  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  // Forgets pointer state (tests, a new world).
  void Reset();

 private:
  struct Pointer {
    int64_t id = 0;
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    int button = 1;
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    Weak<GameObject> press, click, drag;
    std::vector<Weak<GameObject>> hovered;  // the object under the pointer and its parents
  };
  Pointer& PointerFor(int64_t id);
  void UpdateHover(Pointer& p, GameObject* hit);
  PointerEventData EventFor(const Pointer& p, glm::vec2 delta) const;

  std::vector<Weak<Canvas>> registered_;
  std::vector<Canvas*> canvases_;  // live ones in drawing order, rebuilt on each request
  std::vector<Pointer> pointers_;
  std::vector<Weak<GameObject>> scratch_;
  const World* world_ = nullptr;
};

}  // namespace engine

#include "engine/widgets/detail/CanvasWalk.h"
