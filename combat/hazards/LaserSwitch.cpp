/*
 * Switches a group of lasers off for a while when something steps on it, then back on. Awake
 * collects the emitters and their bubbles, Start sets the looks, and a trigger contact leads to
 * Disable, whose countdown routine ends in Enable. enableState is shared by both directions and
 * keeps a switch that is already pressed from being pressed again.
 */
#include "combat/hazards/LaserSwitch.h"

#include <algorithm>
#include <string>

#include "combat/hazards/LaserGun.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/GameElementsList.h"
#include "foundation/VolumeManager.h"
#include "level/hud/CloudGameObject.h"

namespace GEL = GameElementsList;

void LaserSwitch::Awake() {
  engine::Transform* objects = transform().parent();
  if (!objects || laserCells.empty()) return;
  // The search starts at the parent, so it reaches emitters beside the switch, inactive ones
  // included. An emitter whose cell is not in laserCells is passed over.
  for (LaserGun* gun : objects->gameObject()->GetComponentsInChildren<LaserGun>(true)) {
    const Modules::Point at = Modules::Point::GetPoint(gun->transform());
    if (std::find(laserCells.begin(), laserCells.end(), at) == laserCells.end()) continue;
    lasers.push_back(gun);
    countiersGUI.push_back(CloudGameObject::Create(&gun->transform(), glm::vec3(0, 1.5f, 0)));
  }
}

void LaserSwitch::Start() {
  if (enableGO) enableGO->SetActive(true);
  if (disableGO) disableGO->SetActive(false);
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
  StartRoutine(InitializeLater());
}

engine::Routine LaserSwitch::InitializeLater() {
  co_await engine::WaitForSeconds(0.1);
  Initialize();
}

void LaserSwitch::Initialize() {
  type = GEL::SWITCH;
  init();
}

void LaserSwitch::OnTriggerEnter(engine::Collider& other) {
  if (!enableState) return;
  const engine::GameObject& g = *other.gameObject();
  if (g.tag() == GEL::TURFER || g.tag() == GEL::RIVAL || g.name().starts_with("Box")) Disable();
}

void LaserSwitch::Disable() {
  enableState = false;
  for (LaserGun* l : lasers)
    if (l) l->Disable();
  for (CloudGameObject* c : countiersGUI)
    if (c) c->Enable();
  if (enableGO) enableGO->SetActive(false);
  if (boxCollider) boxCollider->setEnabled(false);
  if (disableGO) disableGO->SetActive(true);
  // A countdown still running from an earlier Disable would otherwise bring the lasers back too
  // early.
  StopAllRoutines();
  StartRoutine(StartCounterToEnable());
  Play(audioClipDisable);
}

void LaserSwitch::Enable() {
  enableState = true;
  for (LaserGun* l : lasers)
    if (l) l->Enable();
  for (CloudGameObject* c : countiersGUI)
    if (c) c->Disable();
  if (enableGO) enableGO->SetActive(true);
  if (boxCollider) boxCollider->setEnabled(true);
  if (disableGO) disableGO->SetActive(false);
  Play(audioClipEnable);
}

void LaserSwitch::ShowCount(int n) {
  for (CloudGameObject* c : countiersGUI)
    if (c) c->ShowText(std::to_string(n));
}

// Shows the starting number before the first wait. With timeToEnable 3 the bubbles read 3, 2, 1, 0
// and Enable runs after three seconds; with 0 the loop is skipped and Enable follows without a
// wait.
engine::Routine LaserSwitch::StartCounterToEnable() {
  int n = timeToEnable;
  ShowCount(n);
  while (n > 0) {
    co_await engine::WaitForSeconds(1);
    --n;
    ShowCount(n);
  }
  Enable();
}

// Both clips share one source, so the clip is set anew before each play.
void LaserSwitch::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!audioSource || !clip) return;
  audioSource->setClip(clip);
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
}
