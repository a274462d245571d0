/*
 * Builds the scenery's props and graffiti from boxes, cones, cylinders and spheres. Each model
 * function returns a ModelParts recipe; Look keeps all of them in one map, and Build finds a
 * recipe by name and makes it under the parent object. Materials come from Paint and Glow, which
 * share one map by name, so equal names mean the same material across models and for outside
 * callers too. Models stand around y = 0 with their fronts towards -z.
 */
#include "level/scenery/SceneryModels.h"

#include <algorithm>
#include <map>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "level/scenery/ModelParts.h"

namespace SceneryModels {
namespace {

using glm::vec3;
using glm::vec4;
using M = ModelParts::MaterialRef;

// Paint and Glow both store here, so a name can belong to only one of them: whichever asks first
// decides whether the material is lit.
std::map<std::string, M, std::less<>>& Materials() {
  static std::map<std::string, M, std::less<>> m;
  return m;
}

// A pyramid roof over a w x d rectangle, its eaves at y.
void Roof(ModelParts& p, const M& m, float w, float d, float y, float h) {
  // Applied from right to left. The four-sided cone of radius 1 is turned 45 degrees so that its
  // corners lie at about 0.7071 on both axes, then scaled to the rectangle: w = 1.85 puts them at
  // x = 0.925, half the width. Scaling before the turn would skew the base. The lift of h / 2 sets
  // the centred cone's base at y.
  const glm::mat4 at = glm::translate(glm::mat4(1), vec3(0, y + h / 2, 0)) *
                       glm::scale(glm::mat4(1), vec3(w * 0.7072f, 1, d * 0.7072f)) *
                       glm::rotate(glm::mat4(1), glm::radians(45.0f), vec3(0, 1, 0));
  p.Add(m, *engine::Mesh::Cone(1.0f, h, 4), at);
}

// A window on the front (-z) wall: a frame and a pane.
void Window(ModelParts& p, vec3 at, vec3 size, const M& pane) {
  // The frame is 0.06 larger each way and sits slightly further back than the pane. Their front
  // faces end up 0.015 apart, so the pane shows inside the frame and the two don't flicker.
  p.Box(Paint("WindowFrame", vec4(0.96f, 0.95f, 0.9f, 1)), size + vec3(0.06f, 0.06f, 0), at + vec3(0, 0, 0.005f));
  p.Box(pane, size, at - vec3(0, 0, 0.01f));
}

ModelParts FirTree() {
  ModelParts p;
  const M green = Paint("FirGreen", vec4(0.1f, 0.42f, 0.22f, 1));
  p.Cylinder(Paint("FirTrunk", vec4(0.42f, 0.27f, 0.15f, 1)), 0.09f, 0.3f, vec3(0, 0.15f, 0));
  // The three cones overlap in height, 0.25 to 0.95, 0.7 to 1.3 and 1.1 to 1.6, so no gap shows
  // between the tiers.
  p.Cone(green, 0.55f, 0.7f, vec3(0, 0.6f, 0), vec3(0), 14);
  p.Cone(green, 0.43f, 0.6f, vec3(0, 1.0f, 0), vec3(0), 14);
  p.Cone(green, 0.3f, 0.5f, vec3(0, 1.35f, 0), vec3(0), 14);
  p.Sphere(Glow("Star", vec4(1, 0.88f, 0.2f, 1)), 0.09f, vec3(0, 1.64f, 0));
  const M baubles[] = {Glow("BaubleRed", vec4(0.95f, 0.15f, 0.15f, 1)), Glow("BaubleGold", vec4(1, 0.8f, 0.2f, 1)),
                       Glow("BaubleBlue", vec4(0.25f, 0.5f, 1, 1))};
  const vec3 at[] = {{0.38f, 0.42f, -0.2f},   {-0.3f, 0.45f, -0.3f}, {0.05f, 0.5f, -0.45f}, {0.28f, 0.85f, -0.15f},
                     {-0.22f, 0.88f, -0.22f}, {0.1f, 1.2f, -0.22f},  {-0.4f, 0.4f, 0.15f},  {0.3f, 0.45f, 0.3f}};
  // The count must match the list of positions. Colours repeat in threes, which gives three red,
  // three gold and two blue.
  for (int i = 0; i < 8; ++i) p.Sphere(baubles[i % 3], 0.06f, at[i]);
  return p;
}

ModelParts Snowman() {
  ModelParts p;
  const M snow = Paint("Snow", vec4(0.97f, 0.98f, 1, 1));
  const M coal = Paint("Coal", vec4(0.08f, 0.08f, 0.1f, 1));
  // Each ball sinks a little into the one below: the lowest reaches up to 0.62 and the next begins
  // at 0.55.
  p.Sphere(snow, 0.32f, vec3(0, 0.3f, 0), vec3(1), 10, 16);
  p.Sphere(snow, 0.23f, vec3(0, 0.78f, 0), vec3(1), 10, 16);
  p.Sphere(snow, 0.17f, vec3(0, 1.13f, 0), vec3(1), 10, 16);
  for (float s : {-1.0f, 1.0f}) p.Sphere(coal, 0.025f, vec3(s * 0.06f, 1.18f, -0.15f));
  for (float y : {0.7f, 0.82f, 0.5f}) p.Sphere(coal, 0.03f, vec3(0, y, y > 0.6f ? -0.22f : -0.31f));
  // The quarter turn about x lays the upright cone along z, so that it sticks out of the face on
  // the eyes' side.
  p.Cone(Paint("Carrot", vec4(1, 0.5f, 0.1f, 1)), 0.035f, 0.18f, vec3(0, 1.12f, -0.24f), vec3(-90, 0, 0), 8);
  p.Cylinder(Paint("ScarfRed", vec4(0.85f, 0.12f, 0.15f, 1)), 0.19f, 0.07f, vec3(0, 0.98f, 0));
  p.Box(Paint("ScarfRed", vec4(0.85f, 0.12f, 0.15f, 1)), vec3(0.08f, 0.25f, 0.04f), vec3(0.1f, 0.86f, -0.18f));
  p.Cylinder(coal, 0.2f, 0.03f, vec3(0, 1.27f, 0));
  p.Cylinder(coal, 0.13f, 0.22f, vec3(0, 1.38f, 0));
  for (float s : {-1.0f, 1.0f})
    p.Cylinder(Paint("Twig", vec4(0.38f, 0.24f, 0.12f, 1)), 0.015f, 0.4f, vec3(s * 0.35f, 0.85f, 0),
               vec3(0, 0, s * 60));
  return p;
}

ModelParts Present() {
  ModelParts p;
  const M gold = Paint("Ribbon", vec4(1, 0.82f, 0.2f, 1));
  p.RoundBox(Paint("PresentRed", vec4(0.85f, 0.15f, 0.2f, 1)), vec3(0.5f, 0.4f, 0.5f), 0.02f, vec3(0, 0.2f, 0));
  // The ribbons are slightly larger than the box, 0.52 against 0.5 and 0.41 against 0.4, so they
  // stand out from its faces instead of sharing them.
  p.Box(gold, vec3(0.52f, 0.41f, 0.09f), vec3(0, 0.2f, 0));
  p.Box(gold, vec3(0.09f, 0.41f, 0.52f), vec3(0, 0.2f, 0));
  for (float s : {-1.0f, 1.0f}) p.Sphere(gold, 0.08f, vec3(s * 0.07f, 0.44f, 0), vec3(1, 0.6f, 0.5f));
  return p;
}

ModelParts House() {
  ModelParts p;
  const M pane = Glow("WindowLit", vec4(0.65f, 0.82f, 0.95f, 1));
  p.Box(Paint("HouseWall", vec4(0.95f, 0.88f, 0.72f, 1)), vec3(1.6f, 1.0f, 1.2f), vec3(0, 0.5f, 0));
  // The roof is 0.25 wider and deeper than the walls, which leaves eaves of 0.125 on each side.
  Roof(p, Paint("RoofTile", vec4(0.7f, 0.28f, 0.2f, 1)), 1.85f, 1.45f, 1.0f, 0.75f);
  // The chimney spans y = 1.3 to 1.8: its foot is hidden in the roof and its top clears the peak
  // at 1.75.
  p.Box(Paint("Brick", vec4(0.55f, 0.3f, 0.25f, 1)), vec3(0.2f, 0.5f, 0.2f), vec3(0.45f, 1.55f, 0.2f));
  p.Box(Paint("Door", vec4(0.45f, 0.28f, 0.16f, 1)), vec3(0.3f, 0.55f, 0.04f), vec3(0, 0.28f, -0.61f));
  for (float x : {-0.5f, 0.5f}) Window(p, vec3(x, 0.6f, -0.61f), vec3(0.3f, 0.3f, 0.02f), pane);
  return p;
}

ModelParts Barn() {
  ModelParts p;
  const M white = Paint("BarnTrim", vec4(0.96f, 0.95f, 0.9f, 1));
  p.Box(Paint("BarnRed", vec4(0.72f, 0.15f, 0.12f, 1)), vec3(1.8f, 1.1f, 1.3f), vec3(0, 0.55f, 0));
  Roof(p, Paint("BarnRoof", vec4(0.3f, 0.3f, 0.33f, 1)), 2.0f, 1.5f, 1.1f, 0.7f);
  p.Box(Paint("BarnDoor", vec4(0.6f, 0.12f, 0.1f, 1)), vec3(0.7f, 0.8f, 0.04f), vec3(0, 0.4f, -0.66f));
  // Door, bar and cross are centred at z = -0.66, -0.67 and -0.68, each a little further forward,
  // so the later ones stay visible over the earlier.
  p.Box(white, vec3(0.76f, 0.06f, 0.05f), vec3(0, 0.8f, -0.67f));
  for (float a : {-48.0f, 48.0f}) p.Box(white, vec3(1.0f, 0.05f, 0.05f), vec3(0, 0.4f, -0.68f), vec3(0, 0, a));
  p.Box(Paint("Hay", vec4(0.9f, 0.78f, 0.35f, 1)), vec3(0.3f, 0.25f, 0.04f), vec3(0, 1.3f, -0.66f));
  return p;
}

ModelParts Fence() {
  ModelParts p;
  const M wood = Paint("FenceWood", vec4(0.93f, 0.92f, 0.88f, 1));
  for (int i = 0; i < 5; ++i)
    p.Box(wood, vec3(0.08f, 0.6f, 0.08f), vec3(-0.8f + 0.4f * static_cast<float>(i), 0.3f, 0));
  // The rails sit at z = -0.05, so they pass in front of the posts, whose faces are at -0.04.
  for (float y : {0.22f, 0.45f}) p.Box(wood, vec3(1.75f, 0.07f, 0.04f), vec3(0, y, -0.05f));
  return p;
}

ModelParts Lamppost() {
  ModelParts p;
  const M iron = Paint("Iron", vec4(0.15f, 0.25f, 0.2f, 1));
  p.Cylinder(iron, 0.12f, 0.15f, vec3(0, 0.075f, 0));
  p.Cylinder(iron, 0.045f, 1.9f, vec3(0, 1.0f, 0), vec3(0), 10);
  p.Cone(iron, 0.16f, 0.14f, vec3(0, 2.0f, 0), vec3(0), 10);
  // The lamp is centred on the pole just under the cap and hides the pole's upper end.
  p.Sphere(Glow("LampLight", vec4(1, 0.92f, 0.6f, 1)), 0.12f, vec3(0, 1.88f, 0));
  return p;
}

ModelParts Bench() {
  ModelParts p;
  const M wood = Paint("BenchWood", vec4(0.6f, 0.4f, 0.22f, 1));
  const M iron = Paint("BenchIron", vec4(0.15f, 0.15f, 0.17f, 1));
  for (int i = 0; i < 3; ++i)
    p.Box(wood, vec3(1.3f, 0.04f, 0.1f), vec3(0, 0.4f, -0.12f + 0.12f * static_cast<float>(i)));
  for (int i = 0; i < 2; ++i)
    p.Box(wood, vec3(1.3f, 0.1f, 0.04f), vec3(0, 0.58f + 0.14f * static_cast<float>(i), 0.17f), vec3(-10, 0, 0));
  // The rear legs are 0.75 tall against 0.4 in front, since they also carry the two slats of the
  // back.
  for (float x : {-0.55f, 0.55f}) {
    p.Box(iron, vec3(0.05f, 0.4f, 0.05f), vec3(x, 0.2f, -0.12f));
    p.Box(iron, vec3(0.05f, 0.75f, 0.05f), vec3(x, 0.37f, 0.15f));
  }
  return p;
}

// Paint lying on the ground of a cell.
ModelParts PaintSplash() {
  ModelParts p;
  const M pink = Paint("SplashPink", vec4(0.95f, 0.2f, 0.6f, 1));
  const M cyan = Paint("SplashCyan", vec4(0.1f, 0.8f, 0.9f, 1));
  const M yellow = Paint("SplashYellow", vec4(1, 0.85f, 0.1f, 1));
  // The layers lie at slightly different heights, 0.03 for the pool, 0.031 for the drops and 0.034
  // for the yellow spot, so overlapping paint has no coinciding faces.
  p.Cylinder(pink, 0.28f, 0.01f, vec3(-0.05f, 0.03f, 0.05f), vec3(0), 12);
  const vec3 drops[] = {{0.3f, 0.031f, -0.2f}, {-0.33f, 0.031f, -0.25f}, {0.2f, 0.031f, 0.33f}, {-0.2f, 0.031f, 0.35f}};
  // Drops grow from radius 0.05 to 0.11 and alternate between pink and cyan.
  for (int i = 0; i < 4; ++i) p.Cylinder(i % 2 ? cyan : pink, 0.05f + 0.02f * static_cast<float>(i), 0.01f, drops[i]);
  p.Cylinder(yellow, 0.13f, 0.012f, vec3(0.12f, 0.034f, -0.08f), vec3(0), 10);
  return p;
}

ModelParts PaintTag() {
  ModelParts p;
  const M pink = Paint("SplashPink", vec4(0.95f, 0.2f, 0.6f, 1));
  const M lime = Paint("SplashLime", vec4(0.5f, 0.95f, 0.2f, 1));
  // Strokes 0.16 apart turn 50 degrees one way and then the other, which joins them into a zigzag.
  for (int i = 0; i < 5; ++i)
    p.Box(pink, vec3(0.26f, 0.012f, 0.06f), vec3(-0.32f + 0.16f * static_cast<float>(i), 0.03f, 0.05f),
          vec3(0, i % 2 ? 50.0f : -50.0f, 0));
  for (int i = 0; i < 4; ++i)
    p.Box(lime, vec3(0.2f, 0.012f, 0.05f), vec3(-0.24f + 0.16f * static_cast<float>(i), 0.032f, -0.25f),
          vec3(0, i % 2 ? -45.0f : 45.0f, 0));
  return p;
}

// The first call builds every recipe along with its materials; later calls only search. The map
// never changes afterwards, so the returned pointer stays valid. Its keys must cover PROPS and
// GRAFFITI: a name listed there but absent here would pass IsProp or IsGraffiti and still fail in
// Build.
const ModelParts* Look(std::string_view name) {
  static const std::map<std::string, ModelParts, std::less<>> looks = {
      {"FirTree", FirTree()},   {"Snowman", Snowman()}, {"Present", Present()},
      {"House", House()},       {"Barn", Barn()},       {"Fence", Fence()},
      {"Lamppost", Lamppost()}, {"Bench", Bench()},     {"PaintSplash", PaintSplash()},
      {"PaintTag", PaintTag()},
  };
  auto it = looks.find(name);
  return it == looks.end() ? nullptr : &it->second;
}

}  // namespace

bool IsProp(std::string_view name) { return std::find(PROPS.begin(), PROPS.end(), name) != PROPS.end(); }
bool IsGraffiti(std::string_view name) { return std::find(GRAFFITI.begin(), GRAFFITI.end(), name) != GRAFFITI.end(); }

bool Build(std::string_view model, engine::GameObject& parent) {
  const ModelParts* look = Look(model);
  if (!look) return false;
  look->Build(parent);
  return true;
}

// The mesh and material are shared pointers taken by value and moved on, so a caller keeps its own
// share and can pass the same ones to many parts.
engine::GameObject* Part(engine::GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                         std::shared_ptr<engine::Material> material) {
  engine::GameObject* g = engine::GameObject::Create(name, &parent.transform());
  g->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return g;
}

// The colour counts only on the first call for a name; later calls get the existing material
// whatever colour they pass. Since it is shared, changing a property on the result changes every
// object that uses it.
std::shared_ptr<engine::Material> Paint(const char* name, glm::vec4 colour) {
  auto& all = Materials();
  auto it = all.find(name);
  if (it != all.end()) return it->second;
  return all[name] = engine::Material::Create(colour, name);
}

std::shared_ptr<engine::Material> Glow(const char* name, glm::vec4 colour) {
  auto& all = Materials();
  auto it = all.find(name);
  if (it != all.end()) return it->second;
  auto m = engine::Material::Create(colour, name);
  // Set only when the material is made. Lamps and lit windows keep their full colour in the dark
  // and throw no shadow.
  m->lit = false;
  m->castShadows = false;
  return all[name] = m;
}

}  // namespace SceneryModels
