/*
 * Gathers primitive shapes into one mesh per material and hangs the result under game objects. The
 * shape methods make a mesh, place it with At and hand it to Add, which merges it into the mesh
 * kept for that material. Build only wraps the gathered meshes in child objects, so a part added
 * after it would also change the meshes already in use.
 */
#include "level/scenery/ModelParts.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "level/scenery/SceneryModels.h"

glm::mat4 ModelParts::At(glm::vec3 position, glm::vec3 euler, glm::vec3 scale) {
  // Applied right to left: scale, turn, move. With scale (1, 2, 1), no turn and position (5, 0,
  // 0), the point (0, 1, 0) lands at (5, 2, 0).
  return glm::translate(glm::mat4(1), position) * glm::mat4_cast(engine::Transform::EulerToQuat(euler)) *
         glm::scale(glm::mat4(1), scale);
}

void ModelParts::Add(const MaterialRef& m, const engine::Mesh& part, const glm::mat4& at) {
  // Materials match by pointer, so two made separately with equal colours get a mesh each.
  for (auto& [material, mesh] : parts_)
    if (material == m) {
      mesh->Append(part, at);
      return;
    }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->Append(part, at);
  parts_.emplace_back(m, mesh);
}

void ModelParts::Box(const MaterialRef& m, glm::vec3 size, glm::vec3 at, glm::vec3 euler) {
  Add(m, *engine::Mesh::Box(size), At(at, euler));
}

void ModelParts::RoundBox(const MaterialRef& m, glm::vec3 size, float radius, glm::vec3 at, glm::vec3 euler) {
  Add(m, *engine::Mesh::RoundedBox(size, radius), At(at, euler));
}

void ModelParts::Cylinder(const MaterialRef& m, float radius, float height, glm::vec3 at, glm::vec3 euler,
                          int segments) {
  Add(m, *engine::Mesh::Cylinder(radius, height, segments), At(at, euler));
}

void ModelParts::Cone(const MaterialRef& m, float radius, float height, glm::vec3 at, glm::vec3 euler, int segments) {
  Add(m, *engine::Mesh::Cone(radius, height, segments), At(at, euler));
}

void ModelParts::Sphere(const MaterialRef& m, float radius, glm::vec3 at, glm::vec3 scale, int rings, int segments) {
  Add(m, *engine::Mesh::Sphere(radius, rings, segments), At(at, glm::vec3(0), scale));
}

void ModelParts::Frustum(const MaterialRef& m, float bottomRadius, float topRadius, float height, glm::vec3 at,
                         int segments) {
  engine::Mesh f;
  // Tilts the side's normals: radii 2 and 1 over height 2 give 0.5 up for each unit outwards. The
  // height must not be zero.
  const float slope = (bottomRadius - topRadius) / height;
  auto ring = [&](float y, float r, float v) {
    // One vertex more than segments: the last repeats the first position with u = 1, so the
    // texture closes at the seam.
    for (int i = 0; i <= segments; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
      const glm::vec3 n = glm::normalize(glm::vec3(std::cos(a), slope, -std::sin(a)));
      f.vertices.push_back({glm::vec3(std::cos(a) * r, y, -std::sin(a) * r), n,
                            glm::vec2(static_cast<float>(i) / static_cast<float>(segments), v)});
    }
  };
  ring(-height / 2, bottomRadius, 1);
  ring(height / 2, topRadius, 0);
  // With 16 segments a row is 17 vertices, and the first quad is the triangles 0, 1, 18 and 0, 18,
  // 17.
  const uint32_t row = static_cast<uint32_t>(segments + 1);
  for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
    f.indices.insert(f.indices.end(), {i, i + 1, row + i + 1, i, row + i + 1, row + i});
  // The top cap; the bottom stands on something.
  const uint32_t centre = static_cast<uint32_t>(f.vertices.size());
  f.vertices.push_back({glm::vec3(0, height / 2, 0), glm::vec3(0, 1, 0), glm::vec2(0.5f)});
  // The rim is repeated because the cap's normals point straight up while the side's lean
  // outwards.
  for (int i = 0; i <= segments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    f.vertices.push_back({glm::vec3(std::cos(a) * topRadius, height / 2, -std::sin(a) * topRadius), glm::vec3(0, 1, 0),
                          glm::vec2(0.5f)});
  }
  for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
    f.indices.insert(f.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
  Add(m, f, At(at));
}

void ModelParts::Wheel(float radius, float width, glm::vec3 at) {
  // Static, so that all wheels use the same two materials and Add can merge them.
  static const auto tyre = SceneryModels::Paint("Tyre", glm::vec4(0.12f, 0.12f, 0.13f, 1));
  static const auto hub = SceneryModels::Paint("Hub", glm::vec4(0.75f, 0.76f, 0.78f, 1));
  Cylinder(tyre, radius, width, at, glm::vec3(90, 0, 0), 14);
  // The hub stands out 0.01 on each side, which keeps its end faces off the tyre's.
  Cylinder(hub, radius * 0.45f, width + 0.02f, at, glm::vec3(90, 0, 0), 10);
}

// Gives null when no part was added.
engine::GameObject* ModelParts::Build(engine::GameObject& parent, const char* name) const {
  engine::GameObject* first = nullptr;
  for (const auto& [material, mesh] : parts_) {
    if (mesh->boundsMin == mesh->boundsMax) mesh->RecalculateBounds();
    engine::GameObject* g = engine::GameObject::Create(name, &parent.transform());
    g->AddComponent<engine::MeshRenderer>(mesh, material);
    if (!first) first = g;
  }
  return first;
}
