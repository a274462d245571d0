#pragma once
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

// A model built from primitives, gathered by material so it draws as one mesh per colour. Build
// it once and put it under as many objects as needed: the meshes are shared.
class ModelParts {
 public:
  using MaterialRef = std::shared_ptr<engine::Material>;

  void Add(const MaterialRef& m, const engine::Mesh& part, const glm::mat4& at);
  void Box(const MaterialRef& m, glm::vec3 size, glm::vec3 at, glm::vec3 euler = glm::vec3(0));
  void RoundBox(const MaterialRef& m, glm::vec3 size, float radius, glm::vec3 at, glm::vec3 euler = glm::vec3(0));
  // Cylinders and cones stand along y; euler turns them (90, 0, 0) along z, (0, 0, 90) along x.
  void Cylinder(const MaterialRef& m, float radius, float height, glm::vec3 at, glm::vec3 euler = glm::vec3(0),
                int segments = 16);
  void Cone(const MaterialRef& m, float radius, float height, glm::vec3 at, glm::vec3 euler = glm::vec3(0),
            int segments = 16);
  void Sphere(const MaterialRef& m, float radius, glm::vec3 at, glm::vec3 scale = glm::vec3(1), int rings = 8,
              int segments = 14);
  // A cut cone standing on its wide end (towers, lamp shades), centred at `at`.
  void Frustum(const MaterialRef& m, float bottomRadius, float topRadius, float height, glm::vec3 at,
               int segments = 16);
  // A wheel along z at `at`: tyre and hub.
  void Wheel(float radius, float width, glm::vec3 at);

  // One child per material under parent, in the order the materials were first used; gives the
  // first child.
  engine::GameObject* Build(engine::GameObject& parent, const char* name = "Look") const;
  bool empty() const { return parts_.empty(); }

  static glm::mat4 At(glm::vec3 position, glm::vec3 euler = glm::vec3(0), glm::vec3 scale = glm::vec3(1));

 private:
  std::vector<std::pair<MaterialRef, std::shared_ptr<engine::Mesh>>> parts_;
};
