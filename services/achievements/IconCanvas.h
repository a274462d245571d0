#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include <glm/glm.hpp>

// A small picture drawn from shapes in code, smooth at the edges: the achievement badges and
// the plates they sit on. Coordinates are fractions of the canvas width (0..1, y down), so one
// drawing serves any size; colours are RGBA 0..1 and every shape is laid over what is there.
class IconCanvas {
 public:
  IconCanvas(int width, int height);

  // 0xRRGGBB as a colour.
  static glm::vec4 Rgb(uint32_t hex, float alpha = 1) {
    return glm::vec4(static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                     static_cast<float>(hex & 0xff) / 255.0f, alpha);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  // RGBA8, rows top to bottom, straight alpha.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  glm::vec4 At(int x, int y) const;

  void Disc(glm::vec2 centre, float radius, glm::vec4 colour);
  // Lighter at the centre, `edge` at the rim.
  void ShadedDisc(glm::vec2 centre, float radius, glm::vec4 centreColour, glm::vec4 edge);
  void Ring(glm::vec2 centre, float radius, float thickness, glm::vec4 colour);
  // Rotated by `degrees` about its centre.
  void Ellipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour, float degrees = 0);
  void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 colour);
  // From `top` at the upper edge to `bottom` at the lower.
  void RoundedRectGradient(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 top, glm::vec4 bottom);
  void RoundedRectOutline(glm::vec2 min, glm::vec2 max, float radius, float thickness, glm::vec4 colour);
  // Any simple polygon, corners in order.
  void Polygon(std::span<const glm::vec2> corners, glm::vec4 colour);
  void Polygon(std::initializer_list<glm::vec2> corners, glm::vec4 colour) {
    Polygon(std::span<const glm::vec2>(corners.begin(), corners.size()), colour);
  }
  // A thick stroke with round ends.
  void Line(glm::vec2 a, glm::vec2 b, float thickness, glm::vec4 colour);
  // Later shapes are cut to this disc (a radius of 0 lifts the cut).
  void ClipToDisc(glm::vec2 centre, float radius) {
    clipCentre_ = centre;
    clipRadius_ = radius;
  }
  // A star with `points` tips.
  void Star(glm::vec2 centre, float outer, float inner, int points, glm::vec4 colour, float degrees = -90);

 private:
  // Lays `colour(p)` over the pixels of the box, by the coverage a signed distance gives
  // (negative inside, in canvas units).
  template <class Distance, class Colour>
  void Fill(glm::vec2 lo, glm::vec2 hi, Distance distance, Colour colour);
  void Blend(size_t at, glm::vec4 c, float coverage);

  int width_, height_;
  float scale_;  // pixels per canvas unit
  glm::vec2 clipCentre_{0};
  float clipRadius_ = 0;
  std::vector<uint8_t> pixels_;
};
