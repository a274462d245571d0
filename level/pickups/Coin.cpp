/*
 * Carries one pooled coin from placement to pickup. CoinsGenerator moves it, passes itself in
 * through initialize and then calls busyCell; contact with the mower reports one coin to that
 * generator and ends in destroy, which returns the object to the pool.
 */
#include "level/pickups/Coin.h"
#include "level/pickups/CoinsGenerator.h"

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Balance.h"
#include "foundation/CoinsRewardDataLevels.h"
#include "foundation/GameElementsList.h"
#include "foundation/LevelManager.h"
#include "foundation/VolumeManager.h"
#include "level/grid/GrassController.h"
#include "level/grid/LevelDataController.h"
#include "level/hud/LabelFlyManager.h"
#include "level/mower/Turfer.h"

// ---- Coin ----

void Coin::Awake() { type = GameElementsList::COIN; }

void Coin::Start() { pool = GetComponent<ObjectAddedInPool>(); }

void Coin::initialize(CoinsGenerator* generator) { coinsGenerator = generator; }

void Coin::busyCell() {
  type = GameElementsList::COIN;
  init();
}

void Coin::destroy() {
  IGameElement::destroy(true);
  // The marker is looked up again because destroy may come before Start, and a copied coin begins
  // without one.
  if (!pool) pool = GetComponent<ObjectAddedInPool>();
  if (pool) pool->destroy();
}

void Coin::OnTriggerEnter(engine::Collider& other) {
  // Taken once: a coin back in the pool hears nothing more.
  if (!gameObject()->activeInHierarchy() || !other.gameObject()->CompareTag(GameElementsList::TURFER)) return;
  // With the generator gone, the coin still leaves the lawn but pays nothing.
  if (CoinsGenerator* g = coinsGenerator.get()) g->collectCoinsFromScene(1);
  destroy();
}
