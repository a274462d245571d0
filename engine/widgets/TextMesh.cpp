/*
 * Draws text placed in the 3D world as flat quads in the 2D layer. Enabled meshes register
 * themselves in one shared list, which is walked once a main camera exists. Each mesh rasterises
 * at its font size, scales the raster to world units, and projects its four corners through the
 * camera.
 */
#include "engine/widgets/TextMesh.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"

namespace engine {
namespace {
// The list holds plain pointers, so a mesh has to be disabled before it is destroyed.
std::vector<TextMesh*>& Enabled() {
  static std::vector<TextMesh*> list;
  return list;
}
}  // namespace

void TextMesh::OnEnable() {
  auto& l = Enabled();
  // A second entry would draw the mesh twice.
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void TextMesh::OnDisable() { std::erase(Enabled(), this); }

TextStyle TextMesh::Style() const {
  TextStyle s;
  s.font = font_;
  s.pixelSize = std::max(1, fontSize);
  s.align = alignment;
  s.alignByDirection = true;
  s.direction = direction;
  s.lineSpacing = lineSpacing;
  return s;
}

const TextLayout& TextMesh::layout() {
  cache_.Update(text_, Style());
  return cache_.layout();
}

void TextMesh::DrawAll(Renderer2D& r) {
  if (Enabled().empty()) return;
  const Camera* cam = Camera::main();
  if (!cam) return;
  for (TextMesh* t : Enabled())
    if (t->alive() && t->isActiveAndEnabled()) t->Draw(r);
}

void TextMesh::Draw(Renderer2D& r) {
  cache_.Update(text_, Style());
  const Camera* cam = Camera::main();
  if (!cam || !cache_.texture() || color.a <= 0) return;
  const glm::vec2 px(cache_.size());
  // With font size 32 and character size 0.25 a raster pixel is 1/128 of a unit, so a raster 64
  // pixels high stands 0.5 units tall.
  const float unit = characterSize / static_cast<float>(std::max(1, fontSize));  // world units per raster pixel
  const glm::vec2 size = px * unit;
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  // Columns 0, 1, 2 move the left edge by none, half or all of the width.
  const float left = -size.x * 0.5f * static_cast<float>(column);
  const float top = size.y * 0.5f * static_cast<float>(row);
  const Transform& tr = transform();
  const glm::vec3 scale = tr.lossyScale();
  const glm::vec3 ax = tr.right() * scale.x, ay = tr.up() * scale.y, o = tr.position();
  const glm::vec2 local[4] = {{left, top}, {left + size.x, top}, {left + size.x, top - size.y}, {left, top - size.y}};
  glm::vec2 p[4];
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 s = cam->WorldToScreenPoint(o + ax * local[i].x + ay * local[i].y);
    // One corner behind the camera drops the whole quad, as its projection would be meaningless.
    if (s.z <= 0) return;  // behind the camera
    p[i] = glm::vec2(s);
  }
  const glm::vec4 c = color;
  const Vertex2D v[6] = {{p[0], {0, 0}, c}, {p[1], {1, 0}, c}, {p[2], {1, 1}, c},
                         {p[0], {0, 0}, c}, {p[2], {1, 1}, c}, {p[3], {0, 1}, c}};
  r.DrawTriangles(v, cache_.texture(), kSortOrder);
}

}  // namespace engine
