/*
 * Mounts a drone on the mower and swaps its gun on powerup events. Awake subscribes one arm method
 * for each gun event and OnDestroy removes the same pairs. An arm method builds a bullet template
 * under templates_, then Arm replaces the previous gun with a new hidden one, which the arm method
 * switches on. Update animates the look and does nothing while it is hidden.
 */
#include "combat/weapons/Drone.h"

#include <cmath>

#include "combat/powerups/PowerupEvents.h"
#include "combat/weapons/GunForceFiled.h"
#include "combat/weapons/GunPowerball.h"
#include "combat/weapons/GunTrippleShot.h"
#include "combat/weapons/GunTrippleShotDifVectors.h"
#include "combat/weapons/WeaponLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/EventManager.h"

namespace {
namespace E = Powerups::PowerupEvents;
}

Drone* Drone::Build(engine::GameObject& mower) {
  engine::GameObject* g = WeaponLooks::BuildDrone(&mower);
  g->transform().setLocalPosition(glm::vec3(0, HEIGHT, 0));
  auto* drone = g->AddComponent<Drone>();
  return drone;
}

void Drone::Awake() {
  // Parent of the bullet templates. It is made before the listeners are added, since the arm
  // methods pass it straight to BuildShotTemplate.
  templates_ = engine::GameObject::Create("ShotTemplates", &transform());
  EventManager::AddEventListener(E::GUN_NORMAL, {this, &Drone::armNormal});
  EventManager::AddEventListener(E::GUN_THREE_SHOOTS, {this, &Drone::armThreeShots});
  EventManager::AddEventListener(E::GUN_THREE_DIFFERENT_VECTORS, {this, &Drone::armThreeDifferentVectors});
  EventManager::AddEventListener(E::GUN_POWERBALL, {this, &Drone::armPowerball});
  EventManager::AddEventListener(E::GUN_FORCE_FIELD, {this, &Drone::armForceField});
  // Shown only when armed; its listeners stay while it is hidden.
  if (engine::Transform* look = transform().Find("Look")) look->gameObject()->SetActive(false);
}

void Drone::OnDestroy() {
  // Each removal repeats the object and method given in Awake; a listener left behind would call
  // into a destroyed drone.
  EventManager::RemoveEventListener(E::GUN_NORMAL, {this, &Drone::armNormal});
  EventManager::RemoveEventListener(E::GUN_THREE_SHOOTS, {this, &Drone::armThreeShots});
  EventManager::RemoveEventListener(E::GUN_THREE_DIFFERENT_VECTORS, {this, &Drone::armThreeDifferentVectors});
  EventManager::RemoveEventListener(E::GUN_POWERBALL, {this, &Drone::armPowerball});
  EventManager::RemoveEventListener(E::GUN_FORCE_FIELD, {this, &Drone::armForceField});
}

// Returns the gun still inactive. The caller may change its fields first and must then activate
// it, because a gun listens for the fire command only from OnEnable on.
template <class Gun>
Gun* Drone::Arm(const char* name, engine::GameObject* bullet) {
  // Without this the old gun would go on listening and fire along with the new one.
  if (gun_) engine::GameObject::Destroy(gun_->gameObject());
  if (engine::Transform* look = transform().Find("Look")) look->gameObject()->SetActive(true);
  // Made hidden, so that it wakes with its bullet set.
  engine::GameObject* g = engine::GameObject::Create(name, &transform());
  g->transform().setLocalPosition(glm::vec3(0, -0.17f, 0.15f));
  g->SetActive(false);
  auto* gun = g->AddComponent<Gun>();
  gun->exampleBullet = bullet;
  gun_ = gun;
  return gun;
}

// The plain box gives single shots.
void Drone::armNormal() {
  auto* gun = Arm<GunTrippleShot>("GunNormal", WeaponLooks::BuildShotTemplate(WeaponLooks::Shot::Plain, templates_));
  // Set while the gun is still hidden, so that its Awake pools one bullet instead of the default
  // three.
  gun->numBullets = 1;
  gun->gameObject()->SetActive(true);
}

void Drone::armThreeShots() {
  Arm<GunTrippleShot>("GunTrippleShot", WeaponLooks::BuildShotTemplate(WeaponLooks::Shot::Plain, templates_))
      ->gameObject()
      ->SetActive(true);
}

void Drone::armThreeDifferentVectors() {
  Arm<GunTrippleShotDifVectors>("GunTrippleShotDifVectors",
                                WeaponLooks::BuildShotTemplate(WeaponLooks::Shot::Green, templates_))
      ->gameObject()
      ->SetActive(true);
}

void Drone::armPowerball() {
  Arm<GunPowerball>("GunPowerball", WeaponLooks::BuildShotTemplate(WeaponLooks::Shot::Powerball, templates_))
      ->gameObject()
      ->SetActive(true);
}

void Drone::armForceField() {
  Arm<GunForceFiled>("GunForceFiled", WeaponLooks::BuildShotTemplate(WeaponLooks::Shot::ForceWave, templates_))
      ->gameObject()
      ->SetActive(true);
}

// A gentle hover and spinning rotors, in real time so it stays lively in slow motion.
void Drone::Update() {
  engine::Transform* look = transform().Find("Look");
  if (!look || !look->gameObject()->activeSelf()) return;
  time_ += engine::Time::unscaledDeltaTime();
  // Swings 0.06 units above and below the rest height, one cycle in about 2.5 s (2 pi / 2.5).
  look->setLocalPosition(glm::vec3(0, 0.06f * std::sin(time_ * 2.5f), 0));
  for (int i = 0; i < look->childCount(); ++i) {
    engine::Transform* c = look->GetChild(i);
    // The child index sets the rotors out of step: after 0.1 s the one at index 2 stands at 150 +
    // 90 = 240 degrees.
    if (c->gameObject()->name() == "Rotor") c->setLocalEulerAngles(glm::vec3(0, time_ * 1500.0f + 45.0f * i, 0));
  }
}
