#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A texture handle shared by the 2D layer and 3D materials. 0 is "no texture" (plain white).
using TextureId = uint32_t;

enum class TextureFilter : uint8_t {
  Nearest,  // pixel faces and pixel art stay crisp
  Linear,
};

// A rectangle in screen pixels: origin top-left, y down.
struct Rect2D {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

// One axis-aligned quad of the interface.
struct Quad2D {
  Rect2D rect;                  // screen pixels
  glm::vec4 uv{0, 0, 1, 1};     // u0, v0 (top-left), u1, v1 (bottom-right); v runs down
  glm::vec4 color{1, 1, 1, 1};  // tint; alpha included
  TextureId texture = 0;
  int sortOrder = 0;     // lower draws first; equal orders keep submission order
  bool clipped = false;  // when set, only the part inside clip is drawn
  Rect2D clip;
};

struct Vertex2D {
  glm::vec2 position;  // screen pixels
  glm::vec2 uv;
  glm::vec4 color;
};

// The interface layer: quads and triangles in screen pixels drawn over the 3D scene after it,
// sorted by sort order. Submissions are kept for one frame: the renderer draws them at the end of
// the frame and empties the list (Discard() does the same when nothing is drawn, e.g. with no GL).
// Without GL everything here still works, it just never reaches the screen.
class Renderer2D {
 public:
  static Renderer2D& Instance();

  // Textures from RGBA8 pixels, rows top to bottom. Uploaded to GL on first use.
  TextureId CreateTexture(int width, int height, const uint8_t* rgba, TextureFilter filter = TextureFilter::Nearest);
  // Replaces the whole picture (size may change).
  void UpdateTexture(TextureId id, int width, int height, const uint8_t* rgba);
  // Replaces a part (a glyph in an atlas); the region must lie inside the texture.
  void UpdateTextureRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba);
  void DestroyTexture(TextureId id);
  bool HasTexture(TextureId id) const;
  glm::ivec2 TextureSize(TextureId id) const;  // (0, 0) when unknown

  void DrawQuad(const Quad2D& quad);
  // Any shape (rotated images, radial fills): vertices taken three at a time.
  void DrawTriangles(std::span<const Vertex2D> vertices, TextureId texture, int sortOrder,
                     const Rect2D* clip = nullptr);

  // Size of the drawable area in pixels (the window's drawable size, or the set size when headless).
  glm::ivec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }

  // What was submitted this frame, in draw order (sorted). For tests and the renderer.
  struct Batch {
    TextureId texture;
    int sortOrder;
    uint32_t sequence;
    bool clipped;
    Rect2D clip;
    uint32_t firstVertex;
    uint32_t vertexCount;
  };
  const std::vector<Batch>& SortedBatches();
  const std::vector<Vertex2D>& Vertices() const { return vertices_; }
  size_t QuadCount() const { return quadCount_; }
  void Discard();

  Renderer2D(const Renderer2D&) = delete;
  Renderer2D& operator=(const Renderer2D&) = delete;

 private:
  Renderer2D();
  ~Renderer2D();
  friend class Renderer;
  void Append(const Vertex2D* v, size_t n, TextureId texture, int sortOrder, const Rect2D* clip);

  glm::ivec2 screenSize_{1280, 720};
  std::vector<Vertex2D> vertices_;
  std::vector<Batch> batches_;
  uint32_t sequence_ = 0;
  size_t quadCount_ = 0;
  bool sorted_ = true;
};

}  // namespace engine
