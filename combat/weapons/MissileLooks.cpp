/*
 * Assembles a missile from primitive parts and returns its flight component with the body, trail
 * and blast already linked to it. The object is hidden before anything is added, and it is the
 * later showing that sets a straight missile flying and its trail emitting. Straight missiles get
 * the plain component and the other two kinds the homing one, while the index matters only to the
 * colour of fireworks.
 */
#include "combat/weapons/MissileLooks.h"

#include "combat/weapons/HomingMissile.h"
#include "combat/weapons/MissileBlast.h"
#include "combat/weapons/Shockwave.h"
#include "combat/weapons/ArsenalLook.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "level/scenery/ModelParts.h"

namespace MissileLooks {
namespace {

using glm::vec3;
using glm::vec4;

constexpr vec4 kFireworks[] = {{1, 0.3f, 0.35f, 1}, {1, 0.85f, 0.2f, 1}, {0.35f, 0.9f, 1, 1},
                               {0.6f, 1, 0.35f, 1}, {1, 0.45f, 1, 1}};

using ArsenalLook::Paint;

engine::ParticleEmitter* Trail(engine::GameObject& missile, bool sparks, vec4 colour) {
  engine::GameObject* g = engine::GameObject::Create("Trail", &missile.transform());
  // Behind the tail: the 0.46 long body ends at z = -0.23 and the fins at -0.24.
  g->transform().setLocalPosition(vec3(0, 0, -0.32f));
  auto* e = g->AddComponent<engine::ParticleEmitter>();
  auto& s = e->simulation;
  s.minEmission = s.maxEmission = sparks ? 70.0f : 45.0f;
  s.minEnergy = 0.35f;
  s.maxEnergy = sparks ? 0.6f : 0.9f;
  s.minSize = sparks ? 0.05f : 0.12f;
  s.maxSize = sparks ? 0.1f : 0.2f;
  s.sizeGrow = sparks ? -0.6f : 1.4f;
  s.rndVelocity = sparks ? vec3(0.8f) : vec3(0.15f);
  s.startColor = sparks ? colour : vec4(0.92f, 0.92f, 0.95f, 0.7f);
  s.animateColor = true;
  // Only alpha changes over the five steps, from 1 down to 0, so particles fade out without
  // changing hue.
  s.colorAnimation = {vec4(1), vec4(1, 1, 1, 0.8f), vec4(1, 1, 1, 0.5f), vec4(1, 1, 1, 0.25f), vec4(1, 1, 1, 0)};
  if (sparks) {
    auto m = ArsenalLook::Glow("FireworkSparks", vec4(1));
    e->material = m;
  }
  // Off until the flight starts: StandartMissile::OnEnable turns the trail on and Explosion turns
  // it off again.
  e->setEmit(false);
  return e;
}

}  // namespace

StandartMissile* Build(MissileBattery::Kind kind, int index) {
  const bool firework = kind == MissileBattery::Kind::Fireworks;
  // The index wraps round the five colours, so 7 would take the same one as 2.
  const vec4 colour = firework ? kFireworks[index % 5] : vec4(0.96f, 0.96f, 0.96f, 1);
  engine::GameObject* g = engine::GameObject::Create(firework ? "HomingMissileFirework"
                                                    : kind == MissileBattery::Kind::Homing ? "HomingMissile"
                                                                                            : "StandartMissile");
  g->SetActive(false);
  g->transform().setPosition(vec3(0, 0.5f, 0));
  engine::GameObject* body = engine::GameObject::Create("RocketBody", &g->transform());
  ModelParts p;
  const auto shell = Paint(firework ? "FireworkShell" : "MissileShell", colour, firework ? vec3(colour) * 0.7f : vec3(0));
  const auto nose = Paint("MissileNose", firework ? vec4(1, 1, 0.9f, 1) : vec4(0.88f, 0.12f, 0.12f, 1),
                          firework ? vec3(0.8f) : vec3(0));
  const auto fin = Paint("MissileFin", firework ? vec4(0.95f, 0.95f, 1, 1) : vec4(0.85f, 0.15f, 0.15f, 1));
  p.Cylinder(shell, 0.07f, 0.46f, vec3(0), vec3(90, 0, 0), 12);
  // Centred at 0.31 and 0.16 long, the cone has its base at 0.23, flush with the front end of the
  // body.
  p.Cone(nose, 0.07f, 0.16f, vec3(0, 0, 0.31f), vec3(90, 0, 0), 12);
  p.Box(fin, vec3(0.26f, 0.02f, 0.1f), vec3(0, 0, -0.19f));
  p.Box(fin, vec3(0.02f, 0.26f, 0.1f), vec3(0, 0, -0.19f));
  p.Build(*body, "Part");
  auto* rb = g->AddComponent<engine::Rigidbody>();
  rb->useGravity = false;
  rb->isKinematic = false;
  g->AddComponent<engine::BoxCollider>(vec3(0.3f, 0.6f, 0.5f), vec3(0))->isTrigger = true;
  StandartMissile* m = kind == MissileBattery::Kind::Standart ? g->AddComponent<StandartMissile>()
                                                               : static_cast<StandartMissile*>(g->AddComponent<HomingMissile>());
  m->rocketBody = body;
  m->particlesTrail = Trail(*g, firework, colour);
  // The blast is a child during the flight and so travels along; StandartMissile::Explosion moves
  // it out before the missile is destroyed.
  m->shockwave = MissileBlast::Create(&g->transform(), 1.5f);
  return m;
}

}  // namespace MissileLooks
