/*
 * Fills the mower's tank on contact and keeps the can's cell in step with its visibility. Enabling
 * the object takes a cell through init and disabling frees it, so whoever shows or hides the can
 * needs no grid calls of its own.
 */
#include "level/pickups/Energy.h"
#include "level/pickups/EnergyController.h"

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

// ---- Energy ----

void Energy::Awake() { type = GameElementsList::ENERGY; }

void Energy::OnEnable() { init(); }

void Energy::OnDisable() {
  // While the scene is torn down the grid may already be gone.
  if (LevelDataController::root()) destroy();
}

void Energy::destroy() { LevelDataController::SetFreeCell(point, type); }

void Energy::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->CompareTag(GameElementsList::TURFER)) giveFuel();
}

void Energy::giveFuel() {
  // A further contact with a can already hidden must not fill the tank again.
  if (!gameObject()->activeInHierarchy()) return;
  EventManager::DispatchEvent(Turfers::Controllers::FuelController::FILL_FULL_TANK);
  // This clears the controller's energyLive; without it no later can would be placed.
  EventManager::DispatchEvent(GameControllers::EnergyController::HIDE_ENERGY);
  gameObject()->SetActive(false);
}
