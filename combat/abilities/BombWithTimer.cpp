/*
 * Counts down in whole seconds and then sets off the bomb. Build returns it hidden, and Activate
 * shows it before starting the countdown, which ends by swapping the body for the blast and later
 * destroying the object.
 */
#include "combat/abilities/BombWithTimer.h"

#include <string>

#include "combat/abilities/BombLooks.h"
#include "combat/weapons/ArsenalLook.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/EventManager.h"
#include "foundation/GameSounds.h"
#include "foundation/VolumeManager.h"
#include "level/flow/CameraController.h"

BombWithTimer* BombWithTimer::Build() {
  GameSounds::Register();
  engine::GameObject* g = engine::GameObject::Create("BombWithTimer");
  g->SetActive(false);
  auto* b = g->AddComponent<BombWithTimer>();
  b->body = BombLooks::TimedBomb(*g);
  b->label = BombLooks::CountLabel(*b->body);
  b->explosion = BombLooks::Blast(*g);
  b->audioSource = g->AddComponent<engine::AudioSource>();
  b->audioSource->setPlayOnAwake(false);
  return b;
}

void BombWithTimer::Activate() {
  gameObject()->SetActive(true);
  StartRoutine(CounterToExplode());
}

engine::Routine BombWithTimer::CounterToExplode() {
  // From 3, the label shows 3, 2 and 1 for a second each and the blast comes at 3 s. A start of
  // zero or less explodes at once.
  for (left_ = numSeconds; left_ > 0; --left_) {
    if (label) label->setText(std::to_string(left_));
    // The clip's name ends in the number, so each second has its own sound.
    ArsenalLook::PlayOnce(audioSource, (COUNT_SOUND + std::to_string(left_)).c_str());
    co_await engine::WaitForSeconds(1);
  }
  if (body) body->SetActive(false);
  if (explosion) explosion->SetActive(true);
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE);
  co_await engine::WaitForSeconds(REMOVE_AFTER);
  engine::GameObject::Destroy(gameObject());
}
