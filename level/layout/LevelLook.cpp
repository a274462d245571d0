/*
 * Gives a built layout its visible shapes. Parts creates the shared meshes and materials once,
 * Register offers the grass materials as assets, and Dress reads the tags and positions of the
 * layout's cells to decide what to draw. Dress appends fixed scenery to one mesh per material
 * under a new "Ground" object, while stones and driftwood get a model inside their own cell. It
 * needs the finished layout, since it looks for the "Cells" and "Objects" children by name.
 */
#include "level/layout/LevelLook.h"

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"
#include "foundation/LevelManager.h"
#include "foundation/Point.h"
#include "level/grid/GrassMaterialLoader.h"
#include "level/grid/StartPoint.h"
#include "level/layout/SetLook.h"

namespace LevelLook {
namespace {

using glm::vec3;
using glm::vec4;
namespace GEL = GameElementsList;

// Copies every part, moved by its matrix, into one new mesh, so a shape of several pieces is drawn
// with one material. Bounds are computed once, after the last part.
std::shared_ptr<engine::Mesh> Combined(
    std::initializer_list<std::pair<std::shared_ptr<engine::Mesh>, glm::mat4>> parts) {
  auto m = std::make_shared<engine::Mesh>();
  for (const auto& [part, at] : parts) m->Append(*part, at);
  m->RecalculateBounds();
  return m;
}

// Scales first and moves second, so the offset p is not scaled. A glm::rotate applied to the
// result acts on the mesh before both.
glm::mat4 T(vec3 p, vec3 s = vec3(1)) { return glm::scale(glm::translate(glm::mat4(1), p), s); }

// The part's triangles whose first corner's normal passes keep, with only the corners they use.
template <class Keep>
std::shared_ptr<engine::Mesh> Faces(const engine::Mesh& part, Keep keep) {
  auto m = std::make_shared<engine::Mesh>();
  // Maps an old corner index to its new one, with -1 for a corner not copied yet. If the triangles
  // 4,5,6 and 4,6,7 are the first ones kept, they become 0,1,2 and 0,2,3, and the shared corners
  // are stored once.
  std::vector<int> moved(part.vertices.size(), -1);
  for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    if (!keep(part.vertices[part.indices[i]].normal)) continue;
    for (size_t k = i; k < i + 3; ++k) {
      int& to = moved[part.indices[k]];
      if (to < 0) {
        to = static_cast<int>(m->vertices.size());
        m->vertices.push_back(part.vertices[part.indices[k]]);
      }
      m->indices.push_back(static_cast<uint32_t>(to));
    }
  }
  m->RecalculateBounds();
  return m;
}

// What stands on the ground never shows its underside to a camera above it.
std::shared_ptr<engine::Mesh> Standing(const engine::Mesh& part) {
  // The limit drops only faces pointing almost straight down; the slanted faces of a rounded lower
  // edge stay.
  return Faces(part, [](vec3 n) { return n.y > -0.99f; });
}

// A ground tile shows its top, and a side only where no ground lies beside it: the sides
// between tiles are hidden. Indexed by the open sides, bits +x, -x, +z, -z.
const std::shared_ptr<engine::Mesh>& GroundTile(int openSides) {
  // All 16 variants are cut from the shared tile on the first call and then reused, so a ground
  // cell costs only a lookup and an append.
  static const auto tiles = [] {
    std::array<std::shared_ptr<engine::Mesh>, 16> t;
    for (int open = 0; open < 16; ++open)
      t[static_cast<size_t>(open)] = Faces(*Parts().tile, [open](vec3 n) {
        // For open = 5, bits 1 and 4, the top and the +x and +z sides stay. The underside passes
        // no test and is dropped from every variant.
        return n.y > 0.5f || (n.x > 0.5f && (open & 1)) || (n.x < -0.5f && (open & 2)) ||
               (n.z > 0.5f && (open & 4)) || (n.z < -0.5f && (open & 8));
      });
    return t;
  }();
  return tiles[static_cast<size_t>(openSides & 15)];
}

}  // namespace

// Built on the first call and shared from then on: a change to one of these meshes or materials
// shows wherever it is used.
const Looks& Parts() {
  static const Looks l = [] {
    Looks k;
    // Rounded edges a few pixels wide need few rings: each triangle costs a software
    // rasteriser far more than its pixels do.
    k.tile = Combined({{engine::Mesh::Box(vec3(1.0f, 0.04f, 1.0f)), T(vec3(0, -0.02f, 0))}});
    // Raised by half its height of 0.2 to stand on y = 0. The width of 0.94 leaves a gap of 0.06
    // between tiles on neighbouring cells.
    k.grass = Standing(*Combined({{engine::Mesh::RoundedBox(vec3(0.94f, 0.2f, 0.94f), 0.05f, 1), T(vec3(0, 0.1f, 0))}}));
    k.trunk = Combined({{engine::Mesh::Cylinder(0.09f, 0.6f, 10), T(vec3(0, 0.3f, 0))}});
    k.crown = Combined({{engine::Mesh::Cone(0.42f, 0.7f, 12), T(vec3(0, 0.75f, 0))},
                        {engine::Mesh::Cone(0.32f, 0.55f, 12), T(vec3(0, 1.1f, 0))}});
    // The large sphere is flattened to a half height of 0.34 * 0.55 = 0.187 around y = 0.12, so it
    // reaches from -0.067 to 0.307 and sits partly in the ground.
    k.stone = Combined({{engine::Mesh::Sphere(0.34f, 8, 12), T(vec3(0, 0.12f, 0), vec3(1, 0.55f, 0.85f))},
                        {engine::Mesh::Sphere(0.18f, 6, 10), T(vec3(0.18f, 0.08f, 0.15f), vec3(1, 0.7f, 1))}});
    // The quarter turn about z lays the upright cylinder along x; its centre is as high as its
    // radius of 0.12, so it rests on the ground.
    k.log = Combined({{engine::Mesh::Cylinder(0.12f, 0.75f, 10),
                       glm::rotate(T(vec3(0, 0.12f, 0)), glm::radians(90.0f), vec3(0, 0, 1))},
                      {engine::Mesh::Cylinder(0.08f, 0.5f, 8),
                       glm::rotate(T(vec3(0.05f, 0.1f, 0.12f)), glm::radians(80.0f), vec3(1, 0, 0))}});
    k.border =
        Standing(*Combined({{engine::Mesh::RoundedBox(vec3(0.98f, 0.55f, 0.98f), 0.12f, 2), T(vec3(0, 0.27f, 0))}}));
    k.sprinkler = Combined({{engine::Mesh::Cylinder(0.12f, 0.25f, 10), T(vec3(0, 0.12f, 0))}});
    // Rough tufts standing out of the grass that crates cannot be pushed over.
    k.tufts = std::make_shared<engine::Mesh>();
    // One cone is copied to five spots. Each copy is lifted by 0.33 because the grass block
    // already fills the height up to 0.2.
    const auto tuft = engine::Mesh::Cone(0.09f, 0.26f, 6);
    for (const vec3 at : {vec3(-0.28f, 0, -0.26f), vec3(0.27f, 0, -0.29f), vec3(-0.25f, 0, 0.3f), vec3(0.3f, 0, 0.25f),
                          vec3(0.02f, 0, 0.02f)})
      k.tufts->Append(*tuft, T(at + vec3(0, 0.33f, 0)));
    k.tufts->RecalculateBounds();
    // Dress also uses a material's name to name the object that carries its merged mesh.
    k.lawn = engine::Material::Create(vec4(0.52f, 0.62f, 0.3f, 1), "CutLawn");
    k.sand = engine::Material::Create(vec4(0.86f, 0.76f, 0.52f, 1), "Sand");
    k.lawn->castShadows = k.sand->castShadows = false;  // flat ground shades nothing
    k.bark = engine::Material::Create(vec4(0.42f, 0.27f, 0.15f, 1), "Bark");
    k.leaves = engine::Material::Create(vec4(0.13f, 0.45f, 0.2f, 1), "Leaves");
    k.rock = engine::Material::Create(vec4(0.55f, 0.55f, 0.58f, 1), "Rock");
    k.wood = engine::Material::Create(vec4(0.5f, 0.36f, 0.22f, 1), "Driftwood");
    k.hedge = engine::Material::Create(vec4(0.18f, 0.36f, 0.16f, 1), "Hedge");
    k.water = engine::Material::Create(vec4(0.25f, 0.5f, 0.85f, 1), "Sprinkler");
    k.bank = engine::Material::Create(vec4(0.36f, 0.29f, 0.19f, 1), "Bank");
    k.straw = engine::Material::Create(vec4(0.66f, 0.62f, 0.26f, 1), "Tufts");
    return k;
  }();
  return l;
}

namespace {

// Puts the mesh on a child of the cell, so it moves and disappears with the cell, which a part
// merged into the ground meshes could not do.
void Model(engine::GameObject& cell, const std::shared_ptr<engine::Mesh>& mesh,
           const std::shared_ptr<engine::Material>& m) {
  engine::GameObject* g = engine::GameObject::Create("Look", &cell.transform());
  g->AddComponent<engine::MeshRenderer>(mesh, m);
}

// Ten greens: the first is the usual lawn, the others patches of a different shade.
vec4 GrassShade(int i) {
  static const vec4 shades[10] = {
      {0.16f, 0.5f, 0.12f, 1}, {0.14f, 0.45f, 0.11f, 1}, {0.2f, 0.55f, 0.14f, 1}, {0.13f, 0.48f, 0.16f, 1},
      {0.22f, 0.52f, 0.1f, 1}, {0.15f, 0.42f, 0.1f, 1},  {0.18f, 0.5f, 0.2f, 1},  {0.12f, 0.5f, 0.12f, 1},
      {0.21f, 0.47f, 0.1f, 1}, {0.14f, 0.53f, 0.17f, 1},
  };
  // Does no range check: i must be 0 to 9. Register numbers its assets from 1 and passes i - 1, so
  // Grass1 gets the first shade.
  return shades[i];
}

}  // namespace

void Register() {
  for (int i = 1; i <= 10; ++i) {
    const std::string path = "Materials/AroundWorld/Grass" + std::to_string(i);
    // The callback captures i by value because it can run after the loop has ended; the material
    // is created only when it runs.
    engine::Resources::RegisterAsset<engine::Material>(path, [i] {
      auto m = engine::Material::Create(GrassShade(i - 1), "Grass" + std::to_string(i));
      // A tile's shadow is a thin line in the gap beside it; cast, every cut would redraw the
      // shadows of the whole lawn.
      m->castShadows = false;
      return m;
    });
  }
  GrassMaterialLoader::MaterialsInited = false;  // the assets may be new
}

// Leaves a layout without "Cells" untouched. Every call creates another "Ground" object, so a
// layout should be dressed once.
void Dress(engine::GameObject& layout) {
  const Looks& l = Parts();
  engine::Transform* cells = layout.transform().Find("Cells");
  if (!cells) return;
  // What never changes is one mesh per look: the ground, the hedges and the trees.
  auto lawn = std::make_shared<engine::Mesh>(), sand = std::make_shared<engine::Mesh>();
  auto hedges = std::make_shared<engine::Mesh>(), trunks = std::make_shared<engine::Mesh>();
  auto crowns = std::make_shared<engine::Mesh>();
  // A start cell where nothing stands (the endless lawn's) still gets its ground.
  const StartPoint* start = layout.GetComponentInChildren<StartPoint>();
  // Means that the start cell needs no extra tile. It begins true when there is no start marker,
  // which also keeps start from being used while null.
  bool startGround = !start;
  auto isGround = [](const std::string& kind) {
    // These kinds all show lawn. Sand is ground too, but goes into its own mesh because its
    // material differs.
    return kind == GEL::GRASS || kind == GEL::FREE || kind == GEL::GRASS_BLOCK_BOX_MOVING;
  };
  // Rounds to whole cells, so that 2.9999 and 3.0 give the same key in the set.
  auto cellOf = [](glm::vec3 p) { return std::pair<long, long>(std::lround(p.x), std::lround(p.z)); };
  // Has to be complete before openSides is asked about any cell, which is why the children are
  // walked twice. Grass and sand share the set, so no side is drawn between them.
  std::set<std::pair<long, long>> groundCells;
  for (engine::Transform* t : cells->children())
    if (isGround(t->gameObject()->tag()) || t->gameObject()->tag() == GEL::SAND) groundCells.insert(cellOf(t->position()));
  auto openSides = [&](glm::vec3 p) {
    const auto [x, z] = cellOf(p);
    // A cell whose only neighbours are at +x and +z gets 0 | 2 | 0 | 8 = 10, the tile with its top
    // and its -x and -z sides.
    return (groundCells.count({x + 1, z}) ? 0 : 1) | (groundCells.count({x - 1, z}) ? 0 : 2) |
           (groundCells.count({x, z + 1}) ? 0 : 4) | (groundCells.count({x, z - 1}) ? 0 : 8);
  };
  for (engine::Transform* t : cells->children()) {
    engine::GameObject& cell = *t->gameObject();
    const std::string& kind = cell.tag();
    // Carries the position only: a rotation or scale of the cell does not reach the merged meshes.
    const glm::mat4 at = glm::translate(glm::mat4(1), t->position());
    const bool ground = isGround(kind);
    if (ground) lawn->Append(*GroundTile(openSides(t->position())), at);
    if (kind == GEL::SAND) sand->Append(*GroundTile(openSides(t->position())), at);
    // Stays true once a ground cell on the start's point is found; the remaining cells skip the
    // comparison.
    if ((ground || kind == GEL::SAND) && !startGround)
      startGround = Modules::Point::GetPoint(t->position()) == Modules::Point::GetPoint(start->transform().position());
    if (kind == GEL::TREE) {
      // Trunk and crown go into separate meshes because each merged mesh has a single material.
      trunks->Append(*l.trunk, at);
      crowns->Append(*l.crown, at);
    } else if (kind == GEL::BORDER_ELEMENT) {
      hedges->Append(*l.border, at);
    } else if (kind == GEL::STONE) {
      Model(cell, l.stone, l.rock);
    } else if (kind == GEL::DRIFTWOOD) {
      Model(cell, l.log, l.wood);  // goes with its cell when the mower breaks it
    }
  }
  if (!startGround) {
    const glm::vec3 p = start->transform().position();
    // Uses the full tile with all its sides, rounded to the cell's centre and set at height 0
    // whatever the marker's height.
    lawn->Append(*l.tile, glm::translate(glm::mat4(1), glm::vec3(std::round(p.x), 0, std::round(p.z))));
  }
  // Water lies below the lawn: earth banks where it meets the ground.
  auto banks = std::make_shared<engine::Mesh>();
  // The set answers whether a neighbour is water; the list keeps the exact positions, with the
  // height the banks are placed from. Both "Cells" and "Objects" are searched because a Water
  // entry among the level's objects replaces the cell of its row.
  std::set<std::pair<int, int>> water;
  std::vector<glm::vec3> waterAt;
  for (const char* part : {"Cells", "Objects"})
    if (engine::Transform* t = layout.transform().Find(part))
      for (engine::Transform* c : t->children())
        if (c->gameObject()->tag() == GEL::WATER) {
          const glm::vec3 p = c->position();
          water.insert({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))});
          waterAt.push_back(p);
        }
  const std::shared_ptr<engine::Mesh> bank = engine::Mesh::Box(vec3(1.0f, 0.45f, 0.04f));
  for (const glm::vec3& p : waterAt) {
    const int x = static_cast<int>(std::lround(p.x)), z = static_cast<int>(std::lround(p.z));
    // Pairs a step in x and z with a turn about y. The bank box is long in x, so it fits the two z
    // sides as it is and needs 90 degrees for the two x sides.
    const std::pair<glm::ivec2, float> sides[] = {{{0, 1}, 0.f}, {{0, -1}, 0.f}, {{1, 0}, 90.f}, {{-1, 0}, 90.f}};
    for (const auto& [d, yaw] : sides) {
      // No bank between two water cells, so a pond is lined only along its outer edge.
      if (water.count({x + d.x, z + d.y})) continue;
      // 0.48 is half a cell less half the bank's thickness of 0.04, so its outer face ends at the
      // cell's edge; -0.225 is half its height, so its top is level with p. For water at (3, 0, 5)
      // with none at x = 4, the centre is (3.48, -0.225, 5) and the bank spans x from 3.46 to 3.5.
      const vec3 edge = p + vec3(0.48f * static_cast<float>(d.x), -0.225f, 0.48f * static_cast<float>(d.y));
      banks->Append(*bank, glm::rotate(glm::translate(glm::mat4(1), edge), glm::radians(yaw), vec3(0, 1, 0)));
    }
  }
  engine::GameObject* ground = engine::GameObject::Create("Ground", &layout.transform());
  std::shared_ptr<engine::Material> walls = SetLook::Walls(LevelManager::CurrentType());
  // The level type may have no wall material of its own; the plain hedge then stands in.
  if (!walls) walls = l.hedge;
  const std::pair<std::shared_ptr<engine::Mesh>, std::shared_ptr<engine::Material>> parts[] = {
      {lawn, l.lawn}, {sand, l.sand}, {hedges, walls}, {trunks, l.bark}, {crowns, l.leaves}, {banks, l.bank}};
  for (const auto& [mesh, material] : parts) {
    // A look that nothing used gets no object: a level without water has no "Bank" under "Ground".
    if (mesh->vertices.empty()) continue;
    // The appends above do not update the bounds, so they are computed here, once, before the mesh
    // goes to its renderer.
    mesh->RecalculateBounds();
    engine::GameObject* g = engine::GameObject::Create(material->name, &ground->transform());
    g->AddComponent<engine::MeshRenderer>(mesh, material);
  }
}

}  // namespace LevelLook
