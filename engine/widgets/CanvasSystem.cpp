/*
 * Routes input to interface objects and draws the canvases, both by walking the same tree in the
 * same order, so what is drawn last is also what a pointer hits first. BeginFrame replays the
 * frame's input events through PointerMove, PointerDown and PointerUp, which ray cast, update the
 * hover chain and send events to handler components. Each pointer's press, click and drag targets
 * are chosen at the press and held weakly until the release, so an object destroyed in between is
 * simply skipped. EndFrame draws if the frame is rendered and then closes the input frame.
 */
#include "engine/widgets/CanvasSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextMesh.h"

namespace engine {
namespace {

constexpr size_t kMaxHandlers = 16;

// The active handlers of one kind on one object.
template <class H>
size_t HandlersOn(GameObject* g, H* (&out)[kMaxHandlers]) {
  size_t n = 0;
  if (!g || !g->alive() || !g->activeInHierarchy()) return 0;
  for (const auto& c : g->components()) {
    // Handlers past the sixteenth on one object do not hear the event.
    if (n == kMaxHandlers) break;
    if (!c->alive() || !c->enabled()) continue;
    if (H* h = dynamic_cast<H*>(c.get())) out[n++] = h;
  }
  return n;
}

template <class H>
bool Has(GameObject* g) {
  H* hs[kMaxHandlers];
  return HandlersOn<H>(g, hs) > 0;
}

// The first object from g up through its parents with a handler of the kind.
template <class H>
GameObject* FindHandler(GameObject* g) {
  for (; g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
    if (Has<H>(g)) return g;
  return nullptr;
}

template <class H, class F>
bool Send(GameObject* g, F call) {
  H* hs[kMaxHandlers];
  // The list is fixed before the first call, so a component added by a handler waits for the next
  // event.
  const size_t n = HandlersOn<H>(g, hs);
  for (size_t i = 0; i < n; ++i) call(*hs[i]);
  return n > 0;
}

bool Contains(const std::vector<Weak<GameObject>>& v, GameObject* g) {
  for (const auto& w : v)
    if (w.get() == g) return true;
  return false;
}

}  // namespace

CanvasSystem& CanvasSystem::Instance() {
  static CanvasSystem system;
  return system;
}

void CanvasSystem::Attach(World& world) { world.AddSystem(&Instance()); }

void CanvasSystem::Register(Canvas* c) {
  for (const auto& w : registered_)
    if (w.get() == c) return;
  registered_.emplace_back(c);
}

void CanvasSystem::Unregister(Canvas* c) {
  // Entries whose canvas has died are swept out here too.
  std::erase_if(registered_, [c](const Weak<Canvas>& w) { return !w || w.get() == c; });
}

const std::vector<Canvas*>& CanvasSystem::Canvases() {
  // The result is a shared member: another call rewrites the list a caller may still be reading.
  canvases_.clear();
  for (const auto& w : registered_)
    if (Canvas* c = w.get(); c && c->enabled()) canvases_.push_back(c);
  // Insertion sort: few canvases, and it keeps the enabling order of equal sorting orders.
  for (size_t i = 1; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i];
    size_t j = i;
    auto before = [](const Canvas* a, const Canvas* b) {
      return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                : a->enableSequence() < b->enableSequence();
    };
    // Orders 5, 0, 5 become 0, 5, 5: the second canvas moves past the first, and the third stays
    // put because its sequence number is higher.
    while (j > 0 && before(c, canvases_[j - 1])) {
      canvases_[j] = canvases_[j - 1];
      --j;
    }
    canvases_[j] = c;
  }
  return canvases_;
}

void CanvasSystem::Reset() {
  pointers_.clear();
  scratch_.clear();
}

void CanvasSystem::BeginFrame() {
  // What the last frame batched and nothing drew (a run with no renderer) is dropped here, so
  // the batch never outgrows one frame.
  Renderer2D::Instance().Discard();
  const World* w = World::Exists() ? &World::Current() : nullptr;
  // Hover and press targets belong to the old world, so no exit or release events are sent for
  // them.
  if (w != world_) {
    Reset();
    world_ = w;
  }
  Input::SetScreenSize(Renderer2D::Instance().ScreenSize());
  Input::BeginFrame();
  bool mouseMoved = false;
  for (const InputEvent& e : Input::FrameEvents()) {
    switch (e.type) {
      case InputEventType::PointerMove:
        PointerMove(-1, e.position);
        mouseMoved = true;
        break;
      case InputEventType::PointerDown:
        if (e.button == 1) PointerDown(-1, e.position, 1);
        mouseMoved = true;
        break;
      case InputEventType::PointerUp:
        if (e.button == 1) PointerUp(-1, e.position, 1);
        mouseMoved = true;
        break;
      case InputEventType::TouchDown: PointerDown(e.pointerId, e.position); break;
      case InputEventType::TouchMove: PointerMove(e.pointerId, e.position); break;
      case InputEventType::TouchUp: PointerUp(e.pointerId, e.position); break;
      default: break;
    }
  }
  // The interface may have changed under a resting mouse.
  if (!mouseMoved && Input::mousePresent()) {
    // Without this, a panel opened or closed under a still mouse would get no enter or exit until
    // the mouse moved.
    Pointer& m = PointerFor(-1);
    UpdateHover(m, Raycast(m.position));
  }
}

void CanvasSystem::EndFrame() {
  // Laid out and drawn only for a frame that is shown or captured.
  RenderSystem* render = RenderSystem::Current();
  // A render system that is current but not part of this world does not count, and then only the
  // screen size is passed on.
  if (render && render->drawing() && World::Current().HasSystem(render))
    Draw();
  else
    Input::SetScreenSize(Renderer2D::Instance().ScreenSize());
  Input::EndFrame();
}

CanvasSystem::Pointer& CanvasSystem::PointerFor(int64_t id) {
  // The reference holds until a new id is added, since growing the vector can move its elements.
  // An entry stays after its finger lifts, until Reset.
  for (auto& p : pointers_)
    if (p.id == id) return p;
  pointers_.emplace_back();
  pointers_.back().id = id;
  return pointers_.back();
}

PointerEventData CanvasSystem::EventFor(const Pointer& p, glm::vec2 delta) const {
  PointerEventData e;
  e.pointerId = p.id;
  e.button = p.button;
  e.position = p.position;
  e.delta = delta;
  e.pressPosition = p.pressPosition;
  e.pointerPress = p.press.get();
  e.dragging = p.dragging;
  return e;
}

void CanvasSystem::UpdateHover(Pointer& p, GameObject* hit) {
  // The chain runs from the hit object to its root. Moving from button A to button B in one panel
  // sends exit to A and enter to B; the panel is in both chains and hears nothing. A null hit
  // leaves the chain empty, so everything hovered gets an exit.
  scratch_.clear();
  for (GameObject* g = hit; g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
    scratch_.emplace_back(g);
  const PointerEventData e = EventFor(p, glm::vec2(0));
  // Leave what the pointer left (deepest first), then enter what is new (outermost first).
  for (const auto& old : p.hovered)
    if (GameObject* g = old.get(); g && !Contains(scratch_, g))
      Send<PointerExitHandler>(g, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
  // The chain is stored deepest first, so it is read backwards to enter parents before children.
  for (size_t i = scratch_.size(); i-- > 0;)
    if (GameObject* g = scratch_[i].get(); g && !Contains(p.hovered, g))
      Send<PointerEnterHandler>(g, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
  p.hovered = scratch_;
}

void CanvasSystem::PointerMove(int64_t id, glm::vec2 position) {
  Pointer& p = PointerFor(id);
  // Must be taken before the stored position is overwritten.
  const glm::vec2 delta = position - p.position;
  p.position = position;
  if (id < 0 || p.down) UpdateHover(p, Raycast(position));
  if (!p.down) return;
  GameObject* drag = p.drag.get();
  if (!drag) return;
  // With a threshold of 10, a press at (100, 100) moved to (106, 108) is exactly 10 pixels away
  // and starts the drag.
  if (!p.dragging && glm::length(position - p.pressPosition) >= dragThreshold) {
    p.dragging = true;
    // Carries the whole offset since the press, (6, 8) in that case, so the movement made below
    // the threshold is not lost.
    const PointerEventData e = EventFor(p, position - p.pressPosition);
    Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
    // A drag taken by another object (a scroll view under a button) cancels the press.
    if (GameObject* press = p.press.get(); press != drag) {
      if (press) Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
      p.press.reset();
      p.eligibleForClick = false;
    }
    // Built again because the press may just have been cleared: handlers then see a null
    // pointerPress, while the begin event still named the pressed object.
    const PointerEventData first = EventFor(p, position - p.pressPosition);
    Send<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(first); });
    return;
  }
  if (p.dragging) {
    const PointerEventData e = EventFor(p, delta);
    Send<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(e); });
  }
}

void CanvasSystem::PointerDown(int64_t id, glm::vec2 position, int button) {
  Pointer& p = PointerFor(id);
  if (p.down) PointerUp(id, p.position, p.button);  // a second press without a release ends the first
  p.position = position;
  GameObject* hit = Raycast(position);
  UpdateHover(p, hit);
  p.down = true;
  p.button = button;
  p.pressPosition = position;
  p.dragging = false;
  p.eligibleForClick = true;
  // Cleared before the event is built, so down handlers see no pointerPress left from an earlier
  // press.
  p.press.reset();
  const PointerEventData e = EventFor(p, glm::vec2(0));
  GameObject* press = nullptr;
  // The climb stops at the first object that handled the press; its parents do not hear it.
  for (GameObject* g = hit; g && !press; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
    if (Send<PointerDownHandler>(g, [&](PointerDownHandler& h) { h.OnPointerDown(e); })) press = g;
  GameObject* click = FindHandler<PointerClickHandler>(hit);
  // An object that handles only clicks still counts as pressed. It is then named in later events,
  // and a drag taken by another object can cancel it.
  p.press = press ? press : click;
  p.click = click;
  p.drag = FindHandler<DragHandler>(hit);
}

void CanvasSystem::PointerUp(int64_t id, glm::vec2 position, int) {
  Pointer& p = PointerFor(id);
  // A release without a press does nothing, not even a hover update.
  if (!p.down) return;
  p.position = position;
  GameObject* hit = Raycast(position);
  // Built while the press and drag state still stands, so the up, click and end-drag handlers can
  // see what was pressed and whether it was dragged. The state is cleared only after they have
  // run.
  const PointerEventData e = EventFor(p, glm::vec2(0));
  if (GameObject* press = p.press.get()) Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  if (p.eligibleForClick) {
    GameObject* click = FindHandler<PointerClickHandler>(hit);
    // Pressing button A and releasing over button B clicks neither. Releasing over another child
    // of A still clicks A, because both climbs end there. A drag handled by the pressed object
    // itself leaves the click possible.
    if (click && click == p.click.get())
      Send<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (p.dragging)
    if (GameObject* drag = p.drag.get()) Send<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
  p.down = false;
  p.dragging = false;
  p.eligibleForClick = false;
  p.press.reset();
  p.click.reset();
  p.drag.reset();
  UpdateHover(p, id < 0 ? hit : nullptr);  // a lifted finger hovers nothing
}

GameObject* CanvasSystem::Raycast(glm::vec2 position) {
  // Each later hit replaces the earlier one, since nodes visited later are drawn on top.
  GameObject* top = nullptr;
  Walk([&](const CanvasInfo&, GameObject& g, const UIFrame& f, const Rect2D* clip) {
    if (clip && !clip->Contains(position)) return;
    for (const auto& c : g.components()) {
      const Graphic* gr = dynamic_cast<const Graphic*>(c.get());
      if (!gr || !gr->alive() || !gr->enabled() || !gr->raycastTarget) continue;
      glm::vec2 local;
      // The point is tested in the node's own space, so rotated and scaled nodes are hit by their
      // true shape. A node scaled to nothing cannot be hit.
      if (f.ScreenToLocal(position, local) && f.rect.Contains(local)) top = &g;
      // The first graphic that takes events settles this object; further ones are not tested.
      break;
    }
  });
  return top;
}

void CanvasSystem::Draw() {
  Renderer2D& r = Renderer2D::Instance();
  // Text meshes are submitted ahead of the canvases.
  TextMesh::DrawAll(r);
  Walk([&](const CanvasInfo& info, GameObject& g, const UIFrame& f, const Rect2D* clip) {
    // Every graphic under a canvas gets that canvas's sorting order; within it, the order of
    // submission follows the walk.
    const UIDrawContext ctx{&r, info.canvas->sortingOrder, clip, info.scale};
    for (const auto& c : g.components()) {
      Graphic* gr = dynamic_cast<Graphic*>(c.get());
      if (gr && gr->alive() && gr->enabled()) gr->Draw(f, ctx);
    }
  });
  Input::SetScreenSize(r.ScreenSize());
}

}  // namespace engine
