#include "combat/powerups/PowerupContainer.h"

#include <cmath>
#include <string>

#include "combat/powerups/PowerupManagerData.h"
#include "combat/weapons/ArsenalLook.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/core/Time.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/NumbersToString.h"
#include "foundation/VolumeManager.h"
#include "level/flow/Game.h"
#include "level/grid/LevelDataController.h"

namespace Powerups {

void PowerupContainer::Awake() { type = GameElementsList::ENERGY; }

// A placed box registers once the whole layout stands: the lawn's own cells come after it.
void PowerupContainer::Start() {
  type = GameElementsList::ENERGY;
  if (!placedByLayout || registered_) return;
  init();
  registered_ = true;
  if (spEffectShow) spEffectShow->SetActive(true);
  if (labelTime) labelTime->gameObject()->SetActive(false);
  if (labelNew) labelNew->SetActive(!IsPowerupOpened());
  CorrectPositionsLabels();
}

void PowerupContainer::Init() {
  type = GameElementsList::ENERGY;
  init();
  registered_ = true;
  if (spEffectShow) spEffectShow->SetActive(true);
  if (labelNew) labelNew->SetActive(!IsPowerupOpened());
  if (labelTime) labelTime->gameObject()->SetActive(true);
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Countdown());
  CorrectPositionsLabels();
}

bool PowerupContainer::IsPowerupOpened() const {
  return engine::Storage::Current().GetInt(std::string(PowerupManagerData::PICKED_KEY) + Powerup::Name(typePowerup),
                                           0) > 0;
}

void PowerupContainer::PowerupOpen(Powerup::TypePowerup typePowerup) {
  engine::Storage::Current().SetInt(std::string(PowerupManagerData::PICKED_KEY) + Powerup::Name(typePowerup), 1);
}

// The top row's new tag would stand off the lawn; on the bottom row the time takes its place.
void PowerupContainer::CorrectPositionsLabels() {
  if (!labelNew) return;
  if (point.z == LevelDataController::TopPointBorder()) {
    labelNew->SetActive(false);
  } else if (point.z == LevelDataController::DownPointBorder()) {
    if (labelTime) labelTime->transform().setLocalPosition(labelNew->transform().localPosition());
    labelNew->SetActive(false);
  }
}

// Reads 30 for two seconds, then 29 down to 02, and hides on the thirtieth.
engine::Routine PowerupContainer::Countdown() {
  int count = LIFE_SECONDS;
  if (labelTime) labelTime->setText(Utils::NumbersToString::Min2Symbols(count));
  while (count > 1) {
    co_await engine::WaitForSeconds(1);
    if (labelTime) labelTime->setText(Utils::NumbersToString::Min2Symbols(count));
    --count;
  }
  co_await engine::WaitForSeconds(1);
  if (labelTime) labelTime->gameObject()->SetActive(false);
  if (labelNew) labelNew->SetActive(false);
  if (spEffectShow) spEffectShow->SetActive(false);
  countdown_ = StartRoutine(HideAway());
}

// Sinks and shrinks for half a second, then goes, freeing its cell.
engine::Routine PowerupContainer::HideAway() {
  const glm::vec3 scale = transform().localScale();
  for (float t = 0; t < 0.5f; t += engine::Time::deltaTime()) {
    transform().setLocalScale(scale * std::max(0.0f, 1 - t / 0.5f));
    co_await engine::NextFrame();
  }
  DestroyPowerup();
}

void PowerupContainer::Update() {
  // A slow turn and bob of the crate's look, so it reads as something to take.
  spin_ += engine::Time::deltaTime();
  if (engine::Transform* look = transform().Find("Look")) {
    look->setLocalEulerAngles(glm::vec3(0, spin_ * 40, 0));
    look->setLocalPosition(glm::vec3(0, 0.05f * std::sin(spin_ * 3), 0));
  }
}

// Two contacts in one step would take the box twice: the flag goes first.
void PowerupContainer::OnTriggerEnter(engine::Collider& other) {
  if (picked_ || !registered_ || !other.gameObject()->CompareTag(GameElementsList::TURFER)) return;
  picked_ = true;
  StopRoutine(countdown_);
  ApplyPowerup();
}

void PowerupContainer::ApplyPowerup() {
  const auto& events = Powerup::EVENTS();
  if (auto it = events.find(typePowerup); it != events.end()) EventManager::DispatchEvent(it->second);
  if (!IsPowerupOpened()) PowerupOpen(typePowerup);
  ArsenalLook::PlayOnce(audioSource);
  DestroyPowerup();
}

void PowerupContainer::DestroyPowerup() { engine::GameObject::Destroy(gameObject()); }

void PowerupContainer::destroy() {
  if (!registered_) return;
  registered_ = false;
  LevelDataController::SetFreeCell(point, type);
}

void PowerupContainer::OnDisable() {
  if (LevelDataController::root()) destroy();
}

}  // namespace Powerups
