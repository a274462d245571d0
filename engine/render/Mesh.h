#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;  // v = 0 at the top of a picture
};

// Triangles built in code. Winding is counter-clockwise seen from outside (right-handed).
// The GPU copy is made on first draw and again after MarkChanged().
class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh& other)
      : vertices(other.vertices), indices(other.indices), boundsMin(other.boundsMin), boundsMax(other.boundsMax) {}
  Mesh& operator=(const Mesh&) = delete;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  glm::vec3 boundsMin{0}, boundsMax{0};

  // Centred on the origin unless said otherwise.
  static std::shared_ptr<Mesh> Box(glm::vec3 size = glm::vec3(1));
  static std::shared_ptr<Mesh> RoundedBox(glm::vec3 size, float radius, int segments = 3);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 24);  // along y
  static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int segments = 24);  // base at -h/2, tip up
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int rings = 12, int segments = 24);
  static std::shared_ptr<Mesh> Plane(glm::vec2 size = glm::vec2(1), int subdivisions = 1);  // x-z, facing +y
  static std::shared_ptr<Mesh> Quad(glm::vec2 size = glm::vec2(1));                         // x-y, facing -z

  // Adds another mesh moved by a matrix (building a model from parts keeps it one draw).
  void Append(const Mesh& other, const glm::mat4& transform);
  void RecalculateBounds();
  void MarkChanged() { ++version_; }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  // GPU side, for the renderer.
  struct Gpu {
    unsigned vao = 0, vbo = 0, ebo = 0;
    unsigned generation = 0;  // GL context it was made in
    uint32_t version = ~0u;
  };
  Gpu& gpu() const { return gpu_; }
  uint32_t version() const { return version_; }

 private:
  mutable Gpu gpu_;
  uint32_t version_ = 0;
};

}  // namespace engine
