/*
 * Draws the claw machine's pictures from plain shapes, each on its first request. The public
 * functions own static slots and hand them to Once, which runs the matching drawing function only
 * while the slot is empty. Later callers share the same sprite. Inside a drawing, later shapes
 * cover earlier ones, so the order of the calls matters.
 */
#include "ui/shop/PrizePictures.h"

#include <array>
#include <cmath>

#include <glm/glm.hpp>

#include "ui/framework/PixelCanvas.h"

namespace PrizePictures {
namespace {

using glm::vec2;
using glm::vec4;

struct Colours {
  vec4 box, ribbon;
};

Colours Of(Kind k) {
  switch (k) {
    case Kind::Blue: return {{0.22f, 0.5f, 0.95f, 1}, {1, 0.85f, 0.25f, 1}};
    case Kind::Red: return {{0.92f, 0.26f, 0.3f, 1}, {1, 1, 1, 1}};
    case Kind::Green: return {{0.3f, 0.78f, 0.35f, 1}, {0.95f, 0.3f, 0.45f, 1}};
    // Gold has no case of its own and takes these colours.
    default: return {{1, 0.8f, 0.2f, 1}, {0.85f, 0.2f, 0.25f, 1}};
  }
}

vec4 Dim(vec4 c, float k) { return vec4(glm::vec3(c) * k, c.a); }
const vec4 kEdge{0.1f, 0.1f, 0.16f, 1};

// A box with its ribbon and bow; `open` lifts the lid off to one side.
PixelCanvas Box(Kind kind, bool open) {
  // Everything closed is centred on x = 64: the ribbon spans 57 to 71, the box 20 to 108, and the
  // lid 14 to 114, which leaves an overhang of 6 on each side.
  const Colours c = Of(kind);
  PixelCanvas p(128, 128);
  p.RoundRect(14, 112, 114, 122, 5, vec4(0, 0, 0, 0.2f));
  p.RoundRect(20, 58, 108, 116, 6, Dim(c.box, 0.85f));
  p.RoundRect(20, 58, 108, 70, 4, Dim(c.box, 0.7f));
  p.Rect(57, 58, 71, 116, c.ribbon);
  if (open) {
    // Light spills out of the box; the lid leans on its side.
    p.Polygon({vec2(28, 58), vec2(100, 58), vec2(118, 4), vec2(10, 4)}, vec4(1, 0.95f, 0.6f, 0.45f));
    // Drawn over the foot of the light, so that the beam seems to rise from behind the box's front
    // edge.
    p.RoundRect(18, 50, 110, 62, 5, Dim(c.box, 0.5f));
    p.Polygon({vec2(96, 20), vec2(124, 40), vec2(114, 54), vec2(86, 34)}, c.box);
    p.Polygon({vec2(103, 25), vec2(111, 31), vec2(101, 45), vec2(93, 39)}, c.ribbon);
  } else {
    p.RoundRect(14, 44, 114, 62, 5, c.box);
    p.Rect(56, 44, 72, 62, c.ribbon);
    // The bow's loops come first, then their darker holes, then the knot that covers where they
    // meet.
    p.Disc(vec2(50, 36), 11, c.ribbon);
    p.Disc(vec2(78, 36), 11, c.ribbon);
    p.Disc(vec2(50, 36), 5, Dim(c.ribbon, 0.7f));
    p.Disc(vec2(78, 36), 5, Dim(c.ribbon, 0.7f));
    p.Disc(vec2(64, 42), 7, Dim(c.ribbon, 0.9f));
    p.RoundRect(22, 47, 60, 52, 2, vec4(1, 1, 1, 0.3f));
  }
  p.Outline(kEdge);
  return p;
}

PixelCanvas DrawClaw() {
  PixelCanvas p(128, 160);
  const vec4 steel{0.72f, 0.76f, 0.84f, 1}, dark{0.42f, 0.46f, 0.55f, 1};
  p.Rect(60, 0, 68, 60, dark);  // the cable's end
  p.RoundRect(34, 52, 94, 86, 10, vec4(0.95f, 0.35f, 0.3f, 1));
  p.RoundRect(40, 56, 88, 64, 4, vec4(1, 1, 1, 0.3f));
  p.Disc(vec2(64, 86), 10, steel);
  // Two prongs bent in at the tips.
  p.Line(vec2(58, 90), vec2(26, 120), 9, steel);
  // The right prong mirrors the left about x = 64, so paired x values add up to 128, as 26 and 102
  // do. Move both together to keep the claw even.
  p.Line(vec2(26, 120), vec2(40, 154), 9, steel);
  p.Line(vec2(70, 90), vec2(102, 120), 9, steel);
  p.Line(vec2(102, 120), vec2(88, 154), 9, steel);
  p.Disc(vec2(26, 120), 6, dark);
  p.Disc(vec2(102, 120), 6, dark);
  p.Outline(kEdge);
  return p;
}

PixelCanvas DrawBelt() {
  PixelCanvas p(64, 32);
  p.Rect(0, 0, 64, 32, vec4(0.2f, 0.22f, 0.28f, 1));
  // The two slanted stripes are 32 pixels apart on a canvas 64 wide, so copies laid side by side
  // continue the pattern without a break.
  p.Polygon({vec2(0, 4), vec2(16, 4), vec2(32, 28), vec2(16, 28)}, vec4(0.95f, 0.78f, 0.2f, 1));
  p.Polygon({vec2(32, 4), vec2(48, 4), vec2(64, 28), vec2(48, 28)}, vec4(0.95f, 0.78f, 0.2f, 1));
  p.Rect(0, 0, 64, 4, vec4(0.55f, 0.58f, 0.66f, 1));
  p.Rect(0, 28, 64, 32, vec4(0.12f, 0.12f, 0.16f, 1));
  return p;
}

PixelCanvas DrawRays() {
  PixelCanvas p(256, 256);
  for (int i = 0; i < 12; ++i) {
    // 0.5236 radians is 30 degrees, so twelve rays fill the circle. Each is 0.24 radians wide,
    // nearly 14 degrees, which leaves a gap of about 16.
    const float a0 = static_cast<float>(i) * 0.5236f, a1 = a0 + 0.24f;
    // A length of 130 from the centre at 128 runs just past the canvas, so the rays along the axes
    // reach its edge.
    p.Polygon({vec2(128, 128), vec2(128 + 130 * std::cos(a0), 128 + 130 * std::sin(a0)),
               vec2(128 + 130 * std::cos(a1), 128 + 130 * std::sin(a1))},
              vec4(1, 0.92f, 0.5f, 0.35f));
  }
  p.Disc(vec2(128, 128), 60, vec4(1, 0.95f, 0.7f, 0.35f));
  return p;
}

// `slot` must outlive the call, as the callers' statics do, since it is the cache itself. `draw`
// and `name` are used only on the first call for a slot.
template <class Draw>
std::shared_ptr<const engine::Sprite> Once(std::shared_ptr<const engine::Sprite>& slot, const char* name, Draw draw) {
  if (!slot) slot = draw().ToSprite(name);
  return slot;
}

}  // namespace

std::shared_ptr<const engine::Sprite> Present(Kind kind) {
  static std::array<std::shared_ptr<const engine::Sprite>, 4> made;
  // The remainder keeps the index inside the four slots and the four names.
  const auto i = static_cast<size_t>(kind) % 4;
  return Once(made[i], kNames[i], [&] { return Box(kind, false); });
}

std::shared_ptr<const engine::Sprite> OpenPresent(Kind kind) {
  static std::array<std::shared_ptr<const engine::Sprite>, 4> made;
  const auto i = static_cast<size_t>(kind) % 4;
  // The four opened boxes share one sprite name, so only the slot tells the kinds apart.
  return Once(made[i], "Open", [&] { return Box(kind, true); });
}

std::shared_ptr<const engine::Sprite> Claw() {
  static std::shared_ptr<const engine::Sprite> made;
  return Once(made, "Claw", DrawClaw);
}

std::shared_ptr<const engine::Sprite> Belt() {
  static std::shared_ptr<const engine::Sprite> made;
  return Once(made, "Belt", DrawBelt);
}

std::shared_ptr<const engine::Sprite> Rays() {
  static std::shared_ptr<const engine::Sprite> made;
  return Once(made, "Rays", DrawRays);
}

}  // namespace PrizePictures
