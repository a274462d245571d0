/*
 * Builds the visible side of the monsters: the tuft body, its shadow, the pale ghosts of the
 * respawn marker and the blast. A monster's name is reduced to a Tint, the tint's key selects a
 * cached model, and that model is built onto a new child object, so names with the same tint share
 * one recipe and its materials. The ghosts take the same path with keys of their own. Explosion
 * and RespawnMarker fill a given root and join its children to the component that drives them.
 */
#include "combat/monsters/MonsterLooks.h"

#include <cmath>
#include <map>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "combat/monsters/ExplosionMobile.h"
#include "combat/monsters/RespawnTimer.h"
#include "combat/monsters/Rival.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/SoundOnEnable.h"
#include "level/hud/CloudGameObject.h"
#include "level/scenery/ModelParts.h"

namespace MonsterLooks {
namespace {

using glm::vec3;
using glm::vec4;
using M = std::shared_ptr<engine::Material>;

// How high the body rests: its hop dips 0.2 below this.
constexpr float kRest = 0.2f;

// key names the colour scheme in the material and model caches, so two schemes must not share one.
struct Tint {
  const char* key;
  vec4 body, blades;
  bool gilded = false;
};

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The first matching part of the name wins, so order counts: a name with both "Gold" and "Devil"
// comes out gold. A name that matches nothing, such as "GrassMonster", gets the green grass.
Tint TintOf(const std::string& name) {
  // The crazy boss is the gold crazy monster, as the tutorial calls it.
  if (Has(name, "Gold") || Has(name, "Spittle") || Has(name, "CrazyMonsterBoss"))
    return {"Gold", {0.96f, 0.74f, 0.18f, 1}, {1.0f, 0.86f, 0.35f, 1}, true};
  if (Has(name, "GrassMonsterBig")) return {"DarkGrass", {0.07f, 0.3f, 0.13f, 1}, {0.22f, 0.45f, 0.1f, 1}};
  if (Has(name, "CookiesMan")) return {"Cookies", {0.62f, 0.4f, 0.2f, 1}, {0.42f, 0.25f, 0.12f, 1}};
  if (Has(name, "MarshmallowMan")) return {"Marshmallow", {0.98f, 0.95f, 0.93f, 1}, {1.0f, 0.78f, 0.85f, 1}};
  if (Has(name, "Devil")) return {"Devil", {0.86f, 0.16f, 0.12f, 1}, {0.58f, 0.07f, 0.05f, 1}};
  if (Has(name, "Robot") || Has(name, "Terminator")) return {"Robot", {0.6f, 0.62f, 0.66f, 1}, {0.42f, 0.44f, 0.48f, 1}};
  return {"Grass", {0.16f, 0.52f, 0.27f, 1}, {0.62f, 0.88f, 0.2f, 1}};
}

// Keeps one material per name; colour and ghost count only when the name is first used. That is
// why ghosts need names of their own, such as "GrassGhostBody" beside "GrassBody".
M Paint(const std::string& name, vec4 c, bool ghost = false) {
  static std::map<std::string, M> all;
  auto& m = all[name];
  if (m) return m;
  // A ghost is the colour washed out toward white, and see-through.
  if (ghost) c = glm::mix(c, vec4(1), 0.45f);
  // For a ghost of the grass body the red of 0.16 has become 0.16 * 0.55 + 0.45 = 0.538 by now.
  m = engine::Material::Create(c, "Monster" + name);
  if (ghost) {
    m->blend = engine::BlendMode::Transparent;
    m->setAlpha(0.55f);
    m->castShadows = false;
    m->receiveShadows = false;
  }
  return m;
}

glm::mat4 At(vec3 p, vec3 scale = vec3(1)) { return glm::scale(glm::translate(glm::mat4(1), p), scale); }

// A tuft facing +x: a squashed ball crowned with blades, and its face. A ghost has no pupils
// or mouth: it is the tuft's outline only.
ModelParts Tuft(const Tint& t, bool ghost) {
  ModelParts p;
  const std::string k = std::string(t.key) + (ghost ? "Ghost" : "");
  const M body = Paint(k + "Body", t.body, ghost), blades = Paint(k + "Blades", t.blades, ghost);
  if (t.gilded && !ghost) body->emission = vec3(0.25f, 0.18f, 0.02f);
  p.Sphere(body, 0.36f, vec3(0, 0.28f, 0), vec3(1, 0.8f, 1), 10, 16);
  // Little feet peeking out below.
  for (float z : {-0.15f, 0.15f}) p.Sphere(blades, 0.09f, vec3(0.06f, 0.04f, z), vec3(1.3f, 0.6f, 1), 5, 8);
  // The crown: a ring of blades leaning out, a taller one in the middle.
  static const auto cone = engine::Mesh::Cone(0.07f, 0.32f, 8);
  for (int i = 0; i < 9; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 9.0f + 0.3f;
    const vec3 radial(std::cos(a), 0, std::sin(a));
    // The steps act on the blade in reverse: it is moved along its own axis, tilted 28 degrees,
    // then set on the ring. Turning about up x radial makes it lean away from the centre; for a
    // blade at +x that axis is -z.
    glm::mat4 m = glm::translate(glm::mat4(1), vec3(0, 0.5f, 0) + radial * 0.19f);
    m = glm::rotate(m, glm::radians(28.0f), glm::cross(vec3(0, 1, 0), radial));
    m = glm::translate(m, vec3(0, 0.14f, 0));
    // (i * 5) % 3 runs 0, 2, 1 round the ring, giving height factors of 0.8, 1.15 and 0.975, so
    // neighbours differ.
    const float h = 0.8f + 0.35f * static_cast<float>((i * 5) % 3) / 2.0f;
    p.Add(blades, *cone, m * glm::scale(glm::mat4(1), vec3(1, h, 1)));
  }
  p.Add(blades, *cone, At(vec3(-0.02f, 0.7f, 0), vec3(1.2f, 1.3f, 1.2f)));
  const M white = ghost ? Paint("GhostEyes", vec4(1, 1, 1, 1), true) : Paint("Eyes", vec4(1, 1, 1, 1));
  // The face looks up a little, toward the camera above.
  for (float z : {-0.13f, 0.13f}) p.Sphere(white, 0.1f, vec3(0.24f, 0.43f, z), vec3(1), 6, 10);
  if (!ghost) {
    const M black = Paint("Pupils", vec4(0.05f, 0.05f, 0.06f, 1));
    // The pupils reach x 0.365 against 0.34 for the whites, so they show. Set closer together than
    // the eyes, they look slightly inward.
    for (float z : {-0.12f, 0.12f}) p.Sphere(black, 0.05f, vec3(0.315f, 0.46f, z), vec3(1), 5, 8);
    const M mouth = Paint("Mouth", vec4(0.28f, 0.05f, 0.06f, 1));
    p.Sphere(mouth, 0.11f, vec3(0.31f, 0.27f, 0), vec3(0.35f, 0.45f, 1.2f), 5, 10);
    const M tooth = Paint("Teeth", vec4(0.98f, 0.98f, 0.95f, 1));
    for (float z : {-0.045f, 0.045f}) p.Box(tooth, vec3(0.03f, 0.04f, 0.035f), vec3(0.34f, 0.3f, z));
  }
  return p;
}

// The cache goes by tint and not by name, so a ghost "Devil" is stored as "Devil/ghost". The
// reference stays valid, since a std::map does not move its entries when others are added.
const ModelParts& Model(const std::string& name, bool ghost) {
  static std::map<std::string, ModelParts> cache;
  const Tint t = TintOf(name);
  const std::string key = std::string(t.key) + (ghost ? "/ghost" : "");
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, Tuft(t, ghost)).first;
  return it->second;
}

engine::GameObject* Ghost(engine::GameObject& root, const char* name, const std::string& look, float scale) {
  engine::GameObject* g = engine::GameObject::Create(name, &root.transform());
  g->transform().setLocalPosition(vec3(0, 0.05f, 0));
  g->transform().setLocalScale(vec3(scale));
  g->transform().setLocalEulerAngles(vec3(0, 90, 0));  // facing the camera, as a monster stands
  Model(look, true).Build(*g);
  g->SetActive(false);
  return g;
}

}  // namespace

engine::GameObject* Body(engine::GameObject& monster, const std::string& name) {
  // The animators look this child up as "Body", so its name must stay. Only the look grows for a
  // boss; BuildMonster puts the colliders on the monster itself, where they keep their size.
  engine::GameObject* body = engine::GameObject::Create("Body", &monster.transform());
  body->transform().setLocalPosition(vec3(0, kRest, 0));
  if (Rival::IsBossName(name)) body->transform().setLocalScale(vec3(1.5f));
  Model(name, false).Build(*body);
  return body;
}

void Shadow(engine::GameObject& owner, float radius) {
  static const auto disc = engine::Mesh::Cylinder(0.5f, 0.005f, 20);
  static const M dark = [] {
    auto m = engine::Material::Create(vec4(0.05f, 0.1f, 0.03f, 0.32f), "CreatureShadow");
    m->blend = engine::BlendMode::Transparent;
    m->lit = false;
    m->castShadows = false;
    return m;
  }();
  // Hangs on the owner and not on its body, so it stays on the ground during a hop.
  engine::GameObject* g = engine::GameObject::Create("Shadow", &owner.transform());
  g->transform().setLocalPosition(vec3(0, 0.015f, 0));
  // The disc has a radius of 0.5, so twice the wished radius is the right scale: 0.38 gives 0.76.
  g->transform().setLocalScale(vec3(radius * 2, 1, radius * 2));
  g->AddComponent<engine::MeshRenderer>(disc, dark);
}

void RespawnMarker(engine::GameObject& root) {
  auto* t = root.AddComponent<RespawnTimer>();
  t->bodyNormal = Ghost(root, "BodyNormal", "GrassMonster", 1);
  t->bodyBig = Ghost(root, "BodyBig", "GrassMonster", 1.5f);
  t->bodyBrown = Ghost(root, "BodyBrown", "CookiesMan", 1);
  t->bodyWhite = Ghost(root, "BodyWhite", "MarshmallowMan", 1);
  t->bodyRed = Ghost(root, "BodyRed", "Devil", 1);
  t->bodyGray = Ghost(root, "BodyGray", "Robot", 1);
  t->bubble = CloudGameObject::Create(&root.transform(), vec3(0.1f, 1.25f, 0));
  t->label = t->bubble->label;
}

void Explosion(engine::GameObject& root) {
  // Torn leaves and blades thrown up and falling back.
  engine::GameObject* leaves = engine::GameObject::Create("Leaves", &root.transform());
  leaves->transform().setLocalPosition(vec3(0, 0.45f, 0));
  auto* e = leaves->AddComponent<engine::ParticleEmitter>();
  auto& s = e->simulation;
  // There is no steady stream; burstOnEnable releases the particles, once for each showing.
  s.emit = false;
  s.minSize = 0.08f;
  s.maxSize = 0.18f;
  s.minEnergy = 0.55f;
  // Stays below the 1 s after which ExplosionMobile hides the effect, so no leaf is cut off in
  // flight.
  s.maxEnergy = 0.95f;
  s.ellipsoid = vec3(0.5f);
  s.radialVelocity = 2.6f;
  s.rndVelocity = vec3(1.2f, 1.0f, 1.2f);
  s.worldVelocity = vec3(0, 2.8f, 0);
  s.force = vec3(0, -9, 0);
  s.startColor = vec4(0.45f, 0.85f, 0.25f, 1);
  s.animateColor = true;
  s.colorAnimation = {vec4(1), vec4(1), vec4(0.9f, 0.9f, 0.7f, 1), vec4(0.8f, 0.8f, 0.6f, 0.7f), vec4(0.7f, 0.7f, 0.5f, 0)};
  e->burstOnEnable = 45;
  // A white puff that swells and fades.
  engine::GameObject* puff = engine::GameObject::Create("Puff", &root.transform());
  puff->transform().setLocalPosition(vec3(0, 0.4f, 0));
  auto* p = puff->AddComponent<engine::ParticleEmitter>();
  auto& q = p->simulation;
  q.emit = false;
  q.minSize = 0.35f;
  q.maxSize = 0.55f;
  q.minEnergy = 0.5f;
  q.maxEnergy = 0.8f;
  q.ellipsoid = vec3(0.4f);
  q.radialVelocity = 0.9f;
  q.sizeGrow = 1.4f;
  q.startColor = vec4(0.96f, 0.97f, 0.92f, 0.9f);
  q.animateColor = true;
  q.colorAnimation = {vec4(1), vec4(1), vec4(1, 1, 1, 0.7f), vec4(1, 1, 1, 0.35f), vec4(1, 1, 1, 0)};
  p->burstOnEnable = 12;
  // The flash.
  static const auto ball = engine::Mesh::Sphere(0.5f, 8, 12);
  static const M glow = [] {
    auto m = engine::Material::Create(vec4(1, 0.95f, 0.6f, 0.85f), "MonsterFlash");
    m->blend = engine::BlendMode::Additive;
    m->lit = false;
    m->castShadows = false;
    return m;
  }();
  engine::GameObject* flash = engine::GameObject::Create("Flash", &root.transform());
  flash->transform().setLocalPosition(vec3(0, 0.4f, 0));
  flash->AddComponent<engine::MeshRenderer>(ball, glow);
  auto* bang = root.AddComponent<SoundOnEnable>();
  if (engine::SoundBank::Has("explosion")) bang->audio = engine::SoundBank::Get("explosion");
  root.AddComponent<ExplosionMobile>()->flash = &flash->transform();
}

}  // namespace MonsterLooks
