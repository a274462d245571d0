/*
 * Assembles the air strikes from simple shapes, particles and a blast. Build chooses by kind:
 * rocket and meteor share one builder and differ in name, body and flames, while lightning has its
 * own. In both builders the root is switched off before its script is added, and the script is
 * then given pointers to its parts. Placing and showing the strike is left to the caller.
 */
#include "combat/abilities/AirStrikeLooks.h"

#include "combat/abilities/RocketAirAttack.h"
#include "combat/weapons/LightningAirAttack.h"
#include "combat/weapons/LightningBolt.h"
#include "combat/weapons/MissileBlast.h"
#include "combat/weapons/Shockwave.h"
#include "combat/weapons/ArsenalLook.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "level/scenery/ModelParts.h"

namespace AirStrikeLooks {
namespace {

using glm::vec3;
using glm::vec4;
using Type = AirAttackController::TypeAirattack;

using ArsenalLook::Paint;

void Flames(engine::GameObject& at, vec4 colour, float size) {
  engine::GameObject* g = engine::GameObject::Create("Flames", &at.transform());
  // The rocket's shell is 1.3 long around 0.8 and ends at 1.45, so the fire starts just above its
  // tail.
  g->transform().setLocalPosition(vec3(0, 1.5f, 0));
  auto* e = g->AddComponent<engine::ParticleEmitter>();
  auto& s = e->simulation;
  s.minEmission = s.maxEmission = 60;
  s.minEnergy = 0.2f;
  s.maxEnergy = 0.45f;
  s.minSize = size * 0.6f;
  s.maxSize = size;
  s.sizeGrow = -0.8f;
  s.worldVelocity = vec3(0, 4, 0);
  s.rndVelocity = vec3(0.6f, 0.5f, 0.6f);
  s.startColor = colour;
  s.animateColor = true;
  s.colorAnimation = {vec4(1), vec4(1, 0.9f, 0.7f, 0.9f), vec4(1, 0.7f, 0.5f, 0.6f), vec4(0.6f, 0.6f, 0.6f, 0.3f),
                      vec4(0.5f, 0.5f, 0.5f, 0)};
  auto m = ArsenalLook::Glow("StrikeFlames", vec4(1));
  e->material = m;
}

engine::GameObject* Rocket(bool meteor, engine::Transform* parent) {
  engine::GameObject* strike = engine::GameObject::Create(meteor ? "MeteorAirAttack" : "RocketAirAttack", parent);
  strike->SetActive(false);  // wakes when first shown, with its parts set
  engine::GameObject* body = engine::GameObject::Create("Body", &strike->transform());
  ModelParts p;
  if (meteor) {
    const auto rock = Paint("MeteorRock", vec4(0.42f, 0.3f, 0.26f, 1), vec3(0.45f, 0.12f, 0.02f));
    const auto lava = Paint("MeteorLava", vec4(1, 0.55f, 0.15f, 1), vec3(1, 0.45f, 0.1f));
    p.Sphere(rock, 0.4f, vec3(0), vec3(1, 0.85f, 0.95f), 8, 10);
    p.Sphere(rock, 0.22f, vec3(0.25f, 0.12f, 0.1f), vec3(1), 6, 8);
    // Both lava lumps have their centres about 0.39 from the middle of a rock of radius 0.4, so
    // they jut through its surface instead of being buried.
    p.Sphere(lava, 0.12f, vec3(-0.2f, 0.18f, 0.28f), vec3(1), 5, 6);
    p.Sphere(lava, 0.1f, vec3(0.15f, -0.2f, -0.3f), vec3(1), 5, 6);
    Flames(*body, vec4(1, 0.6f, 0.2f, 1), 0.5f);
  } else {
    // Nose down, fins up.
    const auto shell = Paint("StrikeRocket", vec4(0.5f, 0.56f, 0.45f, 1));
    const auto red = Paint("StrikeNose", vec4(0.85f, 0.15f, 0.12f, 1));
    const auto stripe = Paint("StrikeStripe", vec4(0.95f, 0.85f, 0.2f, 1));
    p.Cylinder(shell, 0.2f, 1.3f, vec3(0, 0.8f, 0));
    // Slightly wider than the shell's 0.2, so the stripe shows outside it rather than sharing its
    // surface.
    p.Cylinder(stripe, 0.205f, 0.1f, vec3(0, 0.45f, 0));
    // Turned over to point down. The shell's lower end is at 0.8 - 0.65 = 0.15, and the cone, 0.4
    // long around -0.05, reaches up to the same height; moving one means moving the other.
    p.Cone(red, 0.2f, 0.4f, vec3(0, -0.05f, 0), vec3(180, 0, 0));
    p.Box(red, vec3(0.7f, 0.32f, 0.04f), vec3(0, 1.35f, 0));
    p.Box(red, vec3(0.04f, 0.32f, 0.7f), vec3(0, 1.35f, 0));
    Flames(*body, vec4(1, 0.8f, 0.3f, 1), 0.45f);
  }
  p.Build(*body, "Part");
  auto* r = strike->AddComponent<RocketAirAttack>();
  r->body = body;
  // The blast hangs on the strike beside the body, so hiding or moving the body does not affect
  // it.
  r->shockwave = MissileBlast::Create(&strike->transform(), REACH);
  return strike;
}

}  // namespace

LightningAirAttack* BuildLightning(bool red, engine::Transform* parent) {
  engine::GameObject* strike = engine::GameObject::Create(red ? "LightningRedAirAttack" : "LightningBlueAirAttack", parent);
  strike->SetActive(false);  // wakes when first shown, with its parts set
  engine::GameObject* start = engine::GameObject::Create("StartPoint", &strike->transform());
  // The start is up at the rockets' height and a little to the side, while the end is left where
  // it was created, so the bolt comes down at a slant.
  start->transform().setLocalPosition(vec3(0.3f, RocketAirAttack::HEIGHT, -0.4f));
  engine::GameObject* end = engine::GameObject::Create("EndPoint", &strike->transform());
  engine::GameObject* bolt = engine::GameObject::Create("Lightning", &strike->transform());
  auto* b = bolt->AddComponent<LightningBolt>();
  b->colour = red ? vec4(1, 0.35f, 0.3f, 1) : vec4(0.45f, 0.8f, 1, 1);
  b->startPoint = start;
  b->endPoint = end;
  auto* l = strike->AddComponent<LightningAirAttack>();
  l->lightning = b;
  // The strike holds the transforms of the same two objects the bolt was given, so moving a point
  // through either one moves it for both.
  l->startPoint = &start->transform();
  l->endPoint = &end->transform();
  l->shockwave = MissileBlast::Create(&strike->transform(), REACH);
  return l;
}

engine::GameObject* Build(Type type, engine::Transform* parent) {
  switch (type) {
    case Type::lightingBlue: return BuildLightning(false, parent)->gameObject();
    case Type::lightingRed: return BuildLightning(true, parent)->gameObject();
    case Type::meteor: return Rocket(true, parent);
    // Takes the rocket and also none, which InitController turns away before any strike is built.
    default: return Rocket(false, parent);
  }
}

}  // namespace AirStrikeLooks
