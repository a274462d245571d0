#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/widgets/Graphic.h"

namespace engine {

// A picture: a texture and the part of it shown. Shared, so the same picture compares equal.
struct Sprite {
  std::string name;
  TextureId texture = 0;
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0 (top-left), u1, v1
  glm::vec2 size{0};         // pixels
};

enum class ImageType : uint8_t { Simple, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

// An interface image: a sprite (or a plain colour without one), tinted, optionally filled in
// part from one side or around its centre (bars, gauges, timers).
class UIImage : public Graphic {
 public:
  BM_CLONEABLE(UIImage)

  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  float fillAmount = 1;       // 0..1
  bool fillClockwise = true;  // radial fills

  void Draw(const UIFrame& frame, const UIDrawContext& ctx) override;

  // The part of the rectangle drawn, as triangles in local units with their uv (for tests and
  // the draw itself). Returns the vertex count written (at most 18).
  int Geometry(const UIRect& rect, std::span<Vertex2D> out) const;
};

}  // namespace engine
