/*
 * Draws smooth-edged shapes into an RGBA image on the CPU, with y running down. Most shapes hand
 * Fill a bounding box and a function giving the signed distance to their outline, negative inside
 * and positive outside. Blade and VerticalGradient walk the rows themselves, the first working out
 * its own pixel coverage. Rectangles are given as left, top, right and bottom.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Painter::Painter(Image& target, int width, int height, glm::vec4 background) : image_(target) {
  image_.width = std::max(width, 0);
  image_.height = std::max(height, 0);
  // The product is taken in size_t because a large image can exceed the range of int.
  image_.rgba.resize(static_cast<size_t>(image_.width) * static_cast<size_t>(image_.height) * 4);
  // Rounding matters near the top: 0.999 becomes 255, where cutting off would give 254.
  const glm::u8vec4 c(glm::round(glm::clamp(background, 0.f, 1.f) * 255.f));
  for (size_t i = 0; i < image_.rgba.size(); i += 4) {
    image_.rgba[i] = c.r;
    image_.rgba[i + 1] = c.g;
    image_.rgba[i + 2] = c.b;
    image_.rgba[i + 3] = c.a;
  }
}

void Painter::BlendOverTranslucent(uint8_t* p, glm::vec4 colour, float a) {
  // Straight alpha over straight alpha.
  const float da = p[3] / 255.f;
  // Laying 0.5 over 0.5 gives 0.75, and the new colour then counts for two thirds of the result.
  // Opacity comes from a alone, which must lie within 0 to 1; colour.a is not read.
  const float oa = a + da * (1 - a);
  for (int i = 0; i < 3; ++i) {
    const float d = p[i] / 255.f;
    // When both layers are fully clear there is nothing to divide by, so the colour becomes black.
    const float v = oa > 0 ? (std::clamp(colour[i], 0.f, 1.f) * a + d * da * (1 - a)) / oa : 0.f;
    p[i] = static_cast<uint8_t>(v * 255.f + 0.5f);
  }
  p[3] = static_cast<uint8_t>(oa * 255.f + 0.5f);
}

void Painter::Blade(glm::vec2 root, glm::vec2 tip, float width, glm::vec4 colour) {
  const float rise = root.y - tip.y;
  // The tip must lie above the root; otherwise nothing is drawn.
  if (rise <= 0) return;
  const int y0 = std::max(0, static_cast<int>(std::floor(tip.y)));
  const int y1 = std::min(image_.height - 1, static_cast<int>(std::floor(root.y)));
  for (int y = y0; y <= y1; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    const float t = std::clamp((root.y - cy) / rise, 0.f, 1.f);  // 0 at the root, 1 at the tip
    const float cx = root.x + (tip.x - root.x) * t;
    // The blade narrows towards the tip, but the lower limit keeps a thin hair visible there. At
    // width 4 the half width is 1 midway up.
    const float half = std::max(width * 0.5f * (1 - t), 0.35f);
    // Fades the topmost row: with the tip at 10.75, row 10 has its centre at 10.5 and is covered
    // by 0.25.
    const float rowCover = std::clamp(cy - tip.y + 0.5f, 0.f, 1.f);
    const int x0 = static_cast<int>(std::floor(cx - half - 0.5f)), x1 = static_cast<int>(std::floor(cx + half + 0.5f));
    for (int x = x0; x <= x1; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      // Coverage falls from 1 to 0 over one pixel across the edge: a half width of 1 and a
      // distance of 1.25 give 0.25.
      const float cover = std::clamp(half + 0.5f - std::fabs(px - cx), 0.f, 1.f) * rowCover;
      if (cover > 0) Blend(x, y, colour, cover);
    }
  }
}

void Painter::VerticalGradient(glm::vec4 rect, glm::vec4 top, glm::vec4 bottom) {
  const int y0 = std::max(0, static_cast<int>(rect.y)), y1 = std::min(image_.height, static_cast<int>(rect.w));
  const int x0 = std::max(0, static_cast<int>(rect.x)), x1 = std::min(image_.width, static_cast<int>(rect.z));
  // At least 1, so a rectangle without height does not divide by zero.
  const float span = std::max(rect.w - rect.y, 1.f);
  const bool opaque = top.a >= 1 && bottom.a >= 1;
  for (int y = y0; y < y1; ++y) {
    // Sampled at row centres: a rectangle 4 rows high uses 0.125, 0.375, 0.625 and 0.875.
    const glm::vec4 c = glm::mix(top, bottom, (static_cast<float>(y) + 0.5f - rect.y) / span);
    if (!opaque) {
      for (int x = x0; x < x1; ++x) Blend(x, y, c, 1);
      continue;
    }
    // With both ends opaque nothing shows through, so one colour per row is written directly
    // without blending.
    const glm::u8vec4 v(glm::round(glm::clamp(c, 0.f, 1.f) * 255.f));
    uint8_t* p = &image_.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image_.width) + static_cast<size_t>(x0)) * 4];
    for (int x = x0; x < x1; ++x, p += 4) p[0] = v.r, p[1] = v.g, p[2] = v.b, p[3] = 255;
  }
}

float Painter::CircleDistance(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Painter::EllipseDistance(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
  // Scaled to a unit circle, then back by the gradient's length: close enough for smooth edges.
  const glm::vec2 q = (p - centre) / radii;
  const float k = glm::length(q);
  // At the centre the gradient has no direction; the nearest edge is the shorter radius away.
  if (k <= 0) return -std::min(radii.x, radii.y);
  const glm::vec2 g = q / (radii * k);
  // With radii (4, 2), a point 6 along x has k = 1.5 and a gradient of 0.25, giving the exact
  // distance 2. Neither radius may be zero.
  return (k - 1) / std::max(glm::length(g), 1e-6f);
}

float Painter::RoundedRectDistance(glm::vec2 p, glm::vec4 rect, float radius) {
  const glm::vec2 c((rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f);
  const glm::vec2 half = glm::vec2(rect.z - rect.x, rect.w - rect.y) * 0.5f - radius;
  const glm::vec2 d = glm::abs(p - c) - half;
  // The first term measures outside the shrunken box, the second inside it. For a 10 by 10
  // rectangle with radius 2, the sharp corner is at 2.83 - 2 = 0.83, so it is cut off.
  return glm::length(glm::max(d, 0.f)) + std::min(std::max(d.x, d.y), 0.f) - radius;
}

float Painter::SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Clamping to the ends gives lines round caps. When both ends coincide, the distance is to that
  // single point.
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(p - (a + ab * t));
}

float Painter::PolygonDistance(glm::vec2 p, std::span<const glm::vec2> pts) {
  if (pts.size() < 3) return 1e9f;
  float best = 1e30f;
  bool inside = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const glm::vec2 a = pts[j], b = pts[i];
    best = std::min(best, SegmentDistance(p, a, b));
    // Each edge crossed to the right of the point flips the answer, so areas enclosed twice count
    // as outside. The first test rules out level edges and with them a division by zero.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -best : best;
}

void Painter::Circle(glm::vec2 centre, float radius, glm::vec4 colour) {
  Fill({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius},
       [&](glm::vec2 p) { return CircleDistance(p, centre, radius); }, colour);
}

void Painter::Ellipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour) {
  Fill({centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y},
       [&](glm::vec2 p) { return EllipseDistance(p, centre, radii); }, colour);
}

void Painter::RoundedRect(glm::vec4 rect, float radius, glm::vec4 colour) {
  Fill(rect, [&](glm::vec2 p) { return RoundedRectDistance(p, rect, radius); }, colour);
}

void Painter::Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 colour) {
  // Taking half the width off the distance thickens the segment, and the box grows by the same
  // amount to hold the caps.
  const float h = width * 0.5f;
  Fill({std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h},
       [&](glm::vec2 p) { return SegmentDistance(p, a, b) - h; }, colour);
}

void Painter::Polygon(std::span<const glm::vec2> points, glm::vec4 colour) {
  // Without points the box below would stay inverted, from 1e30 to -1e30.
  if (points.size() < 3) return;
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const glm::vec2& q : points) lo = glm::min(lo, q), hi = glm::max(hi, q);
  Fill({lo.x, lo.y, hi.x, hi.y}, [&](glm::vec2 p) { return PolygonDistance(p, points); }, colour);
}

}  // namespace engine
