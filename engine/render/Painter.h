#pragma once
#include <algorithm>
#include <cstdint>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace engine {

// Pictures drawn in memory without GL (splash art, icons): shapes with smooth edges blended
// over an RGBA image. Coordinates are pixels, origin top-left, y down; colours are straight
// alpha in 0..1. Every shape is given by its signed distance (negative inside), so edges are
// smoothed over one pixel at any scale.
class Painter {
 public:
  // Sized and cleared to `background`.
  Painter(Image& target, int width, int height, glm::vec4 background = glm::vec4(0));

  int width() const { return image_.width; }
  int height() const { return image_.height; }

  // Fills the pixels of `box` (x0, y0, x1, y1) where distance(p) < 0 with colour(p); p is the
  // pixel's centre. Coverage falls from 1 to 0 across the edge.
  template <class Distance, class Colour>
  void Fill(glm::vec4 box, Distance&& distance, Colour&& colour);
  template <class Distance>
  void Fill(glm::vec4 box, Distance&& distance, glm::vec4 colour) {
    Fill(box, distance, [colour](glm::vec2) { return colour; });
  }

  // Vertical gradient over the whole rectangle, no edge smoothing (backgrounds).
  void VerticalGradient(glm::vec4 rect, glm::vec4 top, glm::vec4 bottom);
  void Circle(glm::vec2 centre, float radius, glm::vec4 colour);
  void Ellipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour);
  void RoundedRect(glm::vec4 rect, float radius, glm::vec4 colour);
  // A line of the given width with round ends.
  void Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 colour);
  // A closed polygon (any winding, even-odd).
  void Polygon(std::span<const glm::vec2> points, glm::vec4 colour);

  // A grass blade: from its root, `width` wide, narrowing to its tip.
  void Blade(glm::vec2 root, glm::vec2 tip, float width, glm::vec4 colour);

  // Blends one colour over one pixel with a coverage of 0..1.
  void Blend(int x, int y, glm::vec4 colour, float coverage) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    const float a = std::clamp(colour.a * coverage, 0.f, 1.f);
    if (a <= 0) return;
    uint8_t* p = &image_.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image_.width) + static_cast<size_t>(x)) * 4];
    if (p[3] == 255) {
      // Over an opaque picture, the usual case.
      for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(p[i] + (std::clamp(colour[i], 0.f, 1.f) * 255.f - p[i]) * a + 0.5f);
      return;
    }
    BlendOverTranslucent(p, colour, a);
  }

  // Signed distances of the shapes above, for combining into others.
  static float CircleDistance(glm::vec2 p, glm::vec2 centre, float radius);
  static float EllipseDistance(glm::vec2 p, glm::vec2 centre, glm::vec2 radii);
  static float RoundedRectDistance(glm::vec2 p, glm::vec4 rect, float radius);
  static float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b);
  static float PolygonDistance(glm::vec2 p, std::span<const glm::vec2> points);

 private:
  static void BlendOverTranslucent(uint8_t* p, glm::vec4 colour, float a);
  Image& image_;
};

template <class Distance, class Colour>
void Painter::Fill(glm::vec4 box, Distance&& distance, Colour&& colour) {
  const int x0 = std::max(0, static_cast<int>(box.x) - 1), y0 = std::max(0, static_cast<int>(box.y) - 1);
  const int x1 = std::min(image_.width, static_cast<int>(box.z) + 2);
  const int y1 = std::min(image_.height, static_cast<int>(box.w) + 2);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float d = distance(p);
      if (d >= 0.5f) continue;
      Blend(x, y, colour(p), d <= -0.5f ? 1.f : 0.5f - d);
    }
}

}  // namespace engine
