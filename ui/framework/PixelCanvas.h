#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer2D.h"

namespace engine {
struct Sprite;
}

// A small RGBA picture drawn by code: the game's icons, badges, stickers and portraits. Shapes
// are smoothed at their edges by coverage; pixel art sets whole pixels. Coordinates are pixels,
// origin top-left, y down.
class PixelCanvas {
 public:
  PixelCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return rgba_; }
  glm::vec4 At(int x, int y) const;

  void Clear(glm::vec4 colour = glm::vec4(0));
  void Pixel(int x, int y, glm::vec4 colour);
  void Rect(float x0, float y0, float x1, float y1, glm::vec4 colour);
  void RoundRect(float x0, float y0, float x1, float y1, float radius, glm::vec4 colour);
  void Disc(glm::vec2 centre, float radius, glm::vec4 colour);
  void Ring(glm::vec2 centre, float radius, float width, glm::vec4 colour);
  // A stroke with round ends.
  void Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 colour);
  // Part of a ring from angle a0 to a1 (degrees, 0 right, growing clockwise on the screen).
  void Arc(glm::vec2 centre, float radius, float width, float a0, float a1, glm::vec4 colour);
  void Polygon(const std::vector<glm::vec2>& points, glm::vec4 colour);
  // Clears a rounded rectangle out of what is drawn.
  void Cut(float x0, float y0, float x1, float y1, float radius);
  // A polygon's outline, `width` pixels wide, centred on its edges.
  void PolygonOutline(const std::vector<glm::vec2>& points, float width, glm::vec4 colour);
  // A five-pointed star, point up.
  static std::vector<glm::vec2> StarPoints(glm::vec2 centre, float outer, float inner);
  // Digits, capitals, '+', '%', 'x', ':', '/', '-' and '.' in a 5 x 7 pixel face, each pixel `scale`
  // wide, centred; other characters leave a gap.
  void Glyphs(std::string_view text, glm::vec2 centre, float scale, glm::vec4 colour);
  // Rows of characters, one a pixel, each looked up in the palette (' ' and '.' are clear).
  void Art(const std::vector<std::string>& rows, std::initializer_list<std::pair<char, glm::vec4>> palette, int x = 0,
           int y = 0);
  // Draws another picture over this one with its top-left corner at (x, y).
  void Paste(const PixelCanvas& other, int x, int y);
  // Darkens the edge of what is drawn: a one-pixel rim around every opaque area.
  void Outline(glm::vec4 colour, float threshold = 0.5f);

  // Uploads the picture (once) and wraps it for images.
  std::shared_ptr<engine::Sprite> ToSprite(const std::string& name,
                                           engine::TextureFilter filter = engine::TextureFilter::Linear) const;

 private:
  // Blends `colour` with the given coverage (0..1) into one pixel.
  void Blend(int x, int y, glm::vec4 colour, float coverage);
  template <class Sdf>
  void Coverage(float x0, float y0, float x1, float y1, Sdf sdf, auto apply);
  template <class Sdf>
  void Shape(float x0, float y0, float x1, float y1, glm::vec4 colour, Sdf sdf);

  int width_, height_;
  std::vector<uint8_t> rgba_;
};
