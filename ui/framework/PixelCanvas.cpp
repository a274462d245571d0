/*
 * A small software painter that draws smooth-edged shapes into a buffer of four bytes a pixel and
 * turns the result into a sprite. Simple shapes describe themselves as a signed distance, negative
 * inside; Coverage turns that into a share of each pixel, and Blend lays the colour over what is
 * there. Polygons and their outlines work out the share in their own ways but end in Blend too,
 * while Cut takes alpha away and Clear overwrites. Coordinates start at the top left with y
 * growing downwards. Colour is stored unmultiplied by alpha, a rule every writer here must keep.
 */
#include "ui/framework/PixelCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/widgets/UIImage.h"

namespace {

constexpr float kPi = 3.14159265358979f;

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // t is the place of the nearest point along the segment, held between its ends. For p = (5, 3)
  // and a segment from (0, 0) to (4, 0), 20 / 16 is held at 1, so the distance is taken to the end
  // b. A segment of no length counts as the point a.
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// 5 x 7 pixel glyphs, one row a byte, the high five bits used.
struct Glyph {
  char c;
  std::array<uint8_t, 7> rows;
};
constexpr Glyph kGlyphs[] = {
    {'0', {0x70, 0x88, 0x98, 0xA8, 0xC8, 0x88, 0x70}}, {'1', {0x20, 0x60, 0x20, 0x20, 0x20, 0x20, 0x70}},
    {'2', {0x70, 0x88, 0x08, 0x10, 0x20, 0x40, 0xF8}}, {'3', {0xF8, 0x10, 0x20, 0x10, 0x08, 0x88, 0x70}},
    {'4', {0x10, 0x30, 0x50, 0x90, 0xF8, 0x10, 0x10}}, {'5', {0xF8, 0x80, 0xF0, 0x08, 0x08, 0x88, 0x70}},
    {'6', {0x30, 0x40, 0x80, 0xF0, 0x88, 0x88, 0x70}}, {'7', {0xF8, 0x08, 0x10, 0x20, 0x40, 0x40, 0x40}},
    {'8', {0x70, 0x88, 0x88, 0x70, 0x88, 0x88, 0x70}}, {'9', {0x70, 0x88, 0x88, 0x78, 0x08, 0x10, 0x60}},
    {'+', {0x00, 0x20, 0x20, 0xF8, 0x20, 0x20, 0x00}}, {'%', {0xC0, 0xC8, 0x10, 0x20, 0x40, 0x98, 0x18}},
    {'x', {0x00, 0x00, 0x88, 0x50, 0x20, 0x50, 0x88}}, {':', {0x00, 0x60, 0x60, 0x00, 0x60, 0x60, 0x00}},
    {'/', {0x00, 0x08, 0x10, 0x20, 0x40, 0x80, 0x00}}, {'-', {0x00, 0x00, 0x00, 0xF8, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x60, 0x60}}, {'A', {0x70, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88}},
    {'B', {0xF0, 0x88, 0x88, 0xF0, 0x88, 0x88, 0xF0}}, {'C', {0x70, 0x88, 0x80, 0x80, 0x80, 0x88, 0x70}},
    {'D', {0xE0, 0x90, 0x88, 0x88, 0x88, 0x90, 0xE0}}, {'E', {0xF8, 0x80, 0x80, 0xF0, 0x80, 0x80, 0xF8}},
    {'F', {0xF8, 0x80, 0x80, 0xF0, 0x80, 0x80, 0x80}}, {'G', {0x70, 0x88, 0x80, 0xB8, 0x88, 0x88, 0x78}},
    {'H', {0x88, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88}}, {'I', {0x70, 0x20, 0x20, 0x20, 0x20, 0x20, 0x70}},
    {'J', {0x38, 0x10, 0x10, 0x10, 0x10, 0x90, 0x60}}, {'K', {0x88, 0x90, 0xA0, 0xC0, 0xA0, 0x90, 0x88}},
    {'L', {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xF8}}, {'M', {0x88, 0xD8, 0xA8, 0xA8, 0x88, 0x88, 0x88}},
    {'N', {0x88, 0x88, 0xC8, 0xA8, 0x98, 0x88, 0x88}}, {'O', {0x70, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70}},
    {'P', {0xF0, 0x88, 0x88, 0xF0, 0x80, 0x80, 0x80}}, {'Q', {0x70, 0x88, 0x88, 0x88, 0xA8, 0x90, 0x68}},
    {'R', {0xF0, 0x88, 0x88, 0xF0, 0xA0, 0x90, 0x88}}, {'S', {0x78, 0x80, 0x80, 0x70, 0x08, 0x08, 0xF0}},
    {'T', {0xF8, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}}, {'U', {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70}},
    {'V', {0x88, 0x88, 0x88, 0x88, 0x88, 0x50, 0x20}}, {'W', {0x88, 0x88, 0x88, 0xA8, 0xA8, 0xA8, 0x50}},
    {'X', {0x88, 0x88, 0x50, 0x20, 0x50, 0x88, 0x88}}, {'Y', {0x88, 0x88, 0x88, 0x50, 0x20, 0x20, 0x20}},
    {'Z', {0xF8, 0x08, 0x10, 0x20, 0x40, 0x80, 0xF8}},
};

// The match is exact, and 'x' is the only small letter in the table. An unknown character gives
// null, which the caller has to check.
const Glyph* FindGlyph(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

}  // namespace

// A size below one is raised to one, so the buffer is never empty. Its zero bytes make a
// transparent canvas. The buffer's length is read from width_ and height_, so both must be
// declared before it in the class.
PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), rgba_(static_cast<size_t>(width_) * height_ * 4, 0) {}

// Outside the canvas it reads as transparent, so callers may probe past the edges.
glm::vec4 PixelCanvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0);
  const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// Replaces all four channels without blending, so a transparent colour really empties the canvas,
// which Blend could not do.
void PixelCanvas::Clear(glm::vec4 colour) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
      for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(std::lround(std::clamp(colour[i], 0.0f, 1.0f) * 255));
    }
}

// Lays a colour over the pixel, with coverage scaling its alpha. Pixels outside the canvas are
// dropped here, which lets callers such as Art and Paste run past the edges.
void PixelCanvas::Blend(int x, int y, glm::vec4 colour, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const float sa = std::clamp(colour.a * std::min(coverage, 1.0f), 0.0f, 1.0f);
  // At full alpha the general formula would give this same result, so the shortcut only saves
  // work.
  if (sa >= 1.0f) {  // the common inside of a solid shape
    for (int i = 0; i < 3; ++i) p[i] = byte(colour[i]);
    p[3] = 255;
    return;
  }
  const float da = p[3] / 255.0f;
  // Resulting alpha: the new layer plus what still shows through it.
  const float oa = sa + da * (1 - sa);
  // A clear colour on an empty pixel ends here, which also keeps the division below from dividing
  // by zero.
  if (oa <= 0) return;
  // Dividing by the new alpha keeps the colour unmultiplied. White at alpha 0.5 on an empty pixel
  // gives (1 * 0.5 + 0) / 0.5 = 1, still pure white with alpha 128; without the division soft
  // edges would turn grey.
  for (int i = 0; i < 3; ++i) p[i] = byte((colour[i] * sa + (p[i] / 255.0f) * da * (1 - sa)) / oa);
  p[3] = byte(oa);
}

void PixelCanvas::Pixel(int x, int y, glm::vec4 colour) { Blend(x, y, colour, 1); }

template <class Sdf>
void PixelCanvas::Coverage(float x0, float y0, float x1, float y1, Sdf sdf, auto apply) {
  // The box is widened by a pixel on each side for the soft edge, then clipped to the canvas. A
  // shape wholly outside leaves an empty range and the loops do not run.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      // The distance is measured at the pixel's centre, hence the half added to each coordinate.
      const float d = sdf(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
      // An edge through the centre gives 0.5; half a pixel inside gives 1 and half a pixel outside
      // gives 0. The callback also runs for pixels with no coverage, so it must cope with zero.
      apply(x, y, std::clamp(0.5f - d, 0.0f, 1.0f));
    }
}

template <class Sdf>
void PixelCanvas::Shape(float x0, float y0, float x1, float y1, glm::vec4 colour, Sdf sdf) {
  Coverage(x0, y0, x1, y1, sdf, [&](int x, int y, float k) { Blend(x, y, colour, k); });
}

namespace {
// Signed distance to a box with rounded corners. For a 60 by 60 box of radius 28, the point (0.5,
// 30) has q = (27.5, -2), giving 27.5 + 0 - 28 = -0.5, fully inside. The point (0.5, 0.5) has q =
// (27.5, 27.5), giving about 38.9 - 28 = 10.9, well outside the rounded corner.
float RoundRectDistance(glm::vec2 p, float x0, float y0, float x1, float y1, float radius) {
  const glm::vec2 c((x0 + x1) / 2, (y0 + y1) / 2);
  const glm::vec2 half((x1 - x0) / 2, (y1 - y0) / 2);
  // The radius is capped at half the shorter side: 28 asked of a 40 by 20 box becomes 10, and the
  // ends turn into half circles.
  const float r = std::min({radius, half.x, half.y});
  const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(r);
  return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
}  // namespace

// Erases with the same smooth edge that RoundRect paints, so a hole fits a shape of equal
// coordinates.
void PixelCanvas::Cut(float x0, float y0, float x1, float y1, float radius) {
  Coverage(
      x0, y0, x1, y1, [&](glm::vec2 p) { return RoundRectDistance(p, x0, y0, x1, y1, radius); },
      [&](int x, int y, float k) {
        uint8_t& a = rgba_[(static_cast<size_t>(y) * width_ + x) * 4 + 3];
        // Only alpha shrinks, and the colour bytes stay. On a fully erased pixel they have no
        // effect on later painting, because Blend weighs the old colour by its alpha.
        a = static_cast<uint8_t>(std::lround(a * (1 - k)));
      });
}

// With radius zero and whole coordinates the edges are crisp: the centres on either side lie half
// a pixel away, so coverage is 1 inside and 0 outside.
void PixelCanvas::Rect(float x0, float y0, float x1, float y1, glm::vec4 colour) {
  RoundRect(x0, y0, x1, y1, 0, colour);
}

void PixelCanvas::RoundRect(float x0, float y0, float x1, float y1, float radius, glm::vec4 colour) {
  Shape(x0, y0, x1, y1, colour, [&](glm::vec2 p) { return RoundRectDistance(p, x0, y0, x1, y1, radius); });
}

void PixelCanvas::Disc(glm::vec2 centre, float radius, glm::vec4 colour) {
  Shape(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, colour,
        [&](glm::vec2 p) { return glm::length(p - centre) - radius; });
}

// The width straddles the radius: radius 32 with width 9 covers 27.5 to 36.5 from the centre.
void PixelCanvas::Ring(glm::vec2 centre, float radius, float width, glm::vec4 colour) {
  const float outer = radius + width / 2;
  Shape(centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer, colour,
        [&](glm::vec2 p) { return std::fabs(glm::length(p - centre) - radius) - width / 2; });
}

// The ends are round and reach half the width past a and b, which is why the box grows by h on
// every side.
void PixelCanvas::Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 colour) {
  const float h = width / 2;
  Shape(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h, colour,
        [&](glm::vec2 p) { return SegmentDistance(p, a, b) - h; });
}

// Angles are in degrees, with 0 to the right and, as y points down, 90 at the bottom. The sweep
// runs from a0 up to a1.
void PixelCanvas::Arc(glm::vec2 centre, float radius, float width, float a0, float a1, glm::vec4 colour) {
  const float outer = radius + width / 2;
  const float from = a0 * kPi / 180, to = a1 * kPi / 180;
  const glm::vec2 e0 = centre + radius * glm::vec2(std::cos(from), std::sin(from));
  const glm::vec2 e1 = centre + radius * glm::vec2(std::cos(to), std::sin(to));
  Shape(centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer, colour, [&](glm::vec2 p) {
    const glm::vec2 v = p - centre;
    // atan2 answers between -180 and 180 degrees, so the angle is lifted by full turns until it
    // reaches the start. In a sweep from -40 to 250, a point at -110 becomes 250 and is inside,
    // while one at -90 becomes 270 and falls in the gap. The angle is only ever raised, so a0 must
    // not lie below -180.
    float ang = std::atan2(v.y, v.x);
    while (ang < from) ang += 2 * kPi;
    if (ang <= to) return std::fabs(glm::length(v) - radius) - width / 2;
    // Outside the sweep: round ends at both tips.
    return std::min(glm::length(p - e0), glm::length(p - e1)) - width / 2;
  });
}

// Scanlines: four sub-rows a pixel, each crossing the edges (even-odd), spans measured exactly
// across the pixels they cover. Far cheaper than a distance field for many-sided shapes.
void PixelCanvas::Polygon(const std::vector<glm::vec2>& points, glm::vec4 colour) {
  if (points.size() < 3) return;
  float top = 1e9f, bottom = -1e9f;
  for (glm::vec2 p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
  constexpr int kSub = 4;
  // Holds the coverage of one row of pixels, gathered over its four sub-rows before anything is
  // painted.
  std::vector<float> coverage(static_cast<size_t>(width_));
  std::vector<float> xs;
  for (int y = y0; y <= y1; ++y) {
    std::fill(coverage.begin(), coverage.end(), 0.0f);
    bool any = false;
    for (int sub = 0; sub < kSub; ++sub) {
      // The sub-rows lie at 0.125, 0.375, 0.625 and 0.875 of the pixel, evenly spread around its
      // centre.
      const float sy = static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) / kSub;
      xs.clear();
      for (size_t a = 0, b = points.size() - 1; a < points.size(); b = a++) {
        const glm::vec2 p = points[a], q = points[b];
        // Comparing both ends with the same strict test counts a corner shared by two edges
        // properly and leaves out level edges, so the divisor is never zero.
        if ((p.y > sy) != (q.y > sy)) xs.push_back(p.x + (sy - p.y) * (q.x - p.x) / (q.y - p.y));
      }
      std::sort(xs.begin(), xs.end());
      // After sorting, the inside lies between crossings 0 and 1, 2 and 3, and so on. A row across
      // two tips of a star has four crossings and gives two separate spans.
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        const float l = std::max(0.0f, xs[k]), r = std::min(static_cast<float>(width_), xs[k + 1]);
        for (int x = static_cast<int>(l); x < width_ && static_cast<float>(x) < r; ++x) {
          // The part of this pixel inside the span. A span from 2.25 to 4.5 gives 0.75, 1 and 0.5
          // to pixels 2, 3 and 4, and each sub-row adds a quarter of that.
          const float in = std::min(r, static_cast<float>(x + 1)) - std::max(l, static_cast<float>(x));
          if (in > 0) {
            coverage[static_cast<size_t>(x)] += in / kSub;
            any = true;
          }
        }
      }
    }
    if (!any) continue;
    // Each pixel is blended once with its total. Blending per sub-row would compound the layers
    // and change the alpha of edges and of translucent colours.
    for (int x = 0; x < width_; ++x) Blend(x, y, colour, coverage[static_cast<size_t>(x)]);
  }
}

// Each edge marks only the pixels near it with their distance; the nearest edge decides.
void PixelCanvas::PolygonOutline(const std::vector<glm::vec2>& points, float width, glm::vec4 colour) {
  if (points.size() < 2) return;
  // Starts far beyond any stroke, so pixels no edge comes near end up with zero coverage.
  std::vector<float> dist(static_cast<size_t>(width_) * height_, 1e9f);
  // Coverage reaches zero half a pixel beyond half the width, so this reach misses nothing: for
  // width 5 it is 3.5, and the stroke fades out at 3.
  const float reach = width / 2 + 1;
  // The bounds start inside out, so if every edge lies off the canvas on the same side the final
  // loop has nothing to do.
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (size_t a = 0, b = points.size() - 1; a < points.size(); b = a++) {
    const glm::vec2 p = points[b], q = points[a];
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(p.x, q.x) - reach)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(p.x, q.x) + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(p.y, q.y) - reach)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(p.y, q.y) + reach)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        float& d = dist[static_cast<size_t>(y) * width_ + x];
        d = std::min(d, SegmentDistance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, p, q));
      }
    minX = std::min(minX, x0);
    minY = std::min(minY, y0);
    maxX = std::max(maxX, x1);
    maxY = std::max(maxY, y1);
  }
  // Painting waits until all edges are measured. Each pixel is then blended once, and a
  // translucent outline does not darken where two edges meet.
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x)
      Blend(x, y, colour, std::clamp(0.5f - (dist[static_cast<size_t>(y) * width_ + x] - width / 2), 0.0f, 1.0f));
}

// Ten points, alternating between tips on the outer radius and notches on the inner one, 36
// degrees apart. The first is straight up, because -90 degrees points to smaller y: centre (64,
// 68) with outer radius 58 starts at (64, 10).
std::vector<glm::vec2> PixelCanvas::StarPoints(glm::vec2 centre, float outer, float inner) {
  std::vector<glm::vec2> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = (-90.0f + 36.0f * static_cast<float>(i)) * kPi / 180;
    const float r = i % 2 ? inner : outer;
    pts.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
  }
  return pts;
}

void PixelCanvas::Glyphs(std::string_view text, glm::vec2 centre, float scale, glm::vec4 colour) {
  // Five columns and one blank one, each scale wide. The total drops the last blank, so "+40" at
  // scale 2 is 3 * 12 - 2 = 34 wide and starts 17 left of the centre.
  const float advance = 6 * scale;
  const float total = advance * static_cast<float>(text.size()) - scale;
  float x = centre.x - total / 2;
  const float y = centre.y - 3.5f * scale;
  for (char c : text) {
    if (const Glyph* g = FindGlyph(c))
      for (int r = 0; r < 7; ++r)
        for (int col = 0; col < 5; ++col)
          if (g->rows[r] & (0x80 >> col))
            Rect(x + static_cast<float>(col) * scale, y + static_cast<float>(r) * scale,
                 x + static_cast<float>(col + 1) * scale, y + static_cast<float>(r + 1) * scale, colour);
    // Characters without a glyph still move on, leaving a gap as wide as a letter; a space works
    // this way.
    x += advance;
  }
}

// Paints a picture written as text, one character a pixel, with its top left corner at (x, y).
// Rows may differ in length, and characters missing from the palette leave the canvas untouched.
void PixelCanvas::Art(const std::vector<std::string>& rows, std::initializer_list<std::pair<char, glm::vec4>> palette,
                      int x, int y) {
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const char ch = rows[r][c];
      // Blanks and dots are skipped before the lookup, so a palette entry for either would have no
      // effect.
      if (ch == ' ' || ch == '.') continue;
      for (const auto& [key, colour] : palette)
        if (key == ch) {
          Pixel(x + static_cast<int>(c), y + static_cast<int>(r), colour);
          // The first entry for a character wins; a repeated key is never painted on top.
          break;
        }
    }
}

void PixelCanvas::Outline(glm::vec4 colour, float threshold) {
  // Neighbours are judged on a copy. Read from the live buffer, a strong rim pixel would count as
  // part of the shape and the rim would creep on across the canvas.
  const std::vector<uint8_t> before = rgba_;
  auto opaque = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    // A threshold of 0.4 means an alpha byte of at least 102. Fainter edge pixels count as
    // outside, so the rim is blended onto them and hugs the shape.
    return before[(static_cast<size_t>(y) * width_ + x) * 4 + 3] >= threshold * 255;
  };
  // The rim is one pixel thick and looks at the four direct neighbours, so touching only at a
  // corner adds nothing. A shape that runs to the canvas edge gets no rim there.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (!opaque(x, y) && (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)))
        Blend(x, y, colour, 1);
}

void PixelCanvas::Paste(const PixelCanvas& other, int x, int y) {
  for (int sy = 0; sy < other.height_; ++sy)
    for (int sx = 0; sx < other.width_; ++sx) {
      const uint8_t* q = &other.rgba_[(static_cast<size_t>(sy) * other.width_ + sx) * 4];
      if (q[3] == 0) continue;
      // The source alpha goes in as coverage and the colour is passed as opaque, so it counts
      // once; giving it in both places would square it.
      Blend(x + sx, y + sy, glm::vec4(q[0], q[1], q[2], 255) / 255.0f, q[3] / 255.0f);
    }
}

// Uploads the pixels through the renderer, which must be ready by then. The size is in pixels and
// the texture window keeps its default; PanelPieces relies on the result being changeable to set
// its own windows on copies.
std::shared_ptr<engine::Sprite> PixelCanvas::ToSprite(const std::string& name, engine::TextureFilter filter) const {
  auto s = std::make_shared<engine::Sprite>();
  s->name = name;
  s->texture = engine::Renderer2D::Instance().CreateTexture(width_, height_, rgba_.data(), filter);
  s->size = glm::vec2(width_, height_);
  return s;
}
