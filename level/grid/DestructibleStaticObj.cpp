/*
 * Carries an obstacle from its first hit to its removal. Start gives it a static or dynamical
 * kind, and Damage lowers the hit points until they run out, then starts Destruction. That routine
 * plays the burst, switches off the collider and bodies, and releases the obstacle from the grid
 * before waiting and destroying the object. Hit points at or below zero mark it as broken, which
 * keeps Destruction from starting a second time.
 */
#include "level/grid/DestructibleStaticObj.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/VolumeManager.h"
#include "level/flow/CameraController.h"
#include "level/grid/IAnimalWalking.h"
#include "level/grid/LevelDataController.h"
#include "level/hud/HealthIndicator.h"
#include "services/achievements/AchievementsManager.h"

namespace {

std::shared_ptr<engine::AudioClip> Pick(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
  if (clips.empty()) return nullptr;
  // The size is passed as the upper bound, so the index is valid because Range leaves that bound
  // out for integers.
  return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

bool NameHas(const engine::GameObject& g, const char* part) { return g.name().find(part) != std::string::npos; }

}  // namespace

void DestructibleStaticObj::Awake() {
  // The starting hit points are kept as the full mark for the health indicator, so they must be
  // set before Awake runs.
  maxHitPoint = numHitPoint;
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
  if (explosion) explosionY = explosion->transform().position().y;
}

void DestructibleStaticObj::Start() {
  type = isStaticObj ? GameElementsList::DESCTRUCTIBLE_STATIC_OBJECT : GameElementsList::DESCTRUCTIBLE_DYNAMICAL_OBJECT;
  init();
}

std::shared_ptr<engine::AudioClip> DestructibleStaticObj::RandomClipHits() const { return Pick(audioClipsHit); }
std::shared_ptr<engine::AudioClip> DestructibleStaticObj::RandomClipCrashes() const { return Pick(audioClipsCrashes); }

void DestructibleStaticObj::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!audioSource || !clip) return;
  audioSource->setClip(clip);
  audioSource->Play();
}

void DestructibleStaticObj::Damage(int8_t numDamage) {
  // Broken already: a second destruction would shake, count and remove it twice.
  if (numHitPoint <= 0) return;
  if (audioSource) VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  // The subtraction is done in int and then held to the int8_t range: 100 points with a damage of
  // -100 give 200, stored as 127 instead of wrapping to a negative value.
  numHitPoint = static_cast<int8_t>(std::clamp(numHitPoint - numDamage, -128, 127));
  if (numHitPoint > 0) {
    if (healthIndicator) healthIndicator->ShowHealth(numHitPoint, maxHitPoint);
    Play(RandomClipHits());
    return;
  }
  Play(RandomClipCrashes());
  StartRoutine(Destruction());
  if (healthIndicator) healthIndicator->gameObject()->SetActive(false);
  // The hit points are already at or below zero here, so broken() returns true inside the
  // callback.
  if (onBroken) onBroken();
}

engine::Routine DestructibleStaticObj::Destruction() {
  if (explosion) {
    engine::Transform& t = explosion->transform();
    const glm::vec3 p = t.position();
    // The burst goes back to the height noted in Awake, even if the obstacle has moved up or down
    // since.
    if (p.y != explosionY) t.setPosition(glm::vec3(p.x, explosionY, p.z));
    explosion->gameObject()->SetActive(true);
    explosion->Emit(40);
  }
  if (boxCollider) boxCollider->setEnabled(false);
  if (NameHas(*gameObject(), "Quadrocopter")) AchievementsGame::AchievementsManager::RegisterAction("QUADRACOPTER");
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE);
  for (engine::GameObject* b : bodies)
    if (b) b->SetActive(false);
  if (!isStaticObj) {
    if (auto* walker = GetComponent<IAnimalWalking>()) walker->pause();
    LevelDataController::UnRegisterDynamicalObstacle(this);
  } else if (!SkipFreeCellWhenDestroy) {
    // The grid is released before the wait, so the cell does not stay blocked while the hidden
    // object lingers.
    LevelDataController::SetFreeCell(point, type);
  }
  co_await engine::WaitForSeconds(NameHas(*gameObject(), "BoxDistr") ? 2.0 : 5.0);
  destroy();
  engine::GameObject::Destroy(gameObject());
}
