/*
 * Rasterises simple shapes with soft edges into an RGBA byte buffer. A shape reaches Fill as a
 * bounding box, a signed distance and a colour function; Fill turns the distance into pixel
 * coverage, applies the clip disc and passes the result to Blend, which composites it over the
 * stored pixel. Drawing happens at once, so call order decides what lies on top. The clip disc
 * carries over from one shape to the next until it is changed.
 */
#include "services/achievements/IconCanvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace {
// Signed distance, negative inside. With half (0.5, 0.25) and radius 0.1, a point 0.5 to the right
// of the centre gives q = (0.1, -0.15), hence 0.1 + 0 - 0.1 = 0: exactly on the edge.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
  return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Left squared so that Polygon can compare many edges and take one root at the end. A segment of
// zero length measures to the point a.
float Segment2(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  const glm::vec2 d = p - (a + ab * t);
  return glm::dot(d, d);
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) { return std::sqrt(Segment2(p, a, b)); }
}  // namespace

// The zeroed bytes are a fully transparent canvas. The width scales both axes, so a 620 x 116
// canvas ends at about y = 0.187.
IconCanvas::IconCanvas(int width, int height)
    : width_(width),
      height_(height),
      scale_(static_cast<float>(width)),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

glm::vec4 IconCanvas::At(int x, int y) const {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void IconCanvas::Blend(size_t at, glm::vec4 c, float coverage) {
  const float a = c.a * coverage;
  if (a <= 0) return;
  uint8_t* px = &pixels_[at];
  if (a >= 1) {  // most of a shape: its colour as it is
    for (int k = 0; k < 3; ++k) px[k] = static_cast<uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
    px[3] = 255;
    return;
  }
  const float da = px[3] / 255.0f;
  // Dividing by outA keeps the colour straight: half-covered white on an empty pixel is stored as
  // 255 with alpha 128, not as grey.
  const float outA = a + da * (1 - a);
  for (int k = 0; k < 3; ++k) {
    const float d = px[k] / 255.0f;
    const float v = outA > 0 ? (c[k] * a + d * da * (1 - a)) / outA : 0;
    px[k] = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
  px[3] = static_cast<uint8_t>(std::clamp(outA, 0.0f, 1.0f) * 255.0f + 0.5f);
}

template <class Distance, class Colour>
void IconCanvas::Fill(glm::vec2 lo, glm::vec2 hi, Distance distance, Colour colour) {
  // One spare pixel on each side leaves room for the soft edge; the clamping lets a shape hang
  // over the canvas border.
  const int x0 = std::max(0, static_cast<int>(std::floor(lo.x * scale_)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(lo.y * scale_)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(hi.x * scale_)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(hi.y * scale_)) + 1);
  const float inv = 1.0f / scale_;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 p((static_cast<float>(x) + 0.5f) * inv, (static_cast<float>(y) + 0.5f) * inv);
      // A pixel centred on the outline gets 0.5, one half a pixel inside gets 1 and one half a
      // pixel outside gets 0, so the edge fades over one pixel.
      float coverage = std::clamp(0.5f - distance(p) * scale_, 0.0f, 1.0f);
      if (clipRadius_ > 0)
        coverage *= std::clamp(0.5f - (glm::length(p - clipCentre_) - clipRadius_) * scale_, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      Blend((static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4, colour(p), coverage);
    }
  }
}

void IconCanvas::Disc(glm::vec2 c, float r, glm::vec4 colour) {
  Fill(
      c - r, c + r, [=](glm::vec2 p) { return glm::length(p - c) - r; }, [=](glm::vec2) { return colour; });
}

void IconCanvas::ShadedDisc(glm::vec2 c, float r, glm::vec4 centre, glm::vec4 edge) {
  // The light falls from the upper left.
  const glm::vec2 light = c + glm::vec2(-0.3f, -0.35f) * r;
  // The rim point farthest from the light is about 1.46 r away, so a span of 1.5 r reaches almost
  // the full edge colour there and less elsewhere.
  Fill(
      c - r, c + r, [=](glm::vec2 p) { return glm::length(p - c) - r; },
      [=](glm::vec2 p) { return glm::mix(centre, edge, std::clamp(glm::length(p - light) / (1.5f * r), 0.0f, 1.0f)); });
}

void IconCanvas::Ring(glm::vec2 c, float r, float t, glm::vec4 colour) {
  Fill(
      c - r - t, c + r + t, [=](glm::vec2 p) { return std::fabs(glm::length(p - c) - r) - t / 2; },
      [=](glm::vec2) { return colour; });
}

void IconCanvas::Ellipse(glm::vec2 c, glm::vec2 radii, glm::vec4 colour, float degrees) {
  const float a = glm::radians(degrees);
  const float cs = std::cos(a), sn = std::sin(a);
  const float extent = std::max(radii.x, radii.y);
  const float minR = std::min(radii.x, radii.y);
  // The box is a square of the larger radius, which holds the ellipse at any angle. The distance
  // is exact only on the rim: with radii 0.4 and 0.2, a point 0.02 beyond the long end measures
  // 0.01, so the edge is softer there.
  Fill(
      c - extent, c + extent,
      [=](glm::vec2 p) {
        const glm::vec2 d = p - c;
        const glm::vec2 local(d.x * cs + d.y * sn, -d.x * sn + d.y * cs);
        return (glm::length(local / radii) - 1.0f) * minR;
      },
      [=](glm::vec2) { return colour; });
}

void IconCanvas::RoundedRect(glm::vec2 lo, glm::vec2 hi, float r, glm::vec4 colour) {
  RoundedRectGradient(lo, hi, r, colour, colour);
}

void IconCanvas::RoundedRectGradient(glm::vec2 lo, glm::vec2 hi, float r, glm::vec4 top, glm::vec4 bottom) {
  const glm::vec2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  // A radius above half the shorter side would break RoundedBox, so it is capped: a bar 3 px high
  // asked for 2 px corners gets 1.5.
  const float radius = std::min({r, half.x, half.y});
  Fill(
      lo, hi, [=](glm::vec2 p) { return RoundedBox(p, c, half, radius); },
      [=](glm::vec2 p) { return glm::mix(top, bottom, std::clamp((p.y - lo.y) / (hi.y - lo.y), 0.0f, 1.0f)); });
}

void IconCanvas::RoundedRectOutline(glm::vec2 lo, glm::vec2 hi, float r, float t, glm::vec4 colour) {
  const glm::vec2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  const float radius = std::min({r, half.x, half.y});
  Fill(
      lo - t, hi + t, [=](glm::vec2 p) { return std::fabs(RoundedBox(p, c, half, radius)) - t / 2; },
      [=](glm::vec2) { return colour; });
}

void IconCanvas::Polygon(std::span<const glm::vec2> v, glm::vec4 colour) {
  if (v.size() < 3) return;
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (glm::vec2 p : v) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  std::vector<glm::vec2> pts(v.begin(), v.end());
  Fill(
      lo, hi,
      [pts](glm::vec2 p) {
        float d2 = 1e18f;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          const glm::vec2 a = pts[j], b = pts[i];
          d2 = std::min(d2, Segment2(p, a, b));
          // Each edge crossed to the right of p flips `inside`. The first test skips horizontal
          // edges, which also keeps the division from meeting a zero height.
          if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
        }
        const float d = std::sqrt(d2);
        return inside ? -d : d;
      },
      [=](glm::vec2) { return colour; });
}

void IconCanvas::Line(glm::vec2 a, glm::vec2 b, float t, glm::vec4 colour) {
  Fill(
      glm::min(a, b) - t, glm::max(a, b) + t, [=](glm::vec2 p) { return Segment(p, a, b) - t / 2; },
      [=](glm::vec2) { return colour; });
}

void IconCanvas::Star(glm::vec2 c, float outer, float inner, int points, glm::vec4 colour, float degrees) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate: 5 points make 10 corners 36 degrees apart, starting with a tip
    // at `degrees`. As y runs down, -90 points up.
    const float a = glm::radians(degrees) + static_cast<float>(i) * glm::pi<float>() / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    v.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
  }
  Polygon(v, colour);
}
