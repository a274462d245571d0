/*
 * Builds mud cells and runs the one spray they share. BuildCell puts the look, trigger and element
 * on a cell; Awake then makes the spray if none is held and narrows the trigger, and Start sets
 * the kind and joins the grid unless told not to. sprayEffect and DisableSprayEffect move, show
 * and hide that single spray, so the last call wins whichever cell makes it.
 */
#include "level/grid/Mud.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"

namespace {

using glm::vec3;
using glm::vec4;

struct MudLook {
  std::shared_ptr<engine::Mesh> pool, bubbles, sheen;
  std::shared_ptr<engine::Material> mud, bubble, shine;
};

// Built on first use and then shared by every mud cell, so changing one of these materials at run
// time changes them all.
const MudLook& Look() {
  static const MudLook l = [] {
    MudLook k;
    k.pool = engine::Mesh::RoundedBox(vec3(0.96f, 0.05f, 0.96f), 0.06f);
    // A few bubbles half sunk in the surface, of different sizes.
    k.bubbles = std::make_shared<engine::Mesh>();
    const std::pair<vec3, float> bubbles[] = {{{-0.22f, 0.03f, 0.18f}, 0.07f}, {{0.2f, 0.03f, -0.12f}, 0.05f},
                                              {{0.05f, 0.03f, 0.28f}, 0.04f},  {{-0.1f, 0.03f, -0.27f}, 0.035f},
                                              {{0.3f, 0.03f, 0.22f}, 0.03f}};
    // Each sphere is flattened first and then moved. The largest, of radius 0.07, becomes 0.042
    // high about y = 0.03, so it reaches from -0.012 to 0.072 and its foot stays sunk.
    for (const auto& [at, r] : bubbles)
      k.bubbles->Append(*engine::Mesh::Sphere(r, 6, 10),
                        glm::scale(glm::translate(glm::mat4(1), at), vec3(1, 0.6f, 1)));
    k.bubbles->RecalculateBounds();
    // Wet: pale streaks of reflected sky on the surface, bright rims on the bubbles.
    k.sheen = std::make_shared<engine::Mesh>();
    const std::pair<vec3, vec3> streaks[] = {{{0.12f, 0.011f, 0.08f}, {0.34f, 1, 0.1f}},
                                             {{-0.18f, 0.011f, -0.1f}, {0.22f, 1, 0.07f}}};
    // Applied to the points in the reverse of the written order: the unit square is turned by 20
    // degrees, then stretched, then moved. Stretching after the turn slants the streak instead of
    // keeping its corners square.
    for (const auto& [at, size] : streaks)
      k.sheen->Append(*engine::Mesh::Plane(glm::vec2(1)),
                      glm::rotate(glm::scale(glm::translate(glm::mat4(1), at), size), glm::radians(-20.0f),
                                  vec3(0, 1, 0)));
    k.sheen->RecalculateBounds();
    k.mud = engine::Material::Create(vec4(0.27f, 0.17f, 0.09f, 1), "Mud");
    k.bubble = engine::Material::Create(vec4(0.4f, 0.27f, 0.15f, 1), "MudBubble");
    k.bubble->rimProperty = "_RimWidth";
    k.bubble->SetFloat("_RimWidth", 0.8f);
    k.shine = engine::Material::Create(vec4(0.85f, 0.8f, 0.72f, 0.35f), "MudSheen");
    k.shine->blend = engine::BlendMode::Transparent;
    k.shine->lit = false;
    k.shine->castShadows = false;
    return k;
  }();
  return l;
}

// A brown puff thrown up and falling back while the mower sits in the mud.
void BuildSpray(engine::GameObject& g) {
  auto* e = g.AddComponent<engine::ParticleEmitter>();
  auto& s = e->simulation;
  s.minEnergy = 0.35f;
  s.maxEnergy = 0.7f;
  s.minEmission = s.maxEmission = 70;
  s.minSize = 0.06f;
  s.maxSize = 0.13f;
  s.worldVelocity = vec3(0, 1.6f, 0);
  s.rndVelocity = vec3(1.1f, 0.6f, 1.1f);
  s.force = vec3(0, -6, 0);
  s.ellipsoid = vec3(0.5f, 0.05f, 0.5f);
  s.startColor = vec4(0.36f, 0.23f, 0.12f, 1);
  s.sizeGrow = -0.5f;
  s.maxParticles = 80;
}

}  // namespace

void Mud::RegisterSpray() {
  // The check makes repeated calls harmless: Awake may come here again whenever no spray is held.
  if (!engine::Resources::HasPrefab(SPRAY_PATH)) engine::Resources::RegisterPrefab(SPRAY_PATH, BuildSpray);
}

Mud* Mud::BuildCell(engine::GameObject& cell, bool skipCorrectCollider, bool noRegister) {
  const MudLook& l = Look();
  cell.setTag(GameElementsList::MUD);
  engine::GameObject* look = engine::GameObject::Create("Look", &cell.transform());
  look->AddComponent<engine::MeshRenderer>(l.pool, l.mud);
  look->transform().setLocalPosition(vec3(0, -0.02f, 0));
  engine::GameObject* bubbles = engine::GameObject::Create("Bubbles", &cell.transform());
  bubbles->AddComponent<engine::MeshRenderer>(l.bubbles, l.bubble);
  engine::GameObject* sheen = engine::GameObject::Create("Sheen", &cell.transform());
  sheen->AddComponent<engine::MeshRenderer>(l.sheen, l.shine);
  // Wide at first; Awake cuts it to SIZE_COLLIDER unless skipCorrectCollider is set.
  auto* box = cell.AddComponent<engine::BoxCollider>(vec3(0.9f, 0.1f, 0.9f), vec3(0, 0.05f, 0));
  box->isTrigger = true;
  auto* m = new Mud();
  // Both flags are set before the component is added, so they are in place when Awake reads the
  // first and Start the second.
  m->skipCorrectCollider = skipCorrectCollider;
  m->noRegister = noRegister;
  // The cell takes ownership here; the returned pointer is only borrowed and must not be deleted.
  cell.AddComponent(std::unique_ptr<engine::Component>(m));
  return m;
}

void Mud::Awake() {
  if (!spray_) {
    RegisterSpray();
    if (const engine::Prefab* p = engine::Resources::LoadPrefab(SPRAY_PATH)) {
      engine::GameObject* g = engine::GameObject::Instantiate(*p);
      // Hidden at once, so that nothing sprays until a cell calls sprayEffect.
      g->SetActive(false);
      spray_ = g;
    }
  }
  if (!skipCorrectCollider) CorrectCollider();
}

void Mud::Start() {
  type = GameElementsList::MUD;
  if (!noRegister) init();
}

void Mud::CorrectCollider() {
  // Only the size changes, not the centre. A built cell goes from 0.9 to 0.15 across, so the
  // trigger answers near the middle of the cell and not at its edge.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->size = SIZE_COLLIDER;
}

void Mud::sprayEffect() {
  engine::GameObject* s = Spray();
  if (!s) return;
  // Moved before it is shown, so it does not appear at the cell that used it last.
  s->transform().setPosition(transform().position());
  s->SetActive(true);
}

void Mud::DisableSprayEffect() {
  if (engine::GameObject* s = Spray()) s->SetActive(false);
}
