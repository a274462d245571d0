/*
 * Hangs decorations built from primitives as named children under a monster or its body, and makes
 * the clips that move the body. Each ModelParts model is assembled once, in a function-local
 * static, and then built onto each monster that asks; the named materials from Paint are shared in
 * the same way. Child names matter, because animation tracks find "Spots" and "Body" by path. The
 * shot and jump animators read the pose of "Body" when they are made, so that child must already
 * have its final scale and place.
 */
#include "combat/monsters/AttackLooks.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "level/scenery/ModelParts.h"

namespace AttackLooks {
namespace {

using glm::vec3;
using glm::vec4;
using M = std::shared_ptr<engine::Material>;

// Hands out one material per name. Colour and glow count only on the first call with a name; a
// later call with other values gets the first material back, so a new look needs a new name.
M Paint(const char* name, vec4 c, vec3 glow = vec3(0)) {
  static std::map<std::string, M> all;
  M& m = all[name];
  if (!m) {
    m = engine::Material::Create(c, name);
    m->emission = glow;
  }
  return m;
}

engine::GameObject* Child(engine::GameObject& owner, const char* name, vec3 at = vec3(0)) {
  engine::GameObject* g = engine::GameObject::Create(name, &owner.transform());
  g->transform().setLocalPosition(at);
  return g;
}

}  // namespace

engine::GameObject* SpitTube(engine::GameObject& body) {
  static const ModelParts tube = [] {
    ModelParts p;
    const M green = Paint("SpitTube", vec4(0.2f, 0.55f, 0.25f, 1));
    const M rim = Paint("SpitTubeRim", vec4(0.55f, 0.95f, 0.3f, 1), vec3(0.1f, 0.25f, 0.05f));
    p.Cylinder(green, 0.09f, 0.22f, vec3(0.4f, 0.27f, 0), vec3(0, 0, 90), 10);
    p.Cylinder(rim, 0.11f, 0.05f, vec3(0.52f, 0.27f, 0), vec3(0, 0, 90), 10);
    return p;
  }();
  tube.Build(*Child(body, "Tube"));
  engine::GameObject* spit = Child(body, "Spit", vec3(0.56f, 0.27f, 0));
  auto* e = spit->AddComponent<engine::ParticleEmitter>();
  auto& s = e->simulation;
  // Off until the caller sets it going through the returned object. At 5 units a second and at
  // most 0.5 s of life a droplet gets about 2.5 units forward, before the random part.
  s.emit = false;
  s.minEmission = s.maxEmission = 60;
  s.minEnergy = 0.3f;
  s.maxEnergy = 0.5f;
  s.localVelocity = vec3(5, 0.6f, 0);
  s.rndVelocity = vec3(1, 0.6f, 0.8f);
  s.force = vec3(0, -6, 0);
  s.minSize = 0.08f;
  s.maxSize = 0.16f;
  s.startColor = vec4(0.5f, 1, 0.3f, 0.9f);
  s.useWorldSpace = true;
  return spit;
}

void SpitStripe(engine::GameObject& stripe) {
  // One unit long in x, so a parent scaled by 3 along x shows a stripe 3 long.
  static const auto slab = engine::Mesh::Box(vec3(1, 0.02f, 0.7f));
  static const M look = [] {
    M m = engine::Material::Create(vec4(0.75f, 1, 0.35f, 0.5f), "SpitZone");
    m->blend = engine::BlendMode::Transparent;
    m->lit = false;
    m->castShadows = false;
    m->receiveShadows = false;
    return m;
  }();
  engine::GameObject* g = Child(stripe, "Stripe", vec3(0, 0.27f, 0));
  g->AddComponent<engine::MeshRenderer>(slab, look);
}

void BlinkingSpots(engine::GameObject& body) {
  static const ModelParts spots = [] {
    ModelParts p;
    const M red = Paint("ExploderSpot", vec4(1, 0.15f, 0.1f, 1), vec3(0.9f, 0.1f, 0.05f));
    for (int i = 0; i < 6; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / 6.0f + 0.5f;
      // On the tuft's skin, half sunk in it.
      const float y = 0.2f + 0.12f * static_cast<float>(i % 2);
      // Even spots land at height 0.2 and radius 0.35, odd ones at 0.32 and 0.33, so the ring
      // zigzags round the body.
      const float r = y > 0.3f ? 0.33f : 0.35f;
      p.Sphere(red, 0.095f, vec3(r * std::cos(a), y, r * std::sin(a)), vec3(1), 6, 10);
    }
    return p;
  }();
  engine::GameObject* g = Child(body, "Spots");
  spots.Build(*g);
  auto* a = body.AddComponent<engine::Animator>();
  engine::AnimationClip blink;
  blink.name = "Blink";
  blink.length = 0.6f;
  blink.loop = true;
  engine::TransformTrack t;
  t.path = "Spots";
  // The scale works about the body's origin, so the spots move as well as grow: one at radius 0.35
  // goes out to 0.392 and then in to 0.329. The last key equals the first so that the loop has no
  // jump.
  t.scale = {{0, vec3(1)}, {0.15f, vec3(1.12f)}, {0.3f, vec3(0.94f)}, {0.6f, vec3(1)}};
  blink.tracks.push_back(t);
  a->AddClip(blink);
  a->AddState({"Blink", "Blink", "", 1, ""});
}

void Gloves(engine::GameObject& body) {
  static const ModelParts gloves = [] {
    ModelParts p;
    const M red = Paint("BoxerGlove", vec4(0.9f, 0.1f, 0.1f, 1));
    const M cuff = Paint("BoxerCuff", vec4(0.97f, 0.97f, 0.95f, 1));
    for (float z : {-0.42f, 0.42f}) {
      p.Sphere(red, 0.15f, vec3(0.22f, 0.3f, z), vec3(1.1f, 1, 1), 8, 12);
      p.Cylinder(cuff, 0.08f, 0.08f, vec3(0.1f, 0.3f, z * 0.86f), vec3(90, 0, 0), 10);
    }
    return p;
  }();
  gloves.Build(*Child(body, "Gloves"));
}

void SpittleCrown(engine::GameObject& body) {
  static const ModelParts crown = [] {
    ModelParts p;
    const M gold = Paint("BossGold", vec4(1, 0.8f, 0.2f, 1), vec3(0.3f, 0.22f, 0.02f));
    p.Cylinder(gold, 0.2f, 0.08f, vec3(0, 0.86f, 0), vec3(0), 14);
    static const auto cone = engine::Mesh::Cone(0.05f, 0.16f, 6);
    for (int i = 0; i < 6; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / 6.0f;
      // The spikes are 0.16 tall and centred at 0.98, so their feet stand at 0.90, the top of the
      // band (0.86 plus half of 0.08).
      p.Add(gold, *cone, ModelParts::At(vec3(0.18f * std::cos(a), 0.98f, 0.18f * std::sin(a))));
    }
    return p;
  }();
  crown.Build(*Child(body, "Crown"));
  SpitTube(body);
}

void WildEyes(engine::GameObject& body) {
  static const ModelParts eyes = [] {
    ModelParts p;
    const M white = Paint("WildEye", vec4(1, 1, 0.92f, 1));
    const M red = Paint("WildIris", vec4(0.9f, 0.15f, 0.1f, 1), vec3(0.4f, 0.05f, 0));
    const M black = Paint("WildPupil", vec4(0.03f, 0.03f, 0.03f, 1));
    // Big and uneven, one higher than the other, with red irises.
    p.Sphere(white, 0.14f, vec3(0.26f, 0.48f, -0.14f), vec3(1), 8, 12);
    p.Sphere(white, 0.11f, vec3(0.26f, 0.56f, 0.15f), vec3(1), 8, 12);
    // Iris and pupil are flattened to half depth, and each must reach a little further forward
    // than the layer under it or it would vanish inside: on the larger eye 0.40 for the white,
    // 0.405 for the iris and 0.4175 for the pupil.
    p.Sphere(red, 0.07f, vec3(0.37f, 0.5f, -0.12f), vec3(0.5f, 1, 1), 6, 10);
    p.Sphere(red, 0.055f, vec3(0.35f, 0.57f, 0.17f), vec3(0.5f, 1, 1), 6, 10);
    p.Sphere(black, 0.035f, vec3(0.4f, 0.5f, -0.12f), vec3(0.5f, 1, 1), 5, 8);
    p.Sphere(black, 0.028f, vec3(0.38f, 0.57f, 0.17f), vec3(0.5f, 1, 1), 5, 8);
    return p;
  }();
  eyes.Build(*Child(body, "WildEyes"));
}

void ThornCrown(engine::GameObject& body) {
  static const ModelParts thorns = [] {
    ModelParts p;
    const M dark = Paint("BossThorn", vec4(0.12f, 0.3f, 0.12f, 1));
    const M tip = Paint("BossThornTip", vec4(0.55f, 0.4f, 0.2f, 1));
    static const auto cone = engine::Mesh::Cone(0.06f, 0.26f, 6);
    static const auto point = engine::Mesh::Cone(0.025f, 0.08f, 5);
    for (int i = 0; i < 10; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / 10.0f;
      const vec3 at(0.33f * std::cos(a), 0.36f, 0.33f * std::sin(a));
      // Tilts the thorn 50 degrees outward: at angle 0 it stands at +x and turns by -50 about z,
      // which carries its top toward +x.
      const vec3 lean(std::sin(a) * 50, 0, -std::cos(a) * 50);
      // The right-hand matrix acts first and lifts the cone by half its 0.26 height, so it leans
      // about its foot and not its middle. The tip, centred at 0.28, follows the same axis and
      // covers the cone's end.
      p.Add(dark, *cone, ModelParts::At(at, lean) * ModelParts::At(vec3(0, 0.13f, 0)));
      p.Add(tip, *point, ModelParts::At(at, lean) * ModelParts::At(vec3(0, 0.28f, 0)));
    }
    return p;
  }();
  thorns.Build(*Child(body, "Thorns"));
}

engine::ParticleEmitter* Dust(engine::GameObject& monster) {
  engine::GameObject* g = Child(monster, "Dust", vec3(0, 0.1f, 0));
  auto* e = g->AddComponent<engine::ParticleEmitter>();
  auto& s = e->simulation;
  s.emit = false;
  s.minEmission = s.maxEmission = 40;
  s.minSize = 0.25f;
  s.maxSize = 0.5f;
  s.minEnergy = 0.6f;
  s.maxEnergy = 1.2f;
  s.radialVelocity = 1.8f;
  s.ellipsoid = vec3(1.2f, 0.1f, 1.2f);
  s.damping = 0.3f;
  s.sizeGrow = 0.8f;
  s.startColor = vec4(0.6f, 0.48f, 0.32f, 0.7f);
  s.animateColor = true;
  s.colorAnimation = {vec4(1), vec4(1, 1, 1, 0.8f), vec4(1, 1, 1, 0.5f), vec4(1, 1, 1, 0.25f), vec4(1, 1, 1, 0)};
  return e;
}

engine::Animator* ShotAnimator(engine::GameObject& monster, float length, float fireAt) {
  engine::Transform* body = monster.transform().Find("Body");
  // The keys are built from the body's present scale, so a boss keeps its size: at rest 1.5 the
  // squash is 1.725 wide and 1.275 high, and the puff after it 1.68. Without a body the rest is 1.
  const vec3 rest = body ? body->localScale() : vec3(1);
  auto* a = monster.AddComponent<engine::Animator>();
  engine::AnimationClip idle;
  idle.name = "Default";
  idle.length = 1;
  idle.loop = true;
  a->AddClip(idle);
  engine::AnimationClip shot;
  shot.name = "Shot";
  shot.length = length;
  engine::TransformTrack t;
  t.path = "Body";
  // The keys are in time order only while fireAt + 0.08 stays below length.
  t.scale = {{0, rest}, {fireAt, rest * vec3(1.15f, 0.85f, 1.15f)}, {fireAt + 0.08f, rest * 1.12f}, {length, rest}};
  shot.tracks.push_back(t);
  a->AddClip(shot);
  a->AddState({"Default", "Default", "", 1, ""});
  a->AddState({"Shot", "Shot", "", 1, "Default"});
  a->SetDefaultState("Default");
  a->AddTransition("", "Shot", "Shot");
  a->AddTransition("", "Default", "Default");
  // Raised at the squash key; the crazy boss's handler for it launches the bullets.
  a->AddEvent("Shot", fireAt, "Shot");
  a->AddEvent("Shot", length, "CompleteAnimation");
  return a;
}

engine::Animator* JumpAnimator(engine::GameObject& monster, float length, float landAt) {
  engine::Transform* body = monster.transform().Find("Body");
  const vec3 rest = body ? body->localPosition() : vec3(0);
  auto* a = monster.AddComponent<engine::Animator>();
  engine::AnimationClip idle;
  idle.name = "Stand";
  idle.length = 1;
  idle.loop = true;
  a->AddClip(idle);
  engine::AnimationClip jump;
  jump.name = "Jump";
  jump.length = length;
  engine::TransformTrack t;
  t.path = "Body";
  // Only the body rises, to 0.7 above rest halfway to the landing; the monster's root is not
  // moved. From landAt to length the body stands still.
  t.position = {{0, rest}, {landAt * 0.5f, rest + vec3(0, 0.7f, 0)}, {landAt, rest}, {length, rest}};
  jump.tracks.push_back(t);
  a->AddClip(jump);
  a->AddState({"Stand", "Stand", "", 1, ""});
  a->AddState({"Jump", "Jump", "", 1, "Stand"});
  a->SetDefaultState("Stand");
  a->AddEvent("Jump", landAt, "ShakeCamera");
  a->AddEvent("Jump", length, "completeJump");
  return a;
}

}  // namespace AttackLooks
