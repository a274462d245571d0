/*
 * Paints five figures on square canvases and hands them out as sprites. Each figure has its own
 * function, which draws from back to front, so a later shape covers an earlier one and the order
 * of the calls is part of the picture. Coordinates are pixels with y growing downward: the robot's
 * antenna starts at 20 and its neck ends at 210. Ink closes every drawing, and Get turns the
 * canvas into a sprite on the first request and keeps it.
 */
#include "ui/select/SetFigures.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/widgets/UIImage.h"
#include "ui/framework/PixelCanvas.h"

namespace SetFigures {
namespace {

using glm::vec2;
using glm::vec4;

constexpr int kSize = 256;
constexpr float kPi = 3.14159265358979f;
constexpr vec4 kInk{0.08f, 0.07f, 0.1f, 1};

// Approximates an ellipse by n corner points at equal angle steps; r holds the half width and half
// height. With n = 4 and r = (2, 1) the points lie at (2, 0), (0, 1), (-2, 0) and (0, -1) from the
// centre.
std::vector<vec2> Ellipse(vec2 c, vec2 r, int n = 56) {
  std::vector<vec2> p;
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    p.push_back(c + vec2(std::cos(a) * r.x, std::sin(a) * r.y));
  }
  return p;
}

// Flat colours with a thick dark line around every shape.
void Ink(PixelCanvas& c) {
  // Belongs at the end of a figure, when all its shapes are on the canvas; the line is built up in
  // four thin passes.
  for (int i = 0; i < 4; ++i) c.Outline(kInk, 0.5f);
}

// A steel robot head with one red eye and a jaw of rivets.
PixelCanvas Robot() {
  PixelCanvas c(kSize, kSize);
  const vec4 steel(0.62f, 0.66f, 0.72f, 1), dark(0.38f, 0.42f, 0.48f, 1), light(0.82f, 0.85f, 0.9f, 1);
  c.Rect(122, 20, 134, 52, dark);  // antenna
  c.Disc({128, 20}, 10, vec4(0.95f, 0.25f, 0.2f, 1));
  c.RoundRect(52, 48, 204, 186, 26, steel);
  c.RoundRect(64, 58, 192, 84, 10, light);
  c.RoundRect(34, 96, 56, 150, 8, dark);  // ears
  c.RoundRect(200, 96, 222, 150, 8, dark);
  c.RoundRect(66, 98, 190, 134, 16, vec4(0.12f, 0.13f, 0.16f, 1));  // visor
  // The single eye sits right of the head's middle, which is at 128.
  c.Disc({150, 116}, 14, vec4(1.0f, 0.2f, 0.15f, 1));
  c.Disc({150, 116}, 6, vec4(1.0f, 0.85f, 0.6f, 1));
  c.RoundRect(80, 148, 176, 178, 8, dark);  // jaw
  // Five rivets, each 10 wide, in steps of 18: the first covers 88 to 98 and the last 160 to 170,
  // inside the jaw's 80 to 176.
  for (int i = 0; i < 5; ++i) c.Rect(88 + 18.0f * static_cast<float>(i), 150, 98 + 18.0f * static_cast<float>(i), 176, light);
  c.RoundRect(96, 186, 160, 210, 6, dark);  // neck
  c.RoundRect(60, 206, 196, 240, 14, steel);
  Ink(c);
  return c;
}

// An island with a palm, a sun and a wave.
PixelCanvas Palm() {
  PixelCanvas c(kSize, kSize);
  c.Disc({190, 62}, 34, vec4(1.0f, 0.82f, 0.25f, 1));
  c.Polygon(Ellipse({128, 214}, {104, 30}), vec4(0.98f, 0.86f, 0.55f, 1));
  // Drawn after the sand, which reaches down to 244, so the water hides the island's foot from 226
  // on.
  c.Polygon({{8, 226}, {248, 226}, {248, 250}, {8, 250}}, vec4(0.15f, 0.7f, 0.75f, 1));
  for (int i = 0; i < 4; ++i) c.Arc({32 + 64.0f * static_cast<float>(i), 232}, 16, 5, 200, 340, vec4(0.9f, 1, 1, 1));
  // The trunk, a bent row of rings.
  for (int i = 0; i < 8; ++i) {
    // t runs from 0 at the foot to 1 at the crown. The first ring is at (110, 200) and the last at
    // about (132, 80), the point where the leaves start; changing the bend means moving top as
    // well.
    const float t = static_cast<float>(i) / 7;
    const vec2 p(110 + 22 * std::sin(t * 1.6f), 200 - 120 * t);
    c.RoundRect(p.x - 12, p.y - 10, p.x + 12, p.y + 10, 6, vec4(0.6f, 0.4f, 0.22f, 1));
  }
  const vec2 top(132, 80);
  for (float a : {-160.0f, -120.0f, -70.0f, -20.0f, 20.0f}) {
    const float r = a * kPi / 180;
    // The added 0.45 lowers every tip by 36 pixels, so the leaves hang. At -160 degrees the tip
    // lands near (57, 89), a little below the crown, where the plain angle would put it above.
    const vec2 tip = top + vec2(std::cos(r), std::sin(r) + 0.45f) * 80.0f;
    // Lifting the middle by 14 above the straight line from crown to tip gives the leaf its arch.
    const vec2 mid = (top + tip) * 0.5f + vec2(0, -14);
    c.Polygon({top, mid + vec2(0, -14), tip, mid + vec2(0, 10)}, vec4(0.2f, 0.66f, 0.25f, 1));
  }
  c.Disc({124, 92}, 10, vec4(0.45f, 0.3f, 0.15f, 1));  // coconuts
  c.Disc({142, 94}, 10, vec4(0.45f, 0.3f, 0.15f, 1));
  Ink(c);
  return c;
}

// A pink cupcake with a cherry and sprinkles.
PixelCanvas Cupcake() {
  PixelCanvas c(kSize, kSize);
  // The cup narrows from 140 at the rim to 100 at the base.
  c.Polygon({{58, 140}, {198, 140}, {178, 236}, {78, 236}}, vec4(0.95f, 0.72f, 0.42f, 1));
  for (int i = 0; i < 6; ++i) {
    const float x = 74 + 22.0f * static_cast<float>(i);
    c.Line({x, 146}, {x + 4, 230}, 5, vec4(0.8f, 0.52f, 0.28f, 1));
  }
  // The icing goes from the widest layer to the smallest, each over the one before; the lowest
  // also covers the upper ends of the cup's stripes.
  c.Polygon(Ellipse({128, 128}, {84, 38}), vec4(1.0f, 0.55f, 0.75f, 1));
  c.Polygon(Ellipse({128, 96}, {64, 34}), vec4(1.0f, 0.62f, 0.8f, 1));
  c.Polygon(Ellipse({128, 70}, {40, 24}), vec4(1.0f, 0.7f, 0.85f, 1));
  const vec4 sprinkle[] = {{0.3f, 0.7f, 1, 1}, {1, 0.95f, 0.4f, 1}, {0.5f, 0.9f, 0.5f, 1}, {1, 1, 1, 1}};
  for (int i = 0; i < 14; ++i) {
    // The remainders scatter the sprinkles without a random generator, so the picture is the same
    // in every run: i = 1 gives (107, 93) and i = 4 gives (102, 92).
    const vec2 p(70 + static_cast<float>((i * 37) % 116), 70 + static_cast<float>((i * 23) % 70));
    c.Line(p, p + vec2(7, 3), 4, sprinkle[i % 4]);
  }
  c.Line({128, 48}, {140, 22}, 4, vec4(0.3f, 0.55f, 0.2f, 1));
  // Drawn after the stem so that it hides the stem's lower end.
  c.Disc({128, 46}, 14, vec4(0.85f, 0.08f, 0.15f, 1));
  c.Disc({123, 41}, 4, vec4(1, 0.7f, 0.7f, 1));
  Ink(c);
  return c;
}

// The gardener: a cheerful face under a green cap.
PixelCanvas Gardener() {
  PixelCanvas c(kSize, kSize);
  c.RoundRect(70, 170, 186, 250, 30, vec4(0.25f, 0.5f, 0.85f, 1));  // overalls
  c.Rect(96, 170, 112, 210, vec4(0.9f, 0.8f, 0.3f, 1));
  c.Rect(144, 170, 160, 210, vec4(0.9f, 0.8f, 0.3f, 1));
  c.Polygon(Ellipse({128, 116}, {58, 62}), vec4(1.0f, 0.8f, 0.62f, 1));
  // Comes after the face and covers its upper part, down to 92.
  c.Polygon({{64, 92}, {192, 92}, {186, 58}, {150, 40}, {106, 40}, {70, 58}}, vec4(0.2f, 0.62f, 0.28f, 1));
  c.RoundRect(150, 84, 220, 100, 8, vec4(0.16f, 0.5f, 0.22f, 1));  // the peak
  c.Disc({106, 120}, 8, kInk);
  c.Disc({150, 120}, 8, kInk);
  c.Disc({92, 142}, 9, vec4(1, 0.55f, 0.55f, 0.7f));
  c.Disc({164, 142}, 9, vec4(1, 0.55f, 0.55f, 0.7f));
  c.Arc({128, 138}, 22, 7, 20, 160, kInk);
  Ink(c);
  return c;
}

// Spike, the dog: a brown head with one black ear up and a pink tongue.
PixelCanvas Dog() {
  PixelCanvas c(kSize, kSize);
  const vec4 fur(0.72f, 0.48f, 0.26f, 1);
  // Both ears come before the head, which covers their roots.
  c.Polygon({{62, 108}, {40, 30}, {100, 76}}, kInk);                            // the ear up
  c.Polygon(Ellipse({186, 110}, {28, 50}), vec4(0.45f, 0.28f, 0.14f, 1));  // the ear down
  c.Polygon(Ellipse({128, 130}, {76, 70}), fur);
  c.Polygon(Ellipse({128, 176}, {50, 36}), vec4(0.95f, 0.88f, 0.75f, 1));  // muzzle
  c.Polygon(Ellipse({128, 156}, {18, 13}), kInk);                          // nose
  c.Disc({98, 118}, 11, vec4(1, 1, 1, 1));
  c.Disc({158, 118}, 11, vec4(1, 1, 1, 1));
  c.Disc({100, 120}, 6, kInk);
  c.Disc({156, 120}, 6, kInk);
  c.Polygon(Ellipse({140, 204}, {14, 20}), vec4(1.0f, 0.45f, 0.55f, 1));  // tongue
  // The tongue reaches down to 224, so the collar, drawn later from 220, covers its tip.
  c.RoundRect(74, 220, 182, 240, 8, vec4(0.85f, 0.15f, 0.2f, 1));       // collar
  c.Disc({128, 238}, 9, vec4(1.0f, 0.82f, 0.25f, 1));
  Ink(c);
  return c;
}

}  // namespace

std::shared_ptr<const engine::Sprite> Get(Figure f) {
  // One slot for each Figure, indexed by the enum's value. A new figure needs a larger array as
  // well as a case below.
  static std::array<std::shared_ptr<const engine::Sprite>, 5> made;
  auto& slot = made[static_cast<size_t>(f)];
  // A filled slot ends the call, so each figure is drawn once and later callers share the same
  // sprite, which the array keeps alive.
  if (slot) return slot;
  switch (f) {
    case Figure::Robot: slot = Robot().ToSprite("FigureRobot"); break;
    case Figure::Palm: slot = Palm().ToSprite("FigurePalm"); break;
    case Figure::Cupcake: slot = Cupcake().ToSprite("FigureCupcake"); break;
    case Figure::Gardener: slot = Gardener().ToSprite("FigureGardener"); break;
    case Figure::Dog: slot = Dog().ToSprite("FigureDog"); break;
  }
  return slot;
}

}  // namespace SetFigures
