/*
 * Shows and hides a single fuel can that is reused for the whole level. Awake prepares it hidden
 * and subscribes to two events: one moves it to a free cell and switches it on, the other switches
 * it off. A can that is taken sends the hide event itself, which clears energyLive and opens the
 * way for the next request.
 */
#include "level/pickups/EnergyController.h"
#include "level/pickups/Energy.h"

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/LevelManager.h"
#include "foundation/VolumeManager.h"
#include "level/grid/LevelDataController.h"
#include "level/mower/FuelController.h"

// ---- EnergyController ----

namespace GameControllers {

void EnergyController::Awake() {
  // Normal levels up to 7 stop here, before subscribing, so requests for a can have no effect
  // there and OnDestroy has nothing to remove.
  if (LevelManager::CurrentLevel() <= 7 && LevelManager::CurrentType() == LevelManager::NORMAL_TYPE) return;
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  if (!soundCreateEnergy && engine::SoundBank::Has("soundCreateEnergy"))
    soundCreateEnergy = engine::SoundBank::Get("soundCreateEnergy");
  if (!energy) {
    // Built hidden: a shown can takes its cell.
    energy = engine::GameObject::Create("Energy", &transform());
    energy->SetActive(false);
    EnergyLook::BuildCan(*energy);
  }
  EventManager::AddEventListener(CREATE_ENERGY, engine::Delegate<void()>(this, &EnergyController::createJerrycan));
  EventManager::AddEventListener(HIDE_ENERGY, engine::Delegate<void()>(this, &EnergyController::hideJerrycan));
  listening = true;
}

void EnergyController::OnDestroy() {
  if (!listening) return;
  // The delegates are built from the same object and methods as in Awake, so they name the
  // subscriptions made there.
  EventManager::RemoveEventListener(CREATE_ENERGY, engine::Delegate<void()>(this, &EnergyController::createJerrycan));
  EventManager::RemoveEventListener(HIDE_ENERGY, engine::Delegate<void()>(this, &EnergyController::hideJerrycan));
}

void EnergyController::createJerrycan() {
  // One can at a time: a request is ignored while the last can is still out.
  if (energyLive || !energy) return;
  // With no free cell nothing is placed; the next call tries again.
  const auto cell = LevelDataController::GetRandomFreePos(true);
  if (!cell) return;
  energyLive = true;
  const glm::vec3 p = energy->transform().position();
  // Must come before SetActive, because enabling the can takes the cell under it; in the other
  // order it would claim the cell of its previous place.
  energy->transform().setPosition(glm::vec3(cell->x, p.y, cell->z));
  energy->SetActive(true);
  if (audioSource && soundCreateEnergy) {
    audioSource->setClip(soundCreateEnergy);
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
}

void EnergyController::hideJerrycan() {
  energyLive = false;
  // The flag is cleared in any case, but the can may already be destroyed when the event arrives.
  if (energy && energy->alive()) energy->SetActive(false);
}

}  // namespace GameControllers

// ---- look ----

namespace EnergyLook {

void BuildCan(engine::GameObject& can) {
  static const auto body = engine::Mesh::RoundedBox(glm::vec3(0.36f, 0.46f, 0.2f), 0.04f);
  static const auto cap = engine::Mesh::Cylinder(0.05f, 0.1f, 12);
  static const auto red = engine::Material::Create(glm::vec4(0.85f, 0.15f, 0.12f, 1), "EnergyCan");
  static const auto dark = engine::Material::Create(glm::vec4(0.2f, 0.2f, 0.2f, 1), "EnergyCap");
  can.setTag(GameElementsList::ENERGY);
  can.transform().setPosition(glm::vec3(0, 0.25f, 0));
  engine::GameObject* look = engine::GameObject::Create("Look", &can.transform());
  look->AddComponent<engine::MeshRenderer>(body, red);
  engine::GameObject* spout = engine::GameObject::Create("Cap", &can.transform());
  // The body reaches 0.23 above its centre and the cap starts at 0.27 - 0.05 = 0.22, so it sits
  // 0.01 deep without a gap.
  spout->transform().setLocalPosition(glm::vec3(0.1f, 0.27f, 0));
  spout->AddComponent<engine::MeshRenderer>(cap, dark);
  auto* box = can.AddComponent<engine::BoxCollider>(glm::vec3(0.4f, 0.5f, 0.4f), glm::vec3(0));
  box->isTrigger = true;
  can.AddComponent<Energy>();
}

}  // namespace EnergyLook
