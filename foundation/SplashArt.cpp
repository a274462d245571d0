/*
 * Paints the splash and the icon in software, back to front, so each later shape covers the
 * earlier ones. Sizes follow from the picture's own size, and the irregular grass and clippings
 * come from hashed indices instead of a random generator. The name takes its own path: Layout
 * turns glyph strokes into pixel segments, Field stores the distance to them on a coarse grid, and
 * DrawName colours each pixel by that distance. Both pictures share DrawMower, which works in its
 * own units above a ground point.
 */
#include "foundation/SplashArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Painter.h"

namespace {

using engine::Painter;
using glm::vec2;
using glm::vec4;

constexpr float kPi = 3.14159265f;

// Unpacks red, green and blue from the high byte down: 0xff9f22 gives 255, 159 and 34, so about
// 1.0, 0.62 and 0.13.
vec4 Rgb(int hex, float a = 1) {
  return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, a};
}

// Small, steady noise: the same picture every time.
float Hash(int a, int b) {
  // Unsigned arithmetic wraps on overflow, where signed would be undefined. The low 24 bits are
  // kept because a float holds them exactly; the result runs from 0 to 1, both included.
  uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777215.f;
}

// ---- the lettering: thick round strokes along centre lines, in letter units (height 1, y up) ----

struct Glyph {
  char letter;
  // Width of the centre lines alone; Layout adds the stroke thickness on both sides.
  float width;
  // Each inner list is one connected line; the pen lifts between lists.
  std::vector<std::vector<vec2>> strokes;
};

// Angles are in degrees, anticlockwise with y up, and both ends are included, so there are steps +
// 1 points. From 90 to -90 it runs down the right-hand side. Steps must be at least 1, as it is a
// divisor.
std::vector<vec2> Arc(vec2 c, vec2 r, float from, float to, int steps) {
  std::vector<vec2> out;
  for (int i = 0; i <= steps; ++i) {
    const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180.f;
    out.push_back(c + r * vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

std::vector<vec2> Join(std::vector<vec2> a, const std::vector<vec2>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Glyph>& Glyphs() {
  static const std::vector<Glyph> glyphs = [] {
    // The upper bowl shared by B and R. Its arc is centred at 0.755 with radius 0.245, so it runs
    // from 1 down to 0.51, where the lower bowl of B begins.
    const std::vector<vec2> topBowl = Join(Join({{0, 1}, {0.28f, 1}}, Arc({0.28f, 0.755f}, {0.25f, 0.245f}, 90, -90, 12)),
                                           {{0, 0.51f}});
    std::vector<Glyph> g;
    g.push_back({'B', 0.58f,
                 {{{0, 0}, {0, 1}},
                  topBowl,
                  Join(Join({{0, 0.51f}, {0.31f, 0.51f}}, Arc({0.31f, 0.255f}, {0.27f, 0.255f}, 90, -90, 12)),
                       {{0, 0}})}});
    g.push_back({'R', 0.58f, {{{0, 0}, {0, 1}}, topBowl, {{0.26f, 0.51f}, {0.58f, 0}}}});
    g.push_back({'A', 0.70f, {{{0, 0}, {0.35f, 1}, {0.70f, 0}}, {{0.14f, 0.34f}, {0.56f, 0.34f}}}});
    // Stopping at 52 and 308 degrees leaves a 104 degree opening on the right.
    g.push_back({'C', 0.60f, {Arc({0.36f, 0.5f}, {0.36f, 0.5f}, 52, 308, 24)}});
    g.push_back({'K', 0.58f, {{{0, 0}, {0, 1}}, {{0.58f, 1}, {0.04f, 0.40f}}, {{0.22f, 0.60f}, {0.60f, 0}}}});
    g.push_back({'E', 0.48f, {{{0.48f, 1}, {0, 1}, {0, 0}, {0.48f, 0}}, {{0, 0.51f}, {0.40f, 0.51f}}}});
    g.push_back({'N', 0.62f, {{{0, 0}, {0, 1}, {0.62f, 0}, {0.62f, 1}}}});
    g.push_back({'M', 0.80f, {{{0, 0}, {0, 1}, {0.40f, 0.34f}, {0.80f, 1}, {0.80f, 0}}}});
    g.push_back({'O', 0.70f, {Arc({0.35f, 0.5f}, {0.35f, 0.5f}, 0, 360, 32)}});
    return g;
  }();
  return glyphs;
}

// Null for a character with no glyph; both loops in Layout skip it, so the measured width and the
// placed letters agree.
const Glyph* Find(char c) {
  for (const Glyph& g : Glyphs())
    if (g.letter == c) return &g;
  return nullptr;
}

struct Segment {
  vec2 a, b;
};

// The name, letter by letter, along a gentle arch: the segments in pixels and their box.
struct Lettering {
  std::vector<Segment> segments;
  // Left, top, right and bottom of the centre lines, without the stroke thickness; readers add
  // their own margin.
  std::vector<vec4> letterBoxes;
  // First and one-past-last index into segments, in the same order as letterBoxes.
  std::vector<std::pair<size_t, size_t>> letterSegments;
  // Starts inside out, so the first letter's box replaces it whole.
  vec4 box{1e30f, 1e30f, -1e30f, -1e30f};
};

constexpr const char* kName = "BRACKENMOOR";
constexpr float kStroke = 0.115f;  // half width of a stroke, in letter heights
constexpr float kGap = 0.13f;      // between letters, besides their strokes

// Measures the name first so that it can be centred, then places the letters. The eleven letters
// come to 10.75 heights, so at a height of 93.6 pixels the name is about 1006 pixels wide.
Lettering Layout(vec2 centre, float height, float arch) {
  float total = 0;
  for (const char* c = kName; *c; ++c)
    if (const Glyph* g = Find(*c)) total += g->width + 2 * kStroke + kGap;
  // The last letter has no gap after it; leaving it in would push the name left of centre.
  total -= kGap;
  Lettering out;
  float x = -total / 2;
  for (const char* c = kName; *c; ++c) {
    const Glyph* g = Find(*c);
    if (!g) continue;
    // The lift is a parabola, full in the middle and near zero at the ends. The first B has its
    // middle at -0.92, so an arch of 0.2 raises it by only 0.03 heights. Letters shift whole and
    // stay upright.
    const float mid = (x + kStroke + g->width / 2) / (total / 2);  // -1 .. 1 along the name
    const float lift = arch * (1 - mid * mid);
    // The letter's lower left corner. Glyphs have y up and pictures y down, so the baseline lies
    // half a height below the centre, the lift is subtracted, and the lambda below negates y.
    const vec2 origin(centre.x + (x + kStroke) * height, centre.y + height / 2 - lift * height);
    const size_t first = out.segments.size();
    vec4 lb{1e30f, 1e30f, -1e30f, -1e30f};
    for (const auto& stroke : g->strokes) {
      auto at = [&](vec2 p) { return origin + vec2(p.x, -p.y) * height; };
      for (size_t i = 0; i + 1 < stroke.size(); ++i) {
        const Segment s{at(stroke[i]), at(stroke[i + 1])};
        out.segments.push_back(s);
        lb = {std::min({lb.x, s.a.x, s.b.x}), std::min({lb.y, s.a.y, s.b.y}), std::max({lb.z, s.a.x, s.b.x}),
              std::max({lb.w, s.a.y, s.b.y})};
      }
    }
    out.letterSegments.push_back({first, out.segments.size()});
    out.letterBoxes.push_back(lb);
    out.box = {std::min(out.box.x, lb.x), std::min(out.box.y, lb.y), std::max(out.box.z, lb.z),
               std::max(out.box.w, lb.w)};
    // Must match the advance summed above, or the name is no longer centred.
    x += g->width + 2 * kStroke + kGap;
  }
  return out;
}

// Distance to the nearest centre line, over a grid around the name two pixels a cell, read
// back smoothly between cells.
struct DistanceField {
  float x0 = 0, y0 = 0;
  int w = 0, h = 0;
  static constexpr float kCell = 2;
  std::vector<float> d;
  float Cell(int x, int y) const {
    x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
    return d[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  }
  float At(vec2 p) const {
    // Samples sit at cell centres, hence the half: the point x0 + 1 is the middle of cell 0 and
    // gives exactly 0. Field places its samples by the same rule.
    const vec2 g = (p - vec2(x0, y0)) / kCell - 0.5f;
    // Far outside the grid the answer is a huge distance, which no colour band accepts.
    if (g.x < -1 || g.y < -1 || g.x > static_cast<float>(w) || g.y > static_cast<float>(h)) return 1e9f;
    // Floor, not a plain cast: -0.5 must give cell -1 with fraction 0.5, where a cast would give
    // cell 0 and a negative fraction.
    const int ix = static_cast<int>(std::floor(g.x)), iy = static_cast<int>(std::floor(g.y));
    const float fx = g.x - static_cast<float>(ix), fy = g.y - static_cast<float>(iy);
    const float top = glm::mix(Cell(ix, iy), Cell(ix + 1, iy), fx);
    const float bottom = glm::mix(Cell(ix, iy + 1), Cell(ix + 1, iy + 1), fx);
    return glm::mix(top, bottom, fy);
  }
};

// Measures just the cells within reach of each letter's box, against that letter's own segments.
// Where boxes overlap, the smaller distance wins. Values are dependable up to `reach`; beyond it a
// cell may still hold the starting 1e9.
DistanceField Field(const Lettering& l, float reach) {
  DistanceField f;
  f.x0 = std::floor(l.box.x - reach), f.y0 = std::floor(l.box.y - reach);
  f.w = static_cast<int>(std::ceil((l.box.z + reach - f.x0) / DistanceField::kCell)) + 1;
  f.h = static_cast<int>(std::ceil((l.box.w + reach - f.y0) / DistanceField::kCell)) + 1;
  f.d.assign(static_cast<size_t>(f.w) * static_cast<size_t>(f.h), 1e9f);
  for (size_t k = 0; k < l.letterBoxes.size(); ++k) {
    const vec4 b = l.letterBoxes[k];
    const int cx0 = std::max(0, static_cast<int>((b.x - reach - f.x0) / DistanceField::kCell));
    const int cy0 = std::max(0, static_cast<int>((b.y - reach - f.y0) / DistanceField::kCell));
    // The end is exclusive and the cast rounds down, so the 2 takes in the last touched cell and
    // one more for At to blend with.
    const int cx1 = std::min(f.w, static_cast<int>((b.z + reach - f.x0) / DistanceField::kCell) + 2);
    const int cy1 = std::min(f.h, static_cast<int>((b.w + reach - f.y0) / DistanceField::kCell) + 2);
    for (int y = cy0; y < cy1; ++y)
      for (int x = cx0; x < cx1; ++x) {
        const vec2 p = vec2(f.x0, f.y0) + (vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) * DistanceField::kCell;
        float& best = f.d[static_cast<size_t>(y) * static_cast<size_t>(f.w) + static_cast<size_t>(x)];
        for (size_t s = l.letterSegments[k].first; s < l.letterSegments[k].second; ++s)
          best = std::min(best, Painter::SegmentDistance(p, l.segments[s].a, l.segments[s].b));
      }
  }
  return f;
}

// Paints shadow, outline, fill and gloss in one pass over the pixels. The bands share one
// centre-line distance: fill up to `stroke`, outline up to `stroke + outline`, and the shadow is
// the outlined shape read at an offset.
void DrawName(Painter& paint, vec2 centre, float height, float arch) {
  const Lettering l = Layout(centre, height, arch);
  const float stroke = kStroke * height, outline = 0.055f * height;
  const vec2 shadow(0.03f * height, 0.055f * height);
  // The farthest painted pixel is a shadow edge: at a height of 93.6 that is 10.8 + 5.1 + 5.1,
  // plus 2 pixels to spare, about 23.
  const float reach = stroke + outline + std::max(shadow.x, shadow.y) + 2;
  const DistanceField f = Field(l, reach);
  const vec4 shadowColour = Rgb(0x1d3a12, 0.4f), outlineColour = Rgb(0x2b3f12);
  const vec4 top = Rgb(0xfff3a6), bottom = Rgb(0xff9f22), shine = Rgb(0xffffff, 0.5f);
  const float top0 = l.box.y - stroke, span = l.box.w - l.box.y + 2 * stroke;
  // Takes the distance past an edge in pixels and gives a one-pixel soft border: 1 at half a pixel
  // inside, 0.5 on the edge, 0 at half a pixel outside.
  auto coverage = [](float d) { return std::clamp(0.5f - d, 0.f, 1.f); };
  // Clipped to the picture, so a name too large for it is cropped.
  const int x0 = std::max(0, static_cast<int>(l.box.x - reach)), x1 = std::min(paint.width(), static_cast<int>(l.box.z + reach) + 1);
  const int y0 = std::max(0, static_cast<int>(l.box.y - reach)), y1 = std::min(paint.height(), static_cast<int>(l.box.w + reach) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // Reading up and to the left moves the shadow down and to the right. It comes before the
      // early exits below, because a shadow pixel may lie outside the letter.
      const float ds = f.At(p - shadow);
      if (ds < stroke + outline + 0.5f) paint.Blend(x, y, shadowColour, coverage(ds - stroke - outline));
      const float d = f.At(p);
      if (d >= stroke + outline + 0.5f) continue;
      paint.Blend(x, y, outlineColour, coverage(d - stroke - outline));
      if (d >= stroke + 0.5f) continue;
      // Warm gradient down the whole name; a soft gloss along the upper edge of every stroke.
      const float t = std::clamp((p.y - top0) / span, 0.f, 1.f);
      paint.Blend(x, y, glm::mix(top, bottom, t), coverage(d - stroke));
      // If a point slightly lower is nearer the centre line, this pixel is on the upper side of
      // the stroke. The gloss fades in from 0.35 to 0.65 of the stroke and reaches zero at its
      // edge, so it does not spill onto the outline.
      const float below = f.At(p + vec2(0, 0.45f * stroke));
      if (below < d && d > 0.35f * stroke) paint.Blend(x, y, shine, coverage(d - stroke + 0.5f) * std::clamp((d - 0.35f * stroke) / (0.3f * stroke), 0.f, 1.f));
    }
}

// ---- the lawn and the mower ----

// Blades leaning a little, darker at the root; stubble where the grass is cut.
void DrawGrass(Painter& paint, vec4 area, float scale, const std::function<bool(vec2)>& cut) {
  // Rows go from far to near, so nearer blades overlap farther ones. The scale must be above zero,
  // or neither loop advances. Rows continue past the bottom because blades rooted below it still
  // reach up into view.
  const float top = area.y, bottom = area.w;
  int row = 0;
  for (float y = top + 2 * scale; y < bottom + 12 * scale; ++row) {
    const float depth = (y - top) / std::max(bottom - top, 1.f);  // 0 far, 1 near
    // Blades grow from 0.55 of the scale at the top to 1.45 at the bottom; column and row spacing
    // follow the same size, which gives the perspective.
    const float size = scale * (0.55f + 0.9f * depth);
    const float step = 5.5f * size;
    // Each row starts up to one step left of the area, by its own amount, so that columns do not
    // line up.
    for (float x = area.x - step * Hash(row, 7); x < area.z + step; x += step) {
      const int col = static_cast<int>(x / step);
      const vec2 root(x + step * 0.8f * (Hash(row, col) - 0.5f), y);
      // Decided at the root, so a tall blade rooted in front of the stripe can still lean over it.
      const bool isCut = cut(root);
      const float len = (isCut ? 2.2f : 11.f + 7.f * Hash(col, row)) * size;
      const float lean = (Hash(col * 3, row) - 0.5f) * 6.f * size;
      const float shade = Hash(row * 5, col);
      const vec4 colour = isCut ? glm::mix(Rgb(0x7fc24a), Rgb(0x9ad75a), shade)
                                : glm::mix(Rgb(0x2f7d25), Rgb(0x55a83a), shade * (0.4f + 0.6f * depth));
      paint.Blade(root, root + vec2(lean, -len), (isCut ? 2.4f : 3.2f) * size, colour);
    }
    // The step depends on this row's size, so it cannot move into the loop header.
    y += 4.2f * size;
  }
}

// The mower, facing right, standing on `ground` (its wheels' lowest point), `s` pixels a unit.
void DrawMower(Painter& paint, vec2 ground, float s) {
  // Converts mower units, with y up from the ground point, to picture pixels. Rectangles are given
  // as left, top, right, bottom, so their first corner has the larger y.
  auto P = [&](float x, float y) { return ground + vec2(x, -y) * s; };
  const vec4 red = Rgb(0xe23b2e), redDark = Rgb(0xa82219), redLight = Rgb(0xff7a5c);
  // Shadow on the grass.
  paint.Ellipse(P(0.1f, 0.02f), vec2(1.35f, 0.16f) * s, Rgb(0x143d10, 0.35f));
  // Handle: two bars back and up to the grip.
  paint.Line(P(-0.55f, 0.75f), P(-1.45f, 2.05f), 0.13f * s, Rgb(0x3a3a44));
  paint.Line(P(-1.45f, 2.05f), P(-1.75f, 2.12f), 0.22f * s, Rgb(0x1c1c22));
  paint.Line(P(-1.0f, 1.4f), P(-0.35f, 1.05f), 0.09f * s, Rgb(0x3a3a44));
  // Deck and hood.
  paint.RoundedRect({P(-1.05f, 0.95f).x, P(-1.05f, 0.95f).y, P(1.15f, 0.25f).x, P(1.15f, 0.25f).y}, 0.22f * s,
                    redDark);
  // Laid slightly higher and narrower than the dark deck, leaving a dark rim of 0.11 units below
  // and 0.05 at the sides.
  paint.RoundedRect({P(-1.0f, 1.0f).x, P(-1.0f, 1.0f).y, P(1.1f, 0.36f).x, P(1.1f, 0.36f).y}, 0.22f * s, red);
  paint.RoundedRect({P(-0.85f, 0.93f).x, P(-0.85f, 0.93f).y, P(0.95f, 0.78f).x, P(0.95f, 0.78f).y}, 0.07f * s,
                    redLight);
  // Engine on top, with its cap and a bright fuel cap.
  paint.RoundedRect({P(-0.45f, 1.45f).x, P(-0.45f, 1.45f).y, P(0.55f, 0.95f).x, P(0.55f, 0.95f).y}, 0.16f * s,
                    Rgb(0x30323a));
  paint.RoundedRect({P(-0.35f, 1.4f).x, P(-0.35f, 1.4f).y, P(0.45f, 1.28f).x, P(0.45f, 1.28f).y}, 0.05f * s,
                    Rgb(0x5b5e6b));
  paint.Circle(P(0.3f, 1.52f), 0.1f * s, Rgb(0xffd23c));
  // A grille on the front, and a stripe on the side.
  for (int i = 0; i < 3; ++i) paint.Line(P(0.75f, 0.5f + 0.12f * i), P(0.98f, 0.5f + 0.12f * i), 0.05f * s, redDark);
  paint.Line(P(-0.8f, 0.55f), P(0.5f, 0.55f), 0.08f * s, Rgb(0xffffff, 0.85f));
  // Wheels: a big one behind, a small one in front.
  auto wheel = [&](vec2 c, float r) {
    paint.Circle(c, r, Rgb(0x1b1b1f));
    paint.Circle(c, r * 0.55f, Rgb(0x9aa0ad));
    paint.Circle(c, r * 0.22f, Rgb(0x4c505b));
    paint.Circle(c + vec2(-0.25f, -0.25f) * r, r * 0.18f, Rgb(0xffffff, 0.35f));
  };
  // Each centre is as high as its radius, so both wheels touch the ground; a new radius needs the
  // same height.
  wheel(P(-0.7f, 0.42f), 0.42f * s);
  wheel(P(0.78f, 0.3f), 0.3f * s);
}

// Clippings flung out behind the mower.
void DrawClippings(Painter& paint, vec2 from, float s) {
  for (int i = 0; i < 26; ++i) {
    // Up and back, away from the way it drives.
    const float a = (100.f + 65.f * Hash(i, 1)) * kPi / 180.f, r = (0.3f + 1.4f * Hash(i, 2)) * s;
    // The sine is negated because picture y grows downward. Angles of 100 to 165 degrees then
    // throw the clippings up and to the left.
    const vec2 p = from + vec2(std::cos(a), -std::sin(a)) * r;
    const vec2 d = vec2(std::cos(a * 3.f), std::sin(a * 3.f)) * (0.07f * s);
    paint.Line(p - d, p + d, 0.055f * s, glm::mix(Rgb(0x8fd24e), Rgb(0xc6ef7a), Hash(i, 3)));
  }
}

void DrawSky(Painter& paint, vec4 area, float scale) {
  paint.VerticalGradient(area, Rgb(0x5fb4ee), Rgb(0xcdeefa));
  const vec2 sun(area.z - 0.16f * (area.z - area.x), area.y + 0.2f * (area.w - area.y));
  // Largest first: radii 136, 114, 92 and 70 at scale 1. The faint discs overlap, so the glow
  // builds up toward the sun.
  for (int i = 4; i >= 1; --i) paint.Circle(sun, scale * (48.f + 22.f * static_cast<float>(i)), Rgb(0xfff3b0, 0.12f));
  paint.Circle(sun, 48.f * scale, Rgb(0xfff6c8));
  auto cloud = [&](vec2 c, float k) {
    const float r = 26.f * scale * k;
    for (const vec2 o : {vec2(-1.4f, 0.3f), vec2(-0.5f, -0.35f), vec2(0.5f, -0.2f), vec2(1.3f, 0.3f), vec2(0, 0.35f)})
      paint.Ellipse(c + o * r, vec2(1.05f, 0.8f) * r, Rgb(0xffffff, 0.92f));
  };
  const float w = area.z - area.x, h = area.w - area.y;
  cloud({area.x + 0.14f * w, area.y + 0.16f * h}, 1.0f);
  cloud({area.x + 0.42f * w, area.y + 0.07f * h}, 0.7f);
  cloud({area.x + 0.64f * w, area.y + 0.58f * h}, 0.8f);
}

}  // namespace

// Heights and sizes scale from a 720-pixel picture, while horizontal places are fractions of the
// width. The name's width follows the height, so a picture narrower than about 1.41 times its
// height cuts off its ends.
void SplashArt::PaintSplash(engine::Image& out, int width, int height) {
  Painter paint(out, width, height, Rgb(0x5fb4ee));
  const float W = static_cast<float>(width), H = static_cast<float>(height), s = H / 720.f;
  const float horizon = 0.6f * H;
  // Runs a little below the lawn's upper edge so no gap shows: at height 720 the sky ends at 472
  // and the lawn starts at 468.
  DrawSky(paint, {0, 0, W, horizon + 40 * s}, s);
  // Hills behind the lawn.
  paint.Ellipse({0.18f * W, horizon + 0.06f * H}, {0.42f * W, 0.12f * H}, Rgb(0x7cc25a));
  paint.Ellipse({0.8f * W, horizon + 0.07f * H}, {0.5f * W, 0.14f * H}, Rgb(0x68b04a));
  paint.VerticalGradient({0, horizon + 0.05f * H, W, H}, Rgb(0x3f9a2e), Rgb(0x2f7f22));
  // The stripe of cut grass runs from the left edge to the mower, in two tones like mown lines.
  const float unit = 60.f * s;
  const float bandTop = 0.75f * H, bandBottom = 0.89f * H, mowerX = 0.62f * W;
  // Ends beneath the mower's deck, which reaches 1.15 units forward, so the mower hides the edge
  // of the stripe.
  const float stripeEnd = mowerX + 0.75f * unit;
  // The largest of the edge distances is negative just where a point is inside them all. The left
  // edge needs no term because the box already starts there.
  paint.Fill({0, bandTop, stripeEnd, bandBottom},
             [&](vec2 p) { return std::max({bandTop - p.y, p.y - bandBottom, p.x - stripeEnd}); },
             [&](vec2 p) {
               const bool light = static_cast<int>(std::floor(p.x / (52.f * s))) % 2 == 0;
               return light ? Rgb(0x9bd65e) : Rgb(0x88c852);
             });
  // Grass goes over the stripe, so roots inside it must be short. The cut area extends 10 units
  // below the band, since tall blades rooted there would stand up across it.
  DrawGrass(paint, {0, horizon + 0.05f * H, W, H}, s,
            [&](vec2 p) { return p.y > bandTop + 4 * s && p.y < bandBottom + 10 * s && p.x < stripeEnd - 6 * s; });
  const vec2 ground(mowerX, bandBottom - 0.035f * H);
  // Starts at the rear of the deck and comes before the mower, which then covers any clippings
  // that overlap it.
  DrawClippings(paint, ground + vec2(-1.05f * unit, -0.45f * unit), unit);
  DrawMower(paint, ground, unit);
  DrawName(paint, {0.5f * W, 0.29f * H}, 0.13f * H, 0.2f);
}

// Laid out on a 256-pixel square and scaled from there.
void SplashArt::PaintIcon(engine::Image& out, int size) {
  const float S = static_cast<float>(size), s = S / 256.f;
  Painter paint(out, size, size);
  const vec4 box{4 * s, 4 * s, S - 4 * s, S - 4 * s};
  const float corner = 46 * s;
  // Sky over a lawn, inside a rounded square.
  paint.Fill(box, [&](vec2 p) { return Painter::RoundedRectDistance(p, box, corner); },
             [&](vec2 p) { return p.y < 0.52f * S ? glm::mix(Rgb(0x5fb4ee), Rgb(0xcdeefa), p.y / (0.52f * S))
                                                   : glm::mix(Rgb(0x3f9a2e), Rgb(0x2f7f22), (p.y - 0.52f * S) / (0.48f * S)); });
  // The cut stripe across the lawn, then the mower on it.
  const float bandTop = 0.66f * S, bandBottom = 0.86f * S;
  // Taking the larger distance intersects the band with the rounded square, so the stripe cannot
  // stick out past its edge.
  paint.Fill(box,
             [&](vec2 p) {
               return std::max({bandTop - p.y, p.y - bandBottom, Painter::RoundedRectDistance(p, box, corner)});
             },
             [&](vec2 p) { return static_cast<int>(p.x / (28 * s)) % 2 ? Rgb(0x98d35c) : Rgb(0x86c650); });
  // At size 256 the grip ends near x 40 and the deck near 220, both inside the 4-pixel margin.
  DrawMower(paint, {0.58f * S, bandBottom - 0.05f * S}, 62 * s);
  // Edge: a thin darker rim keeps the shape on light and dark panels.
  paint.Fill(box,
             [&](vec2 p) {
               const float d = Painter::RoundedRectDistance(p, box, corner);
               // Negative just in a ring 3 units deep inside the edge: at size 256, a depth of 1
               // gives -1 and is painted, a depth of 5 gives 2 and is not.
               return std::max(d, -d - 3 * s);
             },
             Rgb(0x1f4d17, 0.8f));
}
