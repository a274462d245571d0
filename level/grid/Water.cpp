/*
 * Runs a water cell and the splash that the scene's cells share. The splash is built on demand and
 * kept through a weak reference, so a cell can move and replay it without owning it. Filling the
 * cell swaps the water for its separate filled look.
 */
#include "level/grid/Water.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"
#include "foundation/VolumeManager.h"
#include "level/grid/ElementLooks.h"

engine::GameObject* Water::Spray() {
  if (engine::GameObject* s = spray_.get()) return s;
  const engine::Prefab* p = engine::Resources::HasPrefab(SprayEx) ? engine::Resources::LoadPrefab(SprayEx) : nullptr;
  if (!p) return nullptr;
  engine::GameObject* s = engine::GameObject::Instantiate(*p);
  // Kept inactive so that nothing shows until sprayEffect has placed it.
  s->SetActive(false);
  spray_ = s;
  return s;
}

void Water::Awake() {
  Spray();
  // The flag is set on the shared material, so it reaches other renderers using that material too.
  if (auto* r = GetComponentInChildren<engine::MeshRenderer>(true)) r->sharedMaterial->receiveShadows = SHADOW_ENABLED;
  if (!skipCorrectCollider)
    if (auto* box = GetComponent<engine::BoxCollider>()) box->size = SIZE_COLLIDER;
}

void Water::Start() {
  type = GameElementsList::WATER;
  if (initAsCell) init();
}

void Water::sprayEffect(const glm::vec3& pos) {
  engine::GameObject* s = Spray();
  // Without the prefab there is no splash, and the call ends quietly.
  if (!s) return;
  s->transform().setPosition(glm::vec3(pos.x, transform().position().y, pos.z));
  s->SetActive(true);
  if (auto* e = s->GetComponentInChildren<engine::ParticleEmitter>()) e->Emit(60);
  if (auto* a = s->GetComponent<engine::AudioSource>()) {
    VolumeManager::InitLevelVolume(a, VolumeManager::TypeVolume::SOUND);
    a->Play();
  }
}

void Water::Fill() {
  if (filledLook) filledLook->SetActive(true);
  gameObject()->SetActive(false);
}

void Water::LateUpdate() { ElementLooks::Ripple(static_cast<float>(engine::Time::time())); }
