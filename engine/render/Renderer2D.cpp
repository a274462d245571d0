/*
 * Collects interface quads and triangles into one shared vertex array, plus batches that each name
 * a run of it with a texture, sort order and clip. DrawQuad and DrawTriangles both feed Append,
 * which grows the last batch or opens another. SortedBatches reorders the batches but not the
 * vertices, so each firstVertex stays valid until the lists are emptied. The texture calls pass
 * straight through to Textures.
 */
#include "engine/render/Renderer2D.h"

#include <algorithm>

#include "engine/render/detail/Texture.h"

namespace engine {

Renderer2D& Renderer2D::Instance() {
  static Renderer2D instance;
  return instance;
}

Renderer2D::Renderer2D() {
  vertices_.reserve(6 * 1024);
  batches_.reserve(256);
}
Renderer2D::~Renderer2D() = default;

TextureId Renderer2D::CreateTexture(int width, int height, const uint8_t* rgba, TextureFilter filter) {
  return Textures::Instance().Create(width, height, rgba, filter);
}
void Renderer2D::UpdateTexture(TextureId id, int width, int height, const uint8_t* rgba) {
  Textures::Instance().Update(id, width, height, rgba);
}
void Renderer2D::UpdateTextureRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
  Textures::Instance().UpdateRegion(id, x, y, width, height, rgba);
}
void Renderer2D::DestroyTexture(TextureId id) { Textures::Instance().Destroy(id); }
bool Renderer2D::HasTexture(TextureId id) const { return Textures::Instance().Has(id); }
glm::ivec2 Renderer2D::TextureSize(TextureId id) const { return Textures::Instance().Size(id); }

void Renderer2D::DrawQuad(const Quad2D& q) {
  const Rect2D& r = q.rect;
  // An empty or fully transparent quad adds no vertices and is left out of the quad count.
  if (r.w <= 0 || r.h <= 0 || q.color.a <= 0) return;
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
  const Vertex2D v[6] = {
      {{x0, y0}, {q.uv.x, q.uv.y}, q.color}, {{x1, y0}, {q.uv.z, q.uv.y}, q.color},
      {{x1, y1}, {q.uv.z, q.uv.w}, q.color}, {{x0, y0}, {q.uv.x, q.uv.y}, q.color},
      {{x1, y1}, {q.uv.z, q.uv.w}, q.color}, {{x0, y1}, {q.uv.x, q.uv.w}, q.color},
  };
  Append(v, 6, q.texture, q.sortOrder, q.clipped ? &q.clip : nullptr);
  ++quadCount_;
}

void Renderer2D::DrawTriangles(std::span<const Vertex2D> vertices, TextureId texture, int sortOrder,
                               const Rect2D* clip) {
  // Drops a trailing partial triangle: 8 vertices give 6, and 2 give 0, which appends nothing.
  size_t n = vertices.size() - vertices.size() % 3;
  if (n) Append(vertices.data(), n, texture, sortOrder, clip);
}

void Renderer2D::Append(const Vertex2D* v, size_t n, TextureId texture, int sortOrder, const Rect2D* clip) {
  auto sameClip = [&](const Batch& b) {
    if (b.clipped != (clip != nullptr)) return false;
    return !clip || (b.clip.x == clip->x && b.clip.y == clip->y && b.clip.w == clip->w && b.clip.h == clip->h);
  };
  uint32_t first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), v, v + n);
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    // The run must also end where the new vertices begin, because sorting can leave an older batch
    // at the back. Quads of order 5 then 1 sort to 1, 5; the last batch then ends at vertex 6
    // while first is 12, so another order 5 quad gets its own batch.
    if (last.texture == texture && last.sortOrder == sortOrder && sameClip(last) &&
        last.firstVertex + last.vertexCount == first) {
      last.vertexCount += static_cast<uint32_t>(n);
      return;
    }
    // Checking the last batch is enough: while sorted_ holds, it has the highest sort order in the
    // list.
    if (sortOrder < last.sortOrder) sorted_ = false;
  }
  batches_.push_back(Batch{texture, sortOrder, sequence_++, clip != nullptr, clip ? *clip : Rect2D{}, first,
                           static_cast<uint32_t>(n)});
}

const std::vector<Renderer2D::Batch>& Renderer2D::SortedBatches() {
  if (!sorted_) {
    // The sequence makes the order total, so the unstable sort (which does not allocate) keeps
    // submission order within one sort order.
    std::sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
      return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.sequence < b.sequence;
    });
    sorted_ = true;
  }
  return batches_;
}

void Renderer2D::Discard() {
  vertices_.clear();
  batches_.clear();
  sequence_ = 0;
  quadCount_ = 0;
  sorted_ = true;
}

}  // namespace engine
