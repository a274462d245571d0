/*
 * Paints the story's pictures in code and turns them into sprites. The public functions look in a
 * static cache first and paint when nothing is kept, so a picture is made once and then shared.
 * Figures are drawn through a Pen in their own units, with the feet at (0, 0) and y growing
 * downwards, so heights are negative. Figure gives each one a separate canvas to be ringed with
 * ink and pastes it onto the picture; backgrounds and effects go straight onto the panel in
 * pixels. Everything is painted back to front, so the order of calls decides what covers what.
 */
#include "ui/story/ComicArt.h"

#include <cmath>
#include <map>
#include <vector>

#include "engine/widgets/UIImage.h"
#include "ui/framework/PixelCanvas.h"

namespace ComicArt {
namespace {

using glm::vec2;
using glm::vec4;

constexpr float kPi = 3.14159265358979f;
constexpr vec4 kInk{0.09f, 0.07f, 0.12f, 1};
constexpr vec4 kWhite{1, 1, 1, 1};
// The size of a story panel in pixels. The backgrounds below fill to these edges, so they suit the
// panels and not the smaller prop canvases.
constexpr int kW = 1024, kH = 512;

// Turns 0xRRGGBB into an opaque colour from 0 to 1: 0xff8c2a gives 255, 140 and 42 over 255, about
// (1, 0.55, 0.16, 1).
vec4 Hex(unsigned rgb) {
  return vec4(static_cast<float>((rgb >> 16) & 255), static_cast<float>((rgb >> 8) & 255),
              static_cast<float>(rgb & 255), 255.0f) / 255.0f;
}

// Draws in design units scaled and moved onto a canvas, so one figure serves any size.
struct Pen {
  // Borrowed: the canvas has to outlive the pen.
  PixelCanvas& c;
  float s = 1;
  vec2 o{0};
  bool flip = false;  // mirrored left to right around x = 0 of the design

  // Mirrors, then scales, then moves, so the flip turns around the figure's own middle and not the
  // canvas's. With s = 2, o = (100, 50) and flip on, (10, -20) becomes (100 - 20, 50 - 40) = (80,
  // 10).
  vec2 P(vec2 p) const { return o + vec2(flip ? -p.x : p.x, p.y) * s; }
  void Disc(vec2 p, float r, vec4 col) const { c.Disc(P(p), r * s, col); }
  void Ring(vec2 p, float r, float w, vec4 col) const { c.Ring(P(p), r * s, w * s, col); }
  void Line(vec2 a, vec2 b, float w, vec4 col) const { c.Line(P(a), P(b), w * s, col); }
  void Rect(vec2 a, vec2 b, vec4 col) const { Poly({a, {b.x, a.y}, b, {a.x, b.y}}, col); }
  void Round(vec2 a, vec2 b, float r, vec4 col) const {
    // A flip swaps left and right: corners at x = -30 and -6 turn into 30 and 6. The minimum and
    // maximum put them back in order for RoundRect.
    const vec2 p = P(a), q = P(b);
    c.RoundRect(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y), r * s, col);
  }
  void Poly(const std::vector<vec2>& pts, vec4 col) const {
    std::vector<vec2> t;
    for (vec2 p : pts) t.push_back(P(p));
    c.Polygon(t, col);
  }
  void Outline(const std::vector<vec2>& pts, float w, vec4 col) const {
    std::vector<vec2> t;
    for (vec2 p : pts) t.push_back(P(p));
    c.PolygonOutline(t, w * s, col);
  }
  void Arc(vec2 p, float r, float w, float a0, float a1, vec4 col) const {
    // Mirroring turns an angle a into 180 - a, which also reverses the sweep, so the two ends
    // change places to keep the start below the end: 200 to 340 becomes -160 to -20.
    if (flip) {
      const float b0 = 180 - a1, b1 = 180 - a0;
      a0 = b0;
      a1 = b1;
    }
    c.Arc(P(p), r * s, w * s, a0, a1, col);
  }
  void Oval(vec2 p, vec2 r, vec4 col, float tilt = 0) const { Poly(Ellipse(p, r, tilt), col); }
  // Returns the outline as `n` points in design units, with `tilt` in radians turning them around
  // `p`. Since Oval passes the points through P one by one, a flipped figure gets its tilt
  // mirrored with no extra work.
  static std::vector<vec2> Ellipse(vec2 p, vec2 r, float tilt = 0, int n = 48) {
    std::vector<vec2> pts;
    const float ct = std::cos(tilt), st = std::sin(tilt);
    for (int i = 0; i < n; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
      const vec2 e(std::cos(a) * r.x, std::sin(a) * r.y);
      pts.push_back(p + vec2(e.x * ct - e.y * st, e.x * st + e.y * ct));
    }
    return pts;
  }
};

// A figure on its own clear canvas, ringed with ink, then laid on the panel: the thick line
// of a comic around every character.
template <class F>
void Figure(PixelCanvas& panel, vec2 at, float scale, vec2 box, F draw, bool flip = false, int ink = 4) {
  // `box` is the figure's room in design units: half its width to each side of x = 0 and its full
  // height above the feet. The extra pixels leave `ink` plus 2 on every side for the outline. A
  // box of 220 by 260 at scale 1 with 4 of ink gives 232 by 272.
  const int w = static_cast<int>(box.x * scale) + 2 * ink + 4, h = static_cast<int>(box.y * scale) + 2 * ink + 4;
  PixelCanvas fig(w, h);
  // The design's (0, 0) goes to the middle of the width and 6 pixels above the bottom at the
  // default ink: (116, 266) on the 232 by 272 canvas.
  Pen pen{fig, scale, vec2(static_cast<float>(w) * 0.5f, static_cast<float>(h) - static_cast<float>(ink) - 2), flip};
  draw(pen);
  // Outlining needs the figure alone on a clear canvas; done on the panel itself it would have no
  // silhouette to follow. The passes run one after another, so `ink` sets the thickness of the
  // line.
  for (int i = 0; i < ink; ++i) fig.Outline(kInk);
  // Undoes the pen's offset so that the feet land exactly on `at`. For `at` = (300, 480) and the
  // same canvas the corner is (184, 214), and 214 + 266 = 480.
  panel.Paste(fig, static_cast<int>(at.x - static_cast<float>(w) * 0.5f),
              static_cast<int>(at.y - static_cast<float>(h) + static_cast<float>(ink) + 2));
}

// ---------------------------------------------------------------- backgrounds

void Sky(PixelCanvas& c, vec4 top, vec4 bottom, float to = kH) {
  // One strip for each row, blended from `top` to `bottom`. `to` is the horizon: rows below it are
  // left alone for the ground that is painted next.
  for (int y = 0; y < static_cast<int>(to); ++y) {
    const float t = static_cast<float>(y) / to;
    c.Rect(0, static_cast<float>(y), kW, static_cast<float>(y + 1), top * (1 - t) + bottom * t);
  }
}

void Sun(PixelCanvas& c, vec2 p, float r) {
  // Twelve rays 30 degrees apart, starting 10 outside the disc so that a gap remains around its
  // ink edge.
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * kPi / 6;
    c.Line(p + vec2(std::cos(a), std::sin(a)) * (r + 10), p + vec2(std::cos(a), std::sin(a)) * (r + 30), 8,
           Hex(0xffe066));
  }
  c.Disc(p, r + 4, kInk);
  c.Disc(p, r, Hex(0xffd43b));
}

void Cloud(PixelCanvas& c, vec2 p, float s) {
  const vec2 parts[] = {{-40, 6}, {0, -12}, {40, 4}, {-14, 12}, {20, 14}};
  const float radii[] = {26, 34, 26, 24, 24};
  // All the ink discs go down before any white one. The white then covers the ink where the puffs
  // overlap, and just the cloud's outer edge keeps its line.
  for (int i = 0; i < 5; ++i) c.Disc(p + parts[i] * s, (radii[i] + 4) * s, kInk);
  for (int i = 0; i < 5; ++i) c.Disc(p + parts[i] * s, radii[i] * s, kWhite);
}

// Mown stripes to the horizon, a hedge along it.
void Lawn(PixelCanvas& c, float horizon, bool hedge = true) {
  c.Rect(0, horizon, kW, kH, Hex(0x69c943));
  // Each stripe widens from 55 at the horizon to 105 at the bottom and leans away from the middle,
  // which gives depth. For i = 4, x0 is 440: the top runs from 480 to 535 and the bottom from 536
  // to 641. The stripes that start outside the picture fill its lower corners.
  for (int i = -6; i < 14; ++i) {
    const float x0 = static_cast<float>(i) * 110;
    c.Polygon({{x0 + 40, horizon}, {x0 + 95, horizon}, {x0 * 1.9f - 300 + 105, kH}, {x0 * 1.9f - 300, kH}},
              Hex(0x8bdc5a));
  }
  if (hedge) {
    c.Rect(0, horizon - 26, kW, horizon + 4, Hex(0x2f8f3a));
    for (int x = 0; x < kW + 40; x += 38) c.Disc({static_cast<float>(x), horizon - 26}, 22, Hex(0x2f8f3a));
    c.Rect(0, horizon + 2, kW, horizon + 6, kInk);
  }
}

void Houses(PixelCanvas& c, float ground) {
  const unsigned walls[] = {0xf4a261, 0xe9c46a, 0x90be6d, 0xf28482, 0x84a59d, 0xffcad4};
  for (int i = 0; i < 6; ++i) {
    // The height steps through 90, 116 and 142 with the remainder of three, so neighbours differ.
    // Each shape is drawn slightly larger in ink first, and what still shows around the coloured
    // one is its outline.
    const float x = 40 + static_cast<float>(i) * 170, w = 120, h = 90 + static_cast<float>(i % 3) * 26;
    c.Rect(x - 4, ground - h - 4, x + w + 4, ground, kInk);
    c.Rect(x, ground - h, x + w, ground, Hex(walls[i]));
    c.Polygon({{x - 18, ground - h + 2}, {x + w * 0.5f, ground - h - 64}, {x + w + 18, ground - h + 2}}, kInk);
    c.Polygon({{x - 10, ground - h - 2}, {x + w * 0.5f, ground - h - 56}, {x + w + 10, ground - h - 2}},
              Hex(0xc0392b));
    for (int k = 0; k < 2; ++k) {
      const float wx = x + 18 + static_cast<float>(k) * 52;
      c.Rect(wx - 3, ground - h + 18, wx + 33, ground - h + 52, kInk);
      c.Rect(wx, ground - h + 21, wx + 30, ground - h + 49, Hex(0xbde0fe));
    }
  }
}

void Bunting(PixelCanvas& c, float y) {
  const unsigned cols[] = {0xe63946, 0xffd166, 0x06d6a0, 0x118ab2, 0xf78c6b};
  c.Line({0, y}, {kW, y + 10}, 4, kInk);
  for (int i = 0; i < 22; ++i) {
    const float x = static_cast<float>(i) * 48 + 10;
    c.Polygon({{x, y + 2}, {x + 36, y + 4}, {x + 18, y + 40}}, kInk);
    c.Polygon({{x + 4, y + 4}, {x + 32, y + 6}, {x + 18, y + 34}}, Hex(cols[i % 5]));
  }
}

void LabRoom(PixelCanvas& c) {
  c.Clear(Hex(0xd8f3f0));
  // Tiles of 60 on a grid of 64 let the cleared colour show through as joints 4 wide.
  for (int x = 0; x < kW; x += 64)
    for (int y = 0; y < 330; y += 64) c.Rect(static_cast<float>(x) + 2, static_cast<float>(y) + 2,
                                             static_cast<float>(x) + 62, static_cast<float>(y) + 62, Hex(0xeafaf8));
  c.Rect(0, 330, kW, kH, Hex(0x9aa5b1));
  c.Rect(0, 326, kW, 334, kInk);
  // Shelves of flasks.
  for (int s = 0; s < 2; ++s) {
    const float y = 90 + static_cast<float>(s) * 110;
    c.Rect(600, y, 1000, y + 10, Hex(0x8d6e63));
    const unsigned liquids[] = {0x80ed99, 0xf15bb5, 0x00bbf9, 0xfee440, 0x9b5de5};
    for (int i = 0; i < 5; ++i) {
      const float x = 630 + static_cast<float>(i) * 76;
      c.Disc({x, y - 24}, 24, kInk);
      c.Rect(x - 9, y - 66, x + 9, y - 30, kInk);
      c.Disc({x, y - 24}, 20, kWhite);
      c.Rect(x - 5, y - 62, x + 5, y - 30, kWhite);
      // The second shelf starts two colours further on (2, 3, 4, 0, 1), so no flask stands under
      // one of its own colour.
      c.Disc({x, y - 20}, 16, Hex(liquids[(i + s * 2) % 5]));
    }
  }
}

// ---------------------------------------------------------------- figures

vec4 MonsterColour(Monster m) {
  switch (m) {
    case Monster::Green: return Hex(0x3fbf3f);
    case Monster::Fast: return Hex(0xff8c2a);
    case Monster::Gold: return Hex(0xffc933);
    case Monster::Jumper: return Hex(0x4d96ff);
    case Monster::Spitter: return Hex(0xa05cff);
    case Monster::Crazy: return Hex(0xff5fa2);
  }
  // Reached just by a value outside the enum, which is then drawn as a green one.
  return Hex(0x3fbf3f);
}

// A grass monster, feet at (0, 0), about 200 units tall.
void DrawMonster(const Pen& p, Monster m, bool scared = false) {
  // The last factor is 1 so that darkening leaves the colour opaque.
  const vec4 body = MonsterColour(m), dark = body * vec4(0.7f, 0.7f, 0.7f, 1);
  if (m == Monster::Jumper) {
    for (float x : {-40.0f, 40.0f}) {
      std::vector<vec2> coil;
      // Nine points that swing 14 to each side and climb 6 at a time, up to -48. Joined in pairs
      // they make the zigzag of a spring.
      for (int i = 0; i <= 8; ++i) coil.push_back({x + ((i % 2) ? 14.0f : -14.0f), -static_cast<float>(i) * 6});
      for (size_t i = 1; i < coil.size(); ++i) p.Line(coil[i - 1], coil[i], 6, Hex(0x8d99ae));
    }
  } else {
    p.Oval({-38, -13}, {26, 12}, dark);
    p.Oval({38, -13}, {26, 12}, dark);
  }
  // The body's centre, from which the hair, face and mouth are placed. The jumper is 30 higher to
  // stand on its springs: its body ends at -110 + 72 = -38, overlapping the coils that reach -48.
  const float by = m == Monster::Jumper ? -110 : -80;
  // Blades of grass for hair.
  for (int i = 0; i < 9; ++i) {
    // Spreads the blades from 1.1 to 1.9 pi, the upper half of the circle since y grows downwards;
    // i = 4 points straight up. The body is painted afterwards and hides the roots. The middle tip
    // is at -80 - 20 - 55 - 42 = -197, or -227 on the jumper, which the figure's box has to allow
    // for.
    const float a = kPi * (1.1f + 0.8f * static_cast<float>(i) / 8);
    const vec2 base(std::cos(a) * 60, by - 20 + std::sin(a) * 55);
    const vec2 tip = base + vec2(std::cos(a), std::sin(a)) * (m == Monster::Gold ? 50.0f : 42.0f);
    p.Poly({base + vec2(-12, 6), tip, base + vec2(12, 6)}, m == Monster::Gold ? Hex(0xe8a317) : dark);
  }
  p.Oval({0, by}, {78, 72}, body);
  p.Oval({-24, by - 30}, {26, 14}, body * vec4(1.15f, 1.15f, 1.15f, 1));  // shine
  if (m == Monster::Gold)
    for (float x : {-70.0f, 70.0f}) p.Poly({{x, by - 10}, {x * 1.35f, by}, {x, by + 12}}, Hex(0xfff3b0));
  // Eyes.
  for (float x : {-28.0f, 28.0f}) {
    p.Disc({x, by - 12}, 22, kInk);
    p.Disc({x, by - 12}, 18, kWhite);
    if (m == Monster::Crazy) {
      p.Ring({x, by - 12}, 10, 4, kInk);
      p.Disc({x + 3, by - 10}, 4, kInk);
    } else {
      // A scared monster looks straight up; otherwise the pupils sit 5 to the right, so flipping
      // the figure also turns its gaze.
      p.Disc({x + (scared ? 0.0f : 5.0f), by - (scared ? 18.0f : 9.0f)}, 8, kInk);
    }
  }
  if (!scared) {
    p.Line({-50, by - 44}, {-12, by - 30}, 8, kInk);  // angry brows
    p.Line({50, by - 44}, {12, by - 30}, 8, kInk);
  }
  // Mouth with teeth.
  if (m == Monster::Spitter) {
    p.Disc({0, by + 30}, 20, kInk);
    p.Disc({0, by + 30}, 12, Hex(0x7a1f3d));
  } else if (scared) {
    p.Oval({0, by + 32}, {14, 18}, kInk);
  } else {
    p.Poly({{-40, by + 20}, {40, by + 20}, {24, by + 46}, {-24, by + 46}}, kInk);
    for (int i = 0; i < 4; ++i) {
      const float x = -30 + static_cast<float>(i) * 20;
      p.Poly({{x, by + 22}, {x + 12, by + 22}, {x + 6, by + 34}}, kWhite);
    }
  }
}

// Spike: a tan pup with a red collar, feet at (0, 0), facing right, about 190 units tall.
void DrawDog(const Pen& p, DogMood mood) {
  const vec4 fur = Hex(0xd9a066), dark = Hex(0x8b5a2b), belly = Hex(0xfff1d6);
  // A separate pose lying on its back, with crosses for eyes and legs in the air. It returns here
  // because the parts below all belong to a standing dog.
  if (mood == DogMood::Dead) {
    p.Oval({0, -34}, {80, 34}, fur);
    p.Disc({74, -50}, 40, fur);
    p.Line({60, -62}, {74, -48}, 5, kInk);
    p.Line({74, -62}, {60, -48}, 5, kInk);
    p.Line({86, -62}, {100, -48}, 5, kInk);
    p.Line({100, -62}, {86, -48}, 5, kInk);
    for (float x : {-50.0f, -20.0f, 20.0f, 50.0f}) p.Line({x, -60}, {x, -100}, 14, fur);
    return;
  }
  // Tail: up and wagging when happy, low when sad.
  const vec2 tailTip = mood == DogMood::Sad ? vec2(-96, -20) : vec2(-98, -150);
  p.Line({-58, -80}, tailTip, 16, dark);
  // The legs come before the body, which covers their upper ends.
  for (float x : {-44.0f, -16.0f, 22.0f, 48.0f}) p.Round({x - 10, -60}, {x + 10, 0}, 8, fur);
  p.Oval({0, -80}, {70, 40}, fur);
  p.Oval({8, -68}, {40, 22}, belly);
  // The whole face hangs on this point, so lowering it by 16 for the sad mood takes ears, eyes,
  // mouth and collar along.
  const vec2 head(58, mood == DogMood::Sad ? -120.0f : -136.0f);
  p.Oval(head + vec2(-34, 4), {14, 34}, dark, mood == DogMood::Sad ? 0.1f : 0.4f);  // ear
  p.Disc(head, 46, fur);
  p.Oval(head + vec2(34, 14), {30, 22}, belly);  // muzzle
  p.Disc(head + vec2(58, 6), 10, kInk);          // nose
  // Drawn after the head to lie over it, while the other ear was drawn before and shows from
  // behind.
  p.Oval(head + vec2(-6, 8), {14, 36}, dark, -0.3f);  // front ear
  // Eyes.
  if (mood == DogMood::Happy) {
    p.Arc(head + vec2(16, -8), 9, 5, 200, 340, kInk);
  } else {
    p.Disc(head + vec2(16, -10), 9, kInk);
    p.Disc(head + vec2(19, -13), 3, kWhite);
  }
  if (mood == DogMood::Sad) {
    p.Line(head + vec2(4, -26), head + vec2(26, -20), 4, kInk);
    p.Oval(head + vec2(18, 10), {5, 8}, Hex(0x6ec6ff));  // tear
  }
  // Mouth.
  if (mood == DogMood::Woof || mood == DogMood::Happy) {
    p.Poly({head + vec2(30, 26), head + vec2(66, 22), head + vec2(52, 44)}, kInk);
    p.Oval(head + vec2(48, 38), {8, 10}, Hex(0xff6b81));
  } else {
    p.Arc(head + vec2(42, 22), 12, 4, 20, 160, kInk);
  }
  // Collar and tag.
  p.Line(head + vec2(-30, 38), head + vec2(12, 46), 12, Hex(0xe63946));
  p.Disc(head + vec2(-6, 56), 8, Hex(0xffd166));
}

// A ride-on mower facing right, wheels on (0, 0), about 240 units long: round body, bright
// headlight eyes, a yellow seat.
void DrawMower(const Pen& p, vec4 body = Hex(0xe63946)) {
  const vec4 light = body * vec4(1.15f, 1.15f, 1.15f, 1), tyre = Hex(0x2b2d42), yellow = Hex(0xffd166);
  p.Round({-122, -34}, {112, -8}, 10, Hex(0x6c757d));  // the cutting deck
  p.Round({-108, -112}, {40, -36}, 24, body);
  p.Round({-10, -96}, {120, -36}, 28, body);
  p.Round({-96, -104}, {30, -92}, 6, light);  // shine
  p.Round({-100, -66}, {112, -56}, 5, yellow);
  p.Round({-96, -136}, {-20, -108}, 12, yellow);  // seat
  p.Round({-110, -196}, {-82, -112}, 12, yellow);
  p.Line({20, -100}, {0, -158}, 10, Hex(0x495057));  // steering
  p.Line({-30, -156}, {30, -166}, 12, tyre);
  for (float x : {74.0f, 100.0f}) {  // headlight eyes
    p.Disc({x, -78}, 12, kWhite);
    p.Disc({x + 3, -77}, 5, kInk);
  }
  // The wheels come after the body and the deck so that they stand in front of both.
  p.Disc({-66, -44}, 44, tyre);
  p.Disc({-66, -44}, 20, Hex(0xced4da));
  p.Disc({-66, -44}, 8, yellow);
  p.Disc({82, -30}, 30, tyre);
  p.Disc({82, -30}, 13, Hex(0xced4da));
  // The farthest corner is at -140 - 4 * 18 = -212, which is why a mower needs a box about 460
  // wide, or 230 to each side, although its body ends near -122.
  for (int i = 0; i < 5; ++i)  // clippings
    p.Poly({{-140 - static_cast<float>(i) * 18, -20 - static_cast<float>(i % 2) * 22},
            {-128 - static_cast<float>(i) * 18, -28 - static_cast<float>(i % 2) * 22},
            {-136 - static_cast<float>(i) * 18, -6 - static_cast<float>(i % 2) * 22}},
           Hex(0x52b788));
}

// A person facing the viewer, feet at (0, 0), about 250 units tall. Arms: 0 down, 1 up, 2 one pointing.
struct Look {
  vec4 clothes, skin, hair, trousers;
  int hairStyle = 0;  // 0 short, 1 bun, 2 bald, 3 long
  bool coat = false, glasses = false, tie = false, beard = false;
};

void DrawPerson(const Pen& p, const Look& l, int arms) {
  p.Round({-30, -100}, {-6, 0}, 10, l.trousers);
  p.Round({6, -100}, {30, 0}, 10, l.trousers);
  p.Round({-46, -190}, {46, -90}, 24, l.clothes);
  if (l.coat) p.Poly({{-46, -110}, {46, -110}, {50, -76}, {-50, -76}}, l.clothes);
  if (l.tie) {
    p.Poly({{-12, -190}, {12, -190}, {0, -168}}, kWhite);
    p.Poly({{-5, -182}, {5, -182}, {8, -130}, {0, -120}, {-8, -130}}, Hex(0xe63946));
  }
  const vec2 shoulderL(-40, -176), shoulderR(40, -176);
  // Sleeve first, then the hand over its end. Raised hands reach -262, above the head's centre at
  // -226, and the pointing one reaches x = 104, so the box has to be wide enough for the chosen
  // pose.
  auto arm = [&](vec2 s, vec2 hand) {
    p.Line(s, hand, 20, l.clothes);
    p.Disc(hand, 11, l.skin);
  };
  if (arms == 1) {
    arm(shoulderL, {-74, -262});
    arm(shoulderR, {74, -262});
  } else if (arms == 2) {
    arm(shoulderL, {-54, -100});
    arm(shoulderR, {104, -210});
  } else {
    arm(shoulderL, {-56, -98});
    arm(shoulderR, {56, -98});
  }
  const vec2 head(0, -226);
  // Long hair is painted before the head so that it falls behind the face; the cap of hair further
  // down goes on top of it.
  if (l.hairStyle == 3) p.Round(head + vec2(-40, -30), head + vec2(40, 42), 20, l.hair);
  p.Disc(head, 36, l.skin);
  if (l.hairStyle == 0 || l.hairStyle == 3) p.Poly(Pen::Ellipse(head + vec2(0, -20), {38, 20}), l.hair);
  if (l.hairStyle == 1) {
    p.Poly(Pen::Ellipse(head + vec2(0, -20), {38, 20}), l.hair);
    p.Disc(head + vec2(0, -46), 18, l.hair);
  }
  if (l.hairStyle == 2) {
    p.Oval(head + vec2(-36, 0), {8, 14}, l.hair);
    p.Oval(head + vec2(36, 0), {8, 14}, l.hair);
  }
  if (l.beard) p.Poly({head + vec2(-30, 8), head + vec2(30, 8), head + vec2(0, 48)}, l.hair);
  for (float x : {-13.0f, 13.0f}) {
    p.Disc(head + vec2(x, -2), 5, kInk);
    if (l.glasses) p.Ring(head + vec2(x, -2), 11, 3, kInk);
  }
  p.Arc(head + vec2(0, 10), 14, 4, 30, 150, kInk);
}

// Used by index, so the order matters: 0 speaks at the podium, 1 to 3 stand in the laboratory and
// 4 to 7 make up the crowd. Person() relies on there being eight entries and on the crowd starting
// at 4.
const Look kLooks[] = {
    {Hex(0x1d3557), Hex(0xf1c27d), Hex(0xced4da), Hex(0x1d3557), 0, false, false, true},            // the president
    {Hex(0xf8f9fa), Hex(0xf1c27d), Hex(0x9e9e9e), Hex(0x495057), 0, true, true, false, true},         // Dr. Varnotek
    {Hex(0xf8f9fa), Hex(0xffdbac), Hex(0xd62828), Hex(0x495057), 1, true, false, false},             // Dr. Torve
    {Hex(0xf8f9fa), Hex(0xc68642), Hex(0x3d2b1f), Hex(0x495057), 2, true, true, false},              // Dr. Olmane
    {Hex(0x06d6a0), Hex(0xffdbac), Hex(0x6f4518), Hex(0x264653), 0},
    {Hex(0xf77f00), Hex(0x8d5524), Hex(0x1b1b1b), Hex(0x3a5a40), 3},
    {Hex(0x9b5de5), Hex(0xf1c27d), Hex(0xf4d35e), Hex(0x22223b), 3},
    {Hex(0x118ab2), Hex(0xe0ac69), Hex(0x4a2c2a), Hex(0x6c584c), 0},
};

void Speed(PixelCanvas& c, vec2 from, float len, int n) {
  for (int i = 0; i < n; ++i) {
    const float y = from.y + static_cast<float>(i) * 22;
    c.Line({from.x, y}, {from.x - len + static_cast<float>(i % 2) * 40, y}, 6, kWhite);
  }
}

void Star(PixelCanvas& c, vec2 p, float r, vec4 col) {
  auto pts = PixelCanvas::StarPoints(p, r, r * 0.45f);
  // The outline goes first, so the fill covers its inner half.
  c.PolygonOutline(pts, 6, kInk);
  c.Polygon(pts, col);
}

void Heart(PixelCanvas& c, vec2 p, float r) {
  c.Disc(p + vec2(-r * 0.5f, 0), r * 0.55f, Hex(0xff4d6d));
  c.Disc(p + vec2(r * 0.5f, 0), r * 0.55f, Hex(0xff4d6d));
  c.Polygon({p + vec2(-r * 1.02f, r * 0.15f), p + vec2(r * 1.02f, r * 0.15f), p + vec2(0, r * 1.2f)}, Hex(0xff4d6d));
}

// A comic's burst of action lines from a point.
void Burst(PixelCanvas& c, vec2 p, vec4 col) {
  for (int i = 0; i < 28; ++i) {
    const float a = static_cast<float>(i) * 2 * kPi / 28;
    const vec2 d(std::cos(a), std::sin(a));
    // Each ray is a wedge 20 wide at 60 from the centre, narrowing to a point at 700. The space
    // inside 60 stays free for whatever stands there, and long rays simply run off the picture.
    c.Polygon({p + d * 60.0f + vec2(-d.y, d.x) * 10.0f, p + d * 700.0f, p + d * 60.0f - vec2(-d.y, d.x) * 10.0f}, col);
  }
}

// ---------------------------------------------------------------- panels

PixelCanvas Draw(Panel panel, Monster m) {
  // Paints one panel from the back forward. `m` matters just to the panels that star a single
  // monster; the others ignore it.
  PixelCanvas c(kW, kH);
  switch (panel) {
    case Panel::PresidentSpeech: {
      c.Clear(Hex(0x8e1b2c));
      for (int i = 0; i < 16; ++i)  // curtain folds
        c.Rect(static_cast<float>(i) * 64 + 40, 0, static_cast<float>(i) * 64 + 52, kH, Hex(0x6d1322));
      for (float x : {250.0f, 774.0f}) {  // flags
        c.Line({x, 40}, {x, 380}, 8, kInk);
        c.Rect(x + 4, 50, x + 140 * (x < 500 ? -1.0f : 1.0f) + 4, 140, kInk);
        const float d = x < 500 ? -1.0f : 1.0f;
        for (int s = 0; s < 3; ++s)
          c.Rect(std::min(x + 8, x + 136 * d), 54 + static_cast<float>(s) * 28, std::max(x + 8, x + 136 * d),
                 80 + static_cast<float>(s) * 28, s == 1 ? kWhite : Hex(0x2a9d8f));
      }
      c.Rect(0, 420, kW, kH, Hex(0x5c4033));
      // The feet are at y = 420 while the podium's top reaches 512 - 190 = 322, so the podium,
      // painted next, hides the legs.
      Figure(c, {512, 420}, 1.3f, {260, 300}, [](const Pen& p) { DrawPerson(p, kLooks[0], 2); });
      Figure(c, {512, 512}, 1, {300, 200}, [](const Pen& p) {  // the podium
        p.Poly({{-140, -190}, {140, -190}, {110, 0}, {-110, 0}}, Hex(0x8d6e63));
        p.Disc({0, -110}, 40, Hex(0xffd166));
        Pen q = p;
        (void)q;
      });
      Star(c, {512, 402}, 26, Hex(0xe63946));
      c.Line({560, 300}, {540, 250}, 6, kInk);  // the microphone
      c.Disc({538, 244}, 12, Hex(0x495057));
      break;
    }
    case Panel::MonstersAttack: {
      Sky(c, Hex(0xff9f68), Hex(0xffd6a5), 300);
      Cloud(c, {160, 70}, 1);
      Houses(c, 300);
      Lawn(c, 300, false);
      const Monster ms[] = {Monster::Green, Monster::Fast, Monster::Jumper, Monster::Spitter};
      // The odd ones stand 60 higher, slightly larger and mirrored, which breaks up the row.
      for (int i = 0; i < 4; ++i) {
        const Monster k = ms[i];
        Figure(c, {140 + static_cast<float>(i) * 250, 470 - static_cast<float>(i % 2) * 60}, 0.8f + 0.1f * static_cast<float>(i % 2),
               {220, 260}, [k](const Pen& p) { DrawMonster(p, k); }, i % 2 == 1);
      }
      break;
    }
    case Panel::LabXtract: {
      LabRoom(c);
      Figure(c, {270, 470}, 1, {340, 260}, [](const Pen& p) {  // the leaking barrel
        p.Round({-90, -230}, {90, 0}, 20, Hex(0xffd166));
        for (float y : {-180.0f, -60.0f}) p.Rect({-90, y}, {90, y + 16}, Hex(0xe0a800));
        p.Disc({0, -120}, 38, kInk);
        p.Disc({0, -120}, 30, Hex(0xffd166));
        for (int i = 0; i < 3; ++i) {
          // Three wedges 120 degrees apart, the first pointing up because y grows downwards. Each
          // spreads half a radian to either side of its own direction.
          const float a = static_cast<float>(i) * 2 * kPi / 3 - kPi / 2;
          p.Poly({{0, -120}, {std::cos(a - 0.5f) * 28, -120 + std::sin(a - 0.5f) * 28},
                  {std::cos(a + 0.5f) * 28, -120 + std::sin(a + 0.5f) * 28}},
                 kInk);
        }
        p.Oval({70, -8}, {70, 14}, Hex(0x7cfc00));  // the spill
      });
      c.Disc({330, 440}, 10, Hex(0x7cfc00));
      c.Disc({360, 420}, 7, Hex(0x7cfc00));
      // Looks 1 to 3 from left to right. They are flipped towards the barrel on the left, and the
      // flip also turns the first one's pointing arm that way.
      for (int i = 0; i < 3; ++i)
        Figure(c, {470 + static_cast<float>(i) * 150, 480}, 0.95f, {260, 300},
               [i](const Pen& p) { DrawPerson(p, kLooks[1 + i], i == 0 ? 2 : 0); }, true);
      break;
    }
    case Panel::HeroMower: {
      c.Clear(Hex(0x14213d));
      c.Polygon({{420, 0}, {604, 0}, {900, kH}, {124, kH}}, Hex(0x3d5a80));
      c.Polygon({{460, 0}, {564, 0}, {760, kH}, {264, kH}}, Hex(0x577590));
      // Multiplying and taking the remainder scatters the stars without a random source, so the
      // picture comes out the same each time: i = 8 lands on (1096 % 1000 + 12, 568 % 200 + 20) =
      // (108, 188).
      for (int i = 0; i < 24; ++i)
        Star(c, {static_cast<float>((i * 137) % 1000 + 12), static_cast<float>((i * 71) % 200 + 20)}, 8, Hex(0xffe066));
      c.Polygon(Pen::Ellipse({512, 470}, {340, 40}), Hex(0x2d6a4f));
      Figure(c, {512, 470}, 1.45f, {460, 210}, [](const Pen& p) { DrawMower(p); });
      break;
    }
    case Panel::CheeringCrowd: {
      Sky(c, Hex(0x4cc9f0), Hex(0xbde0fe), 320);
      Sun(c, {880, 90}, 44);
      Bunting(c, 40);
      Houses(c, 320);
      Lawn(c, 320, false);
      for (int i = 0; i < 9; ++i) {
        // Cycles through looks 4 to 7, the crowd's part of the table.
        const int look = 4 + i % 4;
        Figure(c, {60 + static_cast<float>(i) * 112, 520 - static_cast<float>(i % 2) * 30}, 0.75f, {200, 300},
               [look](const Pen& p) { DrawPerson(p, kLooks[look], 1); }, i % 2 == 0);
      }
      Figure(c, {512, 400}, 0.9f, {460, 210}, [](const Pen& p) { DrawMower(p); });
      break;
    }
    case Panel::MonsterNews: {
      LabRoom(c);
      Figure(c, {440, 330}, 1, {620, 320}, [](const Pen& p) {  // the big screen
        p.Round({-300, -310}, {300, -20}, 18, Hex(0x343a40));
        p.Rect({-30, -20}, {30, 0}, Hex(0x343a40));
      });
      // The frame spans 140 to 740 by 20 to 310, so this glass leaves a rim of 20 all round. The
      // scan lines go over the glass but under the monster, which stays clear of them.
      c.Rect(160, 40, 720, 290, Hex(0x0b3d2e));
      for (int y = 44; y < 290; y += 8) c.Rect(160, static_cast<float>(y), 720, static_cast<float>(y) + 2, Hex(0x0f5132));
      Figure(c, {440, 282}, 0.95f, {220, 260}, [m](const Pen& p) { DrawMonster(p, m); });
      c.Disc({200, 70}, 10, Hex(0xff4d4d));  // the recording light
      Figure(c, {860, 500}, 0.95f, {260, 300}, [](const Pen& p) { DrawPerson(p, kLooks[2], 2); }, true);
      break;
    }
    case Panel::MonsterOnLawn: {
      Sky(c, Hex(0x74c0fc), Hex(0xd0ebff), 230);
      Cloud(c, {220, 80}, 0.9f);
      Cloud(c, {760, 60}, 0.7f);
      Lawn(c, 230);
      // Painted before the mower, so the lines come out from behind it.
      Speed(c, {420, 360}, 120, 4);
      Figure(c, {590, 470}, 1.05f, {460, 210}, [](const Pen& p) { DrawMower(p); });
      Figure(c, {200, 490}, 1.0f, {220, 260}, [m](const Pen& p) { DrawMonster(p, m); }, false);
      // Three drops fly from beside the monster's mouth towards the mower, for the one kind that
      // spits.
      if (m == Monster::Spitter)
        for (int i = 0; i < 3; ++i) c.Disc({300 + static_cast<float>(i) * 34, 380 - static_cast<float>(i) * 6}, 10, Hex(0x9ef01a));
      break;
    }
    case Panel::DogAlert: {
      Sky(c, Hex(0xffe5a8), Hex(0xfff8e1), 260);
      Lawn(c, 260);
      // Thinned to an alpha of 0.7 to soften the rays against the lawn behind them.
      Burst(c, {760, 360}, Hex(0xfff3b0) * vec4(1, 1, 1, 0.7f));
      Figure(c, {300, 480}, 1.25f, {260, 260}, [](const Pen& p) { DrawDog(p, DogMood::Woof); });
      for (int i = 0; i < 3; ++i) c.Arc({420, 300}, 30 + static_cast<float>(i) * 22, 7, -50, 50, kInk);
      Figure(c, {780, 470}, 1.05f, {220, 260}, [m](const Pen& p) { DrawMonster(p, m, true); }, true);
      break;
    }
    case Panel::BombDrop: {
      Sky(c, Hex(0x3a0ca3), Hex(0xf72585), 300);
      Lawn(c, 300);
      // Goes through the enum values 0 to 4, so reordering Monster changes who stands here and
      // where.
      for (int i = 0; i < 5; ++i) {
        const Monster k = static_cast<Monster>(i);
        Figure(c, {120 + static_cast<float>(i) * 200, 500}, 0.6f, {220, 260}, [k](const Pen& p) { DrawMonster(p, k, true); });
      }
      // The bomb itself falls over this picture (BombProp).
      break;
    }
    case Panel::BombBoom: {
      c.Clear(Hex(0xffbe0b));
      Burst(c, {512, 300}, Hex(0xfb5607));
      // From large to small (220, 160, 100), since each disc must leave a ring of the one before
      // it.
      for (int i = 0; i < 3; ++i) c.Disc({512, 300}, 220 - static_cast<float>(i) * 60, i % 2 ? Hex(0xffbe0b) : Hex(0xfff3b0));
      Figure(c, {512, 500}, 0.95f, {640, 520}, [](const Pen& p) {  // the mushroom
        p.Poly({{-50, 0}, {50, 0}, {36, -300}, {-36, -300}}, Hex(0xff7b00));
        p.Poly({{-18, 0}, {8, 0}, {4, -300}, {-10, -300}}, Hex(0xffb347));
        for (int i = 0; i < 7; ++i) {
          // Seven puffs from pi to 2 pi, 30 degrees apart, round off the top of the cap. The
          // highest reaches -330 - 70 - 86 = -486, inside the box's 520.
          const float a = static_cast<float>(i) * kPi / 6 + kPi;
          p.Disc({std::cos(a) * 150, -330 + std::sin(a) * 70}, 86, Hex(0xfb5607));
        }
        p.Oval({0, -320}, {200, 70}, Hex(0xfb5607));
        for (int i = 0; i < 4; ++i)
          p.Disc({-110 + static_cast<float>(i) * 70, -380 - static_cast<float>(i % 2) * 20}, 26, Hex(0xffd166));
        p.Oval({0, -20}, {250, 36}, Hex(0xfb5607));
      });
      for (int i = 0; i < 7; ++i) {  // bits of grass flying
        const float a = static_cast<float>(i) * 0.9f;
        c.Polygon({{140 + static_cast<float>(i) * 120, 80 + 30 * std::sin(a)},
                   {170 + static_cast<float>(i) * 120, 70 + 30 * std::sin(a)},
                   {150 + static_cast<float>(i) * 120, 120 + 30 * std::sin(a)}},
                  Hex(0x3fbf3f));
      }
      break;
    }
    case Panel::SafeLawns: {
      Sky(c, Hex(0x48cae4), Hex(0xcaf0f8), 280);
      const unsigned bow[] = {0xe63946, 0xf77f00, 0xfcbf49, 0x80ed99, 0x4895ef, 0x9d4edd};
      // Each radius is 22 smaller and each band 22 wide, so the six colours touch without gaps.
      // The arcs run on down to y = 420; the lawn, painted afterwards from 280, hides their feet.
      for (int i = 0; i < 6; ++i) c.Arc({512, 420}, 360 - static_cast<float>(i) * 22, 22, 180, 360, Hex(bow[i]));
      Sun(c, {120, 90}, 46);
      Lawn(c, 280);
      Figure(c, {380, 480}, 1, {460, 210}, [](const Pen& p) { DrawMower(p); });
      Figure(c, {640, 484}, 0.85f, {260, 260}, [](const Pen& p) { DrawDog(p, DogMood::Happy); }, true);
      Heart(c, {700, 300}, 22);
      Heart(c, {750, 260}, 16);
      break;
    }
    case Panel::Celebration: {
      Sky(c, Hex(0x4cc9f0), Hex(0xe0fbfc), 330);
      Bunting(c, 30);
      Bunting(c, 110);
      Houses(c, 330);
      Lawn(c, 330, false);
      // Just the empty stage: nobody is painted on it here.
      Figure(c, {512, 400}, 1, {700, 120}, [](const Pen& p) {  // the stage
        p.Rect({-340, -90}, {340, 0}, Hex(0xb5651d));
        p.Rect({-340, -110}, {340, -86}, Hex(0xe63946));
      });
      break;
    }
  }
  // The panel's frame.
  for (int i = 0; i < 8; ++i) {
    const float f = static_cast<float>(i);
    c.Rect(f, f, kW - f, f + 1, kInk);
    c.Rect(f, kH - f - 1, kW - f, kH - f, kInk);
    c.Rect(f, f, f + 1, kH - f, kInk);
    c.Rect(kW - f - 1, f, kW - f, kH - f, kInk);
  }
  return c;
}

// `make` runs just when the key is new, so the painting is paid for once. Entries are not removed,
// and callers share the sprite that the cache holds.
template <class Key, class Make>
std::shared_ptr<const engine::Sprite> Cached(std::map<Key, std::shared_ptr<const engine::Sprite>>& cache, Key key,
                                             Make make) {
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  auto sprite = make();
  cache.emplace(key, sprite);
  return sprite;
}

}  // namespace

// The monster is part of the key for every panel. That keeps the variants of a panel apart, and it
// also means that a panel which ignores the monster is painted once for each monster asked for.
// The sprite's name carries the panel's number alone.
std::shared_ptr<const engine::Sprite> Get(Panel panel, Monster monster) {
  static std::map<std::pair<int, int>, std::shared_ptr<const engine::Sprite>> cache;
  return Cached(cache, std::make_pair(static_cast<int>(panel), static_cast<int>(monster)),
                [&] { return Draw(panel, monster).ToSprite("Comic/" + std::to_string(static_cast<int>(panel))); });
}

std::shared_ptr<const engine::Sprite> Dog(DogMood mood) {
  static std::map<int, std::shared_ptr<const engine::Sprite>> cache;
  return Cached(cache, static_cast<int>(mood), [&] {
    PixelCanvas c(256, 256);
    Figure(c, {124, 246}, 1.0f, {244, 224}, [mood](const Pen& p) { DrawDog(p, mood); });
    // Hearts and bark lines go straight onto the canvas after the figure, so they get no ink ring.
    if (mood == DogMood::Happy) Heart(c, {210, 50}, 18);
    if (mood == DogMood::Woof)
      for (int i = 0; i < 3; ++i) c.Arc({196, 70}, 20 + static_cast<float>(i) * 16, 5, -60, 20, kInk);
    return c.ToSprite("Comic/Dog");
  });
}

std::shared_ptr<const engine::Sprite> MonsterProp(Monster m) {
  static std::map<int, std::shared_ptr<const engine::Sprite>> cache;
  return Cached(cache, static_cast<int>(m), [&] {
    PixelCanvas c(256, 256);
    // The box is 230 high because the jumper's hair reaches 227. With the margins the figure takes
    // 232 by 242 of the 256 square.
    Figure(c, {128, 246}, 1.0f, {220, 230}, [m](const Pen& p) { DrawMonster(p, m); });
    return c.ToSprite("Comic/Monster");
  });
}

std::shared_ptr<const engine::Sprite> Person(int look) {
  static std::map<int, std::shared_ptr<const engine::Sprite>> cache;
  // Wraps any number into the table's eight entries. The added 8 is for negatives, whose remainder
  // is negative in C++: -1 gives (-1 + 8) % 8 = 7, and 9 gives 1.
  look = ((look % 8) + 8) % 8;
  return Cached(cache, look, [&] {
    PixelCanvas c(128, 256);
    // The crowd's looks, 4 and up, cheer with raised arms; the others keep them down.
    Figure(c, {64, 250}, 0.45f, {240, 300}, [look](const Pen& p) { DrawPerson(p, kLooks[look], look >= 4 ? 1 : 0); });
    return c.ToSprite("Comic/Person");
  });
}

std::shared_ptr<const engine::Sprite> BubbleTail() {
  static std::shared_ptr<const engine::Sprite> made;
  if (made) return made;
  PixelCanvas c(48, 48);
  // Both triangles start at y = 0, so ink runs down the two sides but not across the top. The open
  // white end can then run into the bubble without a line between them.
  c.Polygon({{6, 0}, {42, 0}, {16, 44}}, kInk);
  c.Polygon({{12, 0}, {36, 0}, {18, 34}}, kWhite);
  made = c.ToSprite("Comic/BubbleTail");
  return made;
}

std::shared_ptr<const engine::Sprite> BombProp() {
  static std::shared_ptr<const engine::Sprite> made;
  if (made) return made;
  PixelCanvas c(256, 320);
  // Streaks of falling, drawn from y = 4 to 60; the fins start at 312 - 240 = 72, so a small gap
  // remains between them.
  for (int i = 0; i < 4; ++i) c.Line({86 + static_cast<float>(i) * 28, 4}, {86 + static_cast<float>(i) * 28, 60}, 6, kWhite);
  Figure(c, {128, 312}, 1, {200, 260}, [](const Pen& p) {
    p.Poly({{-40, -240}, {40, -240}, {20, -190}, {-20, -190}}, Hex(0x495057));
    p.Oval({0, -110}, {70, 100}, Hex(0x212529));
    p.Oval({-24, -150}, {14, 30}, Hex(0x6c757d));
    p.Rect({-70, -120}, {70, -100}, Hex(0xffd166));
  });
  made = c.ToSprite("Comic/Bomb");
  return made;
}

std::shared_ptr<const engine::Sprite> PhoneProp(int screen) {
  static std::map<int, std::shared_ptr<const engine::Sprite>> cache;
  // Keyed by the raw number: 0 is a dark screen, 1 is ringing, and any other value shows the call
  // in progress under its own cache entry.
  return Cached(cache, screen, [&] {
    PixelCanvas c(256, 448);
    c.RoundRect(8, 8, 248, 440, 40, kInk);
    c.RoundRect(16, 16, 240, 432, 34, Hex(0x343a40));
    const vec4 glass = screen == 0 ? Hex(0x1b1b1b) : screen == 1 ? Hex(0x2ec4b6) : Hex(0x3a86ff);
    c.RoundRect(30, 50, 226, 390, 14, glass);
    c.RoundRect(100, 28, 156, 36, 4, Hex(0x6c757d));
    c.Disc({128, 412}, 12, Hex(0x6c757d));
    if (screen != 0) {
      // The caller: the president's portrait.
      c.Disc({128, 160}, 62, kWhite);
      // Uses a pen directly and not Figure, so the portrait gets no ink ring. At 0.42 the head's
      // centre comes to 240 - 226 * 0.42, about 145, within the white disc.
      Pen p{c, 0.42f, vec2(128, 240)};
      DrawPerson(p, kLooks[0], 0);
      c.Rect(30, 240, 226, 390, glass);
      // Ringing draws three arcs of radius 74, 86 and 98 over the portrait's disc of 62. In a
      // call, five voice bars stand on y = 330 instead, with their tops at 300, 284, 268, 300 and
      // 284.
      if (screen == 1)
        for (int i = 0; i < 3; ++i) c.Arc({128, 160}, 74 + static_cast<float>(i) * 12, 4, 200, 340, kWhite);
      else
        for (int i = 0; i < 5; ++i) c.Rect(70 + static_cast<float>(i) * 26, 300 - static_cast<float>(i % 3) * 16, 84 + static_cast<float>(i) * 26, 330, kWhite);
    }
    return c.ToSprite("Comic/Phone");
  });
}

}  // namespace ComicArt
