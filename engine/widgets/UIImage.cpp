/*
 * Turns an image into coloured triangles. Geometry works in the rect's local units and returns how
 * many vertices it wrote; Draw then moves those to the screen, tints them and hands them to the
 * renderer. Texture coordinates come from the full rect, so a partial fill crops the picture
 * instead of squeezing it.
 */
#include "engine/widgets/UIImage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct UvMap {
  UIRect rect;
  glm::vec4 uv;
  // Local y runs up, texture v runs down.
  glm::vec2 operator()(glm::vec2 p) const {
    // A rect with no width or height would divide by zero here.
    const float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    const float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    // The bottom edge (fy 0) gets uv.w and the top edge (fy 1) gets uv.y, which turns the picture
    // upright.
    return {uv.x + (uv.z - uv.x) * fx, uv.w - (uv.w - uv.y) * fy};
  }
};

// Writes two triangles that share the diagonal from top left to bottom right, so out needs room
// for six vertices. An empty area writes nothing and returns 0.
int Quad(glm::vec2 lo, glm::vec2 hi, const UvMap& map, std::span<Vertex2D> out) {
  if (hi.x <= lo.x || hi.y <= lo.y) return 0;
  const glm::vec2 p[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < 6; ++i) out[static_cast<size_t>(i)] = Vertex2D{p[idx[i]], map(p[idx[i]]), glm::vec4(1)};
  return 6;
}

// Where a ray from the centre at an angle leaves the rectangle.
glm::vec2 Edge(const UIRect& r, float angle) {
  const glm::vec2 c = r.center();
  const glm::vec2 d(std::cos(angle), std::sin(angle));
  const float hw = r.width / 2, hh = r.height / 2;
  // The nearer side wins, and an axis the ray barely moves along is skipped to avoid dividing by
  // almost zero. In a 200 by 100 rect, angle 0 gives t = 100, the middle of the right side.
  float t = 1e30f;
  if (std::fabs(d.x) > 1e-6f) t = std::min(t, hw / std::fabs(d.x));
  if (std::fabs(d.y) > 1e-6f) t = std::min(t, hh / std::fabs(d.y));
  return c + d * t;
}

}  // namespace

int UIImage::Geometry(const UIRect& r, std::span<Vertex2D> out) const {
  const glm::vec4 uv = sprite ? sprite->uv : glm::vec4(0, 0, 1, 1);
  const UvMap map{r, uv};
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  glm::vec2 lo = r.min(), hi = r.max();
  if (type == ImageType::Simple) return Quad(lo, hi, map, out);
  if (amount <= 0) return 0;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // With width 200 and amount 0.25, origin 1 keeps the rightmost 50 units; other values keep
      // the leftmost 50.
      if (fillOrigin == 1)
        lo.x = hi.x - r.width * amount;
      else
        hi.x = lo.x + r.width * amount;
      return Quad(lo, hi, map, out);
    case FillMethod::Vertical:
      if (fillOrigin == 1)
        lo.y = hi.y - r.height * amount;
      else
        hi.y = lo.y + r.height * amount;
      return Quad(lo, hi, map, out);
    case FillMethod::Radial360: {
      if (amount >= 1) return Quad(lo, hi, map, out);
      constexpr float kPi = 3.14159265358979f;
      const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
      const float start = starts[std::clamp(fillOrigin, 0, 3)];
      // Local y runs up, so a negative sweep turns clockwise: a quarter from the top (pi/2) ends
      // at 0, the right.
      const float sweep = amount * 2 * kPi * (fillClockwise ? -1.0f : 1.0f);
      // Fan from the centre through the corners the sweep passes.
      const float corner = std::atan2(r.height, r.width);
      const float corners[4] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
      float angles[6];
      int n = 0;
      angles[n++] = start;
      for (int k = -1; k <= 2 && n < 5; ++k) {
        for (float ca : corners) {
          const float a = ca + static_cast<float>(k) * 2 * kPi;
          const bool inside = sweep > 0 ? (a > start && a < start + sweep) : (a < start && a > start + sweep);
          if (inside && n < 5) angles[n++] = a;
        }
      }
      // At most four corners: a plain insertion sort (std::sort's unrolled form trips GCC's
      // bounds check on this small array).
      for (int i = 2; i < n; ++i)
        for (int j = i; j > 1 && (sweep > 0 ? angles[j] < angles[j - 1] : angles[j] > angles[j - 1]); --j)
          std::swap(angles[j], angles[j - 1]);
      // Added after the sort, so the end of the sweep stays last, as the start stays first.
      angles[n++] = start + sweep;
      const glm::vec2 c = r.center();
      int v = 0;
      // Each neighbouring pair of angles makes one triangle. On a square, a clockwise quarter from
      // the top has angles pi/2, pi/4 and 0: two triangles, six vertices. Six angles at most give
      // 15 vertices, within Draw's 18.
      for (int i = 0; i + 1 < n; ++i) {
        const glm::vec2 a = Edge(r, angles[i]), b = Edge(r, angles[i + 1]);
        out[static_cast<size_t>(v++)] = Vertex2D{c, map(c), glm::vec4(1)};
        out[static_cast<size_t>(v++)] = Vertex2D{a, map(a), glm::vec4(1)};
        out[static_cast<size_t>(v++)] = Vertex2D{b, map(b), glm::vec4(1)};
      }
      return v;
    }
  }
  return 0;
}

void UIImage::Draw(const UIFrame& frame, const UIDrawContext& ctx) {
  const glm::vec4 c = drawColor();
  if (c.a <= 0 || !ctx.renderer) return;
  Vertex2D v[18];
  const int n = Geometry(frame.rect, v);
  for (int i = 0; i < n; ++i) {
    v[i].position = frame.ToScreen(v[i].position);
    // Replaces the white that Geometry writes.
    v[i].color = c;
  }
  if (n)
    ctx.renderer->DrawTriangles(std::span<const Vertex2D>(v, static_cast<size_t>(n)), sprite ? sprite->texture : 0,
                                ctx.sortOrder, ctx.clip);
}

}  // namespace engine
