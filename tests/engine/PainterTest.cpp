// Pictures drawn in memory: shapes cover what they should, with edges smoothed over a pixel.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Painter.h"

using namespace engine;

TEST(Painter, ShapesCoverTheirInsideAndBlendTheirEdges) {
  Image img;
  Painter paint(img, 64, 64, {0, 0, 1, 1});
  paint.Circle({16, 16}, 8, {1, 0, 0, 1});
  paint.RoundedRect({36, 4, 60, 28}, 4, {0, 1, 0, 0.5f});
  paint.Line({4, 48}, {28, 48}, 4, {1, 1, 1, 1});
  const std::vector<glm::vec2> triangle = {{36, 60}, {60, 60}, {48, 36}};
  paint.Polygon(triangle, {1, 1, 0, 1});
  const struct {
    int x, y;
    glm::u8vec4 want;
    const char* what;
  } points[] = {
      {16, 16, {255, 0, 0, 255}, "inside the circle"},
      {16, 27, {0, 0, 255, 255}, "outside the circle"},
      {48, 16, {0, 128, 128, 255}, "half green over blue"},
      {4, 48, {255, 255, 255, 255}, "the line's round end"},
      {16, 52, {0, 0, 255, 255}, "past the line's width"},
      {48, 55, {255, 255, 0, 255}, "inside the triangle"},
      {38, 38, {0, 0, 255, 255}, "beside the triangle"},
  };
  for (const auto& p : points) {
    const glm::u8vec4 got = img.At(p.x, p.y);
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], p.want[c], 2) << p.what << " channel " << c;
  }
  // Across the circle's edge the colour runs from red to blue within about a pixel.
  const glm::u8vec4 edge = img.At(21, 21);  // its centre lies a fifth of a pixel inside
  EXPECT_GT(edge.r, 40);
  EXPECT_GT(edge.b, 40);
}

TEST(Painter, OverAClearPictureTheAlphaAddsUp) {
  Image img;
  Painter paint(img, 4, 4);
  paint.Blend(1, 1, {1, 0, 0, 0.5f}, 1);
  paint.Blend(1, 1, {1, 0, 0, 0.5f}, 1);
  EXPECT_NEAR(img.At(1, 1).a, 191, 1);
  EXPECT_EQ(img.At(1, 1).r, 255);
  EXPECT_EQ(img.At(0, 0).a, 0);
}
