/*
 * Puts together the drone and the templates of its shots from primitive meshes. A shot's kind
 * decides its name, colour, size, streak shape and flight component; the rest is common to all
 * kinds: an inactive tagged root with a body, a hidden burst, a rigidbody and a trigger box. Both
 * builders accept a null parent and then create the object without one.
 */
#include "combat/weapons/WeaponLooks.h"

#include "combat/weapons/BulletDroneForceWave.h"
#include "combat/weapons/BulletPowerballDroneGun.h"
#include "combat/weapons/BullletDroneGun.h"
#include "combat/weapons/ArsenalLook.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "level/scenery/ModelParts.h"

namespace WeaponLooks {
namespace {

using glm::vec3;
using glm::vec4;

using ArsenalLook::Paint;

using ArsenalLook::Glow;

// Plain breaks out of the switch and takes the yellow at the end.
vec4 ShotColour(Shot kind) {
  switch (kind) {
    case Shot::Green: return vec4(0.5f, 1, 0.35f, 1);
    case Shot::ForceWave: return vec4(0.45f, 0.85f, 1, 1);
    case Shot::Powerball: return vec4(1, 0.45f, 0.2f, 1);
    case Shot::Plain: break;
  }
  return vec4(1, 0.9f, 0.2f, 1);
}

const char* ShotName(Shot kind) {
  switch (kind) {
    case Shot::Green: return "BulletDroneGunGreen";
    case Shot::ForceWave: return "BulletDroneForceWave";
    case Shot::Powerball: return "BulletPowerballDroneGun";
    case Shot::Plain: break;
  }
  return "BulletDroneGun";
}

}  // namespace

engine::GameObject* BuildDrone(engine::GameObject* parent) {
  engine::GameObject* drone = engine::GameObject::Create("Drone", parent ? &parent->transform() : nullptr);
  engine::GameObject* look = engine::GameObject::Create("Look", &drone->transform());
  ModelParts p;
  const auto shell = Paint("DroneShell", vec4(0.98f, 0.62f, 0.12f, 1));
  const auto band = Paint("DroneBand", vec4(0.2f, 0.22f, 0.28f, 1));
  const auto dark = Paint("DroneDark", vec4(0.22f, 0.24f, 0.3f, 1));
  const auto eye = Paint("DroneEye", vec4(0.3f, 0.8f, 1, 1), vec3(0.2f, 0.6f, 0.9f));
  p.Sphere(shell, 0.2f, vec3(0), vec3(1, 0.75f, 1), 10, 16);
  p.Cylinder(band, 0.205f, 0.04f, vec3(0), vec3(0), 16);
  p.Sphere(eye, 0.07f, vec3(0, 0.02f, 0.17f), vec3(1), 6, 10);
  p.Cylinder(dark, 0.035f, 0.16f, vec3(0, -0.17f, 0.06f), vec3(90, 0, 0), 8);  // the gun
  for (int i = 0; i < 4; ++i) {
    // The index picks a corner as (x, z): 0 is (-0.26, 0.26), 1 is (0.26, 0.26), 2 is (-0.26,
    // -0.26) and 3 is (0.26, -0.26).
    const float x = i % 2 ? 0.26f : -0.26f, z = i < 2 ? 0.26f : -0.26f;
    // Each arm is centred halfway to its corner and turned along the diagonal: corners 0 and 3
    // share one diagonal and get 45 degrees, 1 and 2 the other and get -45.
    p.Box(dark, vec3(0.34f, 0.03f, 0.04f), vec3(x * 0.5f, 0.04f, z * 0.5f), vec3(0, i == 0 || i == 3 ? 45.f : -45.f, 0));
    p.Cylinder(dark, 0.03f, 0.06f, vec3(x, 0.06f, z), vec3(0), 8);
  }
  p.Build(*look, "Part");
  // The rotors: see-through discs that spin.
  const auto blur = Glow("DroneRotor", vec4(0.75f, 0.8f, 0.9f, 0.35f));
  for (int i = 0; i < 4; ++i) {
    // The same corner rule as for the arms, so the rotors line up with the posts. Those end at a
    // height of 0.09, just under the discs at 0.1.
    const float x = i % 2 ? 0.26f : -0.26f, z = i < 2 ? 0.26f : -0.26f;
    engine::GameObject* rotor = engine::GameObject::Create("Rotor", &look->transform());
    rotor->transform().setLocalPosition(vec3(x, 0.1f, z));
    rotor->AddComponent<engine::MeshRenderer>(engine::Mesh::Cylinder(0.14f, 0.01f, 16), blur);
    // The blade is a child of the rotor, so turning the rotor turns both.
    engine::GameObject* blade = engine::GameObject::Create("Blade", &rotor->transform());
    blade->AddComponent<engine::MeshRenderer>(engine::Mesh::Box(vec3(0.26f, 0.012f, 0.03f)), dark);
  }
  return drone;
}

engine::GameObject* BuildShotTemplate(Shot kind, engine::GameObject* parent) {
  engine::GameObject* shot = engine::GameObject::Create(ShotName(kind), parent ? &parent->transform() : nullptr);
  shot->SetActive(false);
  shot->setTag(BullletDroneGun::TAG);
  const vec4 colour = ShotColour(kind);
  engine::GameObject* body = engine::GameObject::Create(BullletDroneGun::BODY, &shot->transform());
  const float r = kind == Shot::Powerball ? 0.2f : 0.1f;
  body->AddComponent<engine::MeshRenderer>(engine::Mesh::Sphere(r, 8, 12),
                                           Paint(ShotName(kind), glm::mix(colour, vec4(1), 0.35f), vec3(colour) * 0.9f));
  // A glowing streak behind the shot, along its flight (+z).
  engine::GameObject* streak = engine::GameObject::Create("Streak", &body->transform());
  streak->transform().setLocalPosition(vec3(0, 0, -r * 2.2f));
  // For a plain shot r is 0.1, so the streak's sphere of radius 0.13, stretched 2.6 times, reaches
  // 0.34 each way from its centre 0.22 behind the body: it overlaps the body and trails to 0.56.
  // The force wave's is wide and flat instead.
  streak->transform().setLocalScale(kind == Shot::ForceWave ? vec3(2.6f, 0.5f, 1.6f) : vec3(1, 1, 2.6f));
  streak->AddComponent<engine::MeshRenderer>(engine::Mesh::Sphere(r * 1.3f, 8, 12),
                                             Glow("ShotStreak", vec4(glm::vec3(colour), 0.55f)));
  engine::GameObject* burst = engine::GameObject::Create(BullletDroneGun::EXPLOSION, &shot->transform());
  burst->AddComponent<engine::MeshRenderer>(engine::Mesh::Sphere(r * 3.5f, 8, 12),
                                            Glow("ShotBurst", vec4(glm::vec3(colour), 0.7f)));
  burst->SetActive(false);
  auto* rb = shot->AddComponent<engine::Rigidbody>();
  rb->useGravity = false;
  // Height and rotation are frozen, so the shot stays level and its streak keeps pointing back
  // along +z.
  rb->constraints = engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY;
  // Tall, so a shot from the drone's height meets what stands on the lawn.
  auto* box = shot->AddComponent<engine::BoxCollider>(vec3(r * 2.5f, 1.6f, r * 2.5f), vec3(0, -0.5f, 0));
  // At 1.6 tall and centred 0.5 below the shot, the box reaches from 0.3 above it to 1.3 below.
  box->isTrigger = true;
  switch (kind) {
    case Shot::ForceWave: shot->AddComponent<BulletDroneForceWave>(); break;
    case Shot::Powerball: {
      auto* ball = shot->AddComponent<BulletPowerballDroneGun>();
      // The plain template goes under the same parent as the ball, not under the ball itself, and
      // is linked through bulletExample. The recursion stops there, since Plain takes the default
      // branch.
      ball->bulletExample = BuildShotTemplate(Shot::Plain, parent);
      break;
    }
    // Plain and Green share this component and differ only in name and colour.
    default: shot->AddComponent<BullletDroneGun>(); break;
  }
  return shot;
}

}  // namespace WeaponLooks
