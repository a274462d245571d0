/*
 * Reads the interface by walking the canvases and acts on it by sending pointer calls to
 * CanvasSystem. Visible is the base: Dump, Texts and Find work on its result, and Click, Hover and
 * Drag look their node up through Find, so they send nothing and return false when it is not
 * listed. Visible does not test whether another node covers this one; the pointer calls carry only
 * a position.
 */
#include "engine/widgets/UIProbe.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

// Differs from -1, the id used for the mouse, so the two pointers stay apart.
constexpr int64_t kProbeFinger = 9000;

// Climbs from the node and puts each parent's name in front, stopping before the canvas object,
// whose own name is left out.
std::string PathOf(const GameObject& g, const Canvas& canvas) {
  std::string path = g.name();
  for (const Transform* t = g.transform().parent(); t && t->gameObject() != canvas.gameObject(); t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

}  // namespace

std::vector<UINode> UIProbe::Visible() {
  std::vector<UINode> out;
  const glm::vec2 screen(Renderer2D::Instance().ScreenSize());
  CanvasSystem::Instance().Walk([&](const CanvasInfo& info, GameObject& g, const UIFrame& f, const Rect2D* clip) {
    if (&g == info.canvas->gameObject()) return;
    Rect2D r = f.ScreenBounds();
    if (clip) r = detail::Intersect(r, *clip);
    r = detail::Intersect(r, Rect2D{0, 0, screen.x, screen.y});
    // Intersect never returns a negative size, so a node outside the mask or the screen ends up
    // with zero here. A node at x 90, 50 wide, on a screen 100 wide is kept with a width of 10.
    if (r.w <= 0 || r.h <= 0) return;
    UINode n;
    n.object = &g;
    n.path = PathOf(g, *info.canvas);
    n.screen = r;
    // A disabled Text leaves the string empty, and Dump and Texts then treat the node as having
    // none.
    if (const Text* t = g.GetComponent<Text>(); t && t->enabled()) n.text = t->text();
    if (const Button* b = g.GetComponent<Button>(); b && b->enabled()) {
      n.hasButton = true;
      n.interactable = b->interactable();
    }
    out.push_back(std::move(n));
  });
  return out;
}

std::string UIProbe::Dump() {
  std::string out;
  // Holds only the four numbers; paths and texts of any length go straight into the string.
  char buf[96];
  for (const UINode& n : Visible()) {
    out += n.path;
    if (!n.text.empty()) out += " [" + n.text + "]";
    std::snprintf(buf, sizeof(buf), " (%.0f, %.0f, %.0f, %.0f)", n.screen.x, n.screen.y, n.screen.w, n.screen.h);
    out += buf;
    if (n.hasButton && !n.interactable) out += " disabled";
    out += "\n";
  }
  return out;
}

std::vector<std::string> UIProbe::Texts() {
  std::vector<std::string> out;
  for (const UINode& n : Visible())
    if (!n.text.empty()) out.push_back(n.text);
  return out;
}

GameObject* UIProbe::Find(std::string_view key) {
  const bool byPath = key.find('/') != std::string_view::npos;
  for (const UINode& n : Visible()) {
    // A partial path has to start right after a slash: "Buttons/Ok" finds "Window/Buttons/Ok" but
    // not "Window/MyButtons/Ok". With several matches the first in drawing order wins.
    if (byPath ? (n.path == key || (n.path.size() > key.size() && n.path.ends_with(key) &&
                                    n.path[n.path.size() - key.size() - 1] == '/'))
               : n.object->name() == key)
      return n.object;
  }
  return nullptr;
}

// Takes the middle of the whole rect, not of the clipped bounds in UINode, so the point of a
// partly hidden node can lie outside its visible part. Null gives (0, 0).
glm::vec2 UIProbe::Center(const GameObject* node) {
  if (!node) return glm::vec2(0);
  const UIFrame f = RectTransform::FrameOf(node);
  return f.ToScreen(f.rect.center());
}

namespace {
// Puts the mouse (moved there first) or the probe's finger down at c; returns its pointer id.
int64_t PressAt(glm::vec2 c, bool touch) {
  CanvasSystem& s = CanvasSystem::Instance();
  const int64_t id = touch ? kProbeFinger : -1;
  if (!touch) s.PointerMove(id, c);
  s.PointerDown(id, c);
  return id;
}
}  // namespace

bool UIProbe::Click(std::string_view key, bool touch) {
  GameObject* g = Find(key);
  if (!g) return false;
  const glm::vec2 c = Center(g);
  // PressAt runs while the arguments are evaluated, so the press comes before the release.
  CanvasSystem::Instance().PointerUp(PressAt(c, touch), c);
  return true;
}

bool UIProbe::Hover(std::string_view key) {
  GameObject* g = Find(key);
  if (!g) return false;
  CanvasSystem::Instance().PointerMove(-1, Center(g));
  return true;
}

bool UIProbe::Drag(std::string_view key, glm::vec2 delta, int steps, bool touch) {
  GameObject* g = Find(key);
  if (!g) return false;
  const glm::vec2 c = Center(g);
  CanvasSystem& s = CanvasSystem::Instance();
  const int64_t id = PressAt(c, touch);
  // At least one move is sent, and the division below cannot hit zero.
  steps = std::max(1, steps);
  // Each point is measured from the start: a delta of 100 in 4 steps gives 25, 50, 75 and 100, so
  // the last move already reaches the release point.
  for (int i = 1; i <= steps; ++i) s.PointerMove(id, c + delta * (static_cast<float>(i) / static_cast<float>(steps)));
  s.PointerUp(id, c + delta);
  return true;
}

}  // namespace engine
