/*
 * Ties the fire command to the gun's enabled state. OnEnable subscribes and OnDisable
 * unsubscribes, and listening_ keeps them paired, so a repeated call neither adds a second
 * listener nor removes a missing one.
 */
#include "combat/weapons/IGun.h"

#include "engine/core/GameObject.h"
#include "level/input/ControlManager.h"

namespace {
constexpr auto kCommand = Controls::ControlManager::CommandType::useDroneGun;
}

void IGun::Activate() { gameObject()->SetActive(true); }
void IGun::Deactivate() { gameObject()->SetActive(false); }

void IGun::OnEnable() {
  if (listening_) return;
  Controls::ControlManager::AddListener(kCommand, {this, &IGun::FireCommand});
  listening_ = true;
}

void IGun::OnDisable() {
  if (!listening_) return;
  Controls::ControlManager::RemoveListener(kCommand, {this, &IGun::FireCommand});
  listening_ = false;
}
