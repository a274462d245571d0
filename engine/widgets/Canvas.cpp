/*
 * Turns the renderer's screen size into a canvas's scale, its size in reference units and the root
 * frame that child layout starts from. These are worked out on each call, so a resized window
 * takes effect at the next query. Enabling a canvas stamps it with a rising number and registers
 * it with CanvasSystem; disabling takes it out.
 */
#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/CanvasSystem.h"

namespace engine {
namespace {
uint64_t g_sequence = 0;
}

Canvas* Canvas::Persistent() {
  static Weak<Canvas> canvas;
  if (Canvas* c = canvas.get()) return c;
  GameObject* g = GameObject::Create("PersistentCanvas");
  GameObject::DontDestroyOnLoad(g);
  Canvas* c = g->AddComponent<Canvas>();
  c->sortingOrder = kPersistentOrder;
  canvas = c;
  return c;
}

float Canvas::scaleFactor() const {
  const glm::vec2 screen(Renderer2D::Instance().ScreenSize());
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float lw = std::log2(screen.x / referenceResolution.x);
  const float lh = std::log2(screen.y / referenceResolution.y);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms keeps doubling and halving symmetric. A 2560x720 screen with the default
  // reference gives lw = 1, lh = 0 and, at m = 0.5, 2^0.5, about 1.41.
  return std::exp2(lw + (lh - lw) * m);
}

glm::vec2 Canvas::size() const { return glm::vec2(Renderer2D::Instance().ScreenSize()) / scaleFactor(); }

UIFrame Canvas::frame() const {
  const float s = scaleFactor();
  const glm::vec2 screen(Renderer2D::Instance().ScreenSize());
  const glm::vec2 sz = screen / s;
  UIFrame f;
  f.rect = UIRect{-sz.x / 2, -sz.y / 2, sz.x, sz.y};
  // Reference units, y up, origin at the centre, to pixels, y down, origin top-left.
  f.toScreen = glm::mat3(glm::vec3(s, 0, 0), glm::vec3(0, -s, 0), glm::vec3(screen / 2.0f, 1));
  return f;
}

Canvas* Canvas::Of(const GameObject* node) {
  // Overwritten on the way up, so the outermost canvas wins.
  Canvas* found = nullptr;
  for (const Transform* t = node ? &node->transform() : nullptr; t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

void Canvas::OnEnable() {
  // Enabling again takes a new number, which moves the canvas behind its equals in sorting order.
  sequence_ = ++g_sequence;
  CanvasSystem::Attach(World::Current());
  CanvasSystem::Instance().Register(this);
}

void Canvas::OnDisable() { CanvasSystem::Instance().Unregister(this); }

}  // namespace engine
