/*
 * Dresses a cell as a pit out of four stacked parts and gives it a small trigger. The meshes and
 * materials are made on the first call and shared by all pits; each cell gets its own child
 * objects. Nothing here reacts to the trigger: the cell only carries the tag and the collider.
 */
#include "level/grid/Pit.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GameElementsList.h"

namespace Pit {
namespace {

using glm::vec3;
using glm::vec4;

struct Look {
  std::shared_ptr<engine::Mesh> floor, rim, wall, hole;
  std::shared_ptr<engine::Material> soil, earth, dark, black;
};

// Scales first and then moves, so the offset is not stretched by the size.
glm::mat4 T(vec3 p, vec3 s) { return glm::scale(glm::translate(glm::mat4(1), p), s); }

const Look& Parts() {
  static const Look l = [] {
    Look k;
    k.floor = engine::Mesh::Box(vec3(1.0f, 0.04f, 1.0f));
    // The rim: four banks of earth round the cell, a little raised.
    k.rim = std::make_shared<engine::Mesh>();
    auto bank = engine::Mesh::RoundedBox(vec3(1, 1, 1), 0.2f);
    // These two banks run the full width and cover 0.35 to 0.51 from the centre. The side banks
    // are 0.72 long, reaching 0.36 each way, so they overlap by 0.01 and leave no gap at the
    // corners.
    k.rim->Append(*bank, T(vec3(0, 0.01f, 0.43f), vec3(1.0f, 0.07f, 0.16f)));
    k.rim->Append(*bank, T(vec3(0, 0.01f, -0.43f), vec3(1.0f, 0.07f, 0.16f)));
    k.rim->Append(*bank, T(vec3(0.43f, 0.01f, 0), vec3(0.16f, 0.07f, 0.72f)));
    k.rim->Append(*bank, T(vec3(-0.43f, 0.01f, 0), vec3(0.16f, 0.07f, 0.72f)));
    k.rim->RecalculateBounds();
    // The walls going down, and the dark bottom.
    k.wall = engine::Mesh::Cylinder(0.36f, 0.3f, 20);
    k.hole = engine::Mesh::Cylinder(0.3f, 0.02f, 20);
    k.soil = engine::Material::Create(vec4(0.38f, 0.26f, 0.15f, 1), "PitSoil");
    k.earth = engine::Material::Create(vec4(0.47f, 0.32f, 0.18f, 1), "PitRim");
    k.dark = engine::Material::Create(vec4(0.16f, 0.1f, 0.06f, 1), "PitWall");
    k.black = engine::Material::Create(vec4(0.05f, 0.035f, 0.025f, 1), "PitBottom");
    k.black->lit = false;
    return k;
  }();
  return l;
}

void Part(engine::GameObject& cell, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
          const std::shared_ptr<engine::Material>& m, vec3 at) {
  engine::GameObject* g = engine::GameObject::Create(name, &cell.transform());
  g->AddComponent<engine::MeshRenderer>(mesh, m);
  g->transform().setLocalPosition(at);
}

}  // namespace

void BuildCell(engine::GameObject& cell) {
  const Look& l = Parts();
  cell.setTag(GameElementsList::FALL);
  Part(cell, "Floor", l.floor, l.soil, vec3(0, -0.02f, 0));
  Part(cell, "Rim", l.rim, l.earth, vec3(0));
  Part(cell, "Wall", l.wall, l.dark, vec3(0, -0.15f, 0));
  // The floor is 0.04 thick about y = -0.02, so its top is at 0. Lifting the disc by 0.005 keeps
  // it visible above the floor instead of hidden in it.
  Part(cell, "Bottom", l.hole, l.black, vec3(0, 0.005f, 0));
  // Raised by half its size, so the trigger stands on the ground from y = 0 to 0.1.
  auto* box = cell.AddComponent<engine::BoxCollider>(vec3(TRIGGER_SIZE), vec3(0, TRIGGER_SIZE / 2, 0));
  box->isTrigger = true;
}

}  // namespace Pit
