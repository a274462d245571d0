/*
 * Raises an alarm when a mower or monster enters and decides a second later whether to explode.
 * Entries and exits keep collideObjs up to date, and each of them starts its own DisableAlert
 * check, which reads that list after the wait.
 */
#include "combat/hazards/RobotAlert.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GameElementsList.h"
#include "services/achievements/AchievementsManager.h"

namespace GEL = GameElementsList;

namespace {

bool Counts(const engine::Collider& c) {
  const std::string& tag = c.gameObject()->tag();
  return tag == GEL::TURFER || tag == GEL::RIVAL;
}

// True for a collider that was destroyed or disabled, or whose object is inactive, so the list
// does not depend on an exit event for it.
bool Gone(const engine::Weak<engine::Collider>& w) {
  engine::Collider* c = w.get();
  return !c || !c->enabled() || !c->gameObject() || !c->gameObject()->activeInHierarchy();
}

}  // namespace

void RobotAlert::OnTriggerEnter(engine::Collider& other) {
  if (!Counts(other)) return;
  Alert();
  collideObjs.emplace_back(&other);
  StartRoutine(DisableAlert());
}

// Leaving starts a check as well: if one of two visitors goes and the other is still there a
// second later, the wave is set off.
void RobotAlert::OnTriggerExit(engine::Collider& other) {
  if (!Counts(other)) return;
  auto it = std::find_if(collideObjs.begin(), collideObjs.end(), [&](const auto& w) { return w.get() == &other; });
  if (it != collideObjs.end()) collideObjs.erase(it);
  StartRoutine(DisableAlert());
}

size_t RobotAlert::Inside() {
  collideObjs.erase(std::remove_if(collideObjs.begin(), collideObjs.end(), Gone), collideObjs.end());
  return collideObjs.size();
}

void RobotAlert::Alert() {
  if (audioAlert) audioAlert->SetActive(true);
  if (render && alertMaterial) render->setMaterial(alertMaterial);
  if (dangerHeadLights) dangerHeadLights->SetActive(true);
  if (normalHeadLights) normalHeadLights->SetActive(false);
}

void RobotAlert::NoAlert() {
  if (audioAlert) audioAlert->SetActive(false);
  if (render && normalMaterial) render->setMaterial(normalMaterial);
  if (dangerHeadLights) dangerHeadLights->SetActive(false);
  if (normalHeadLights) normalHeadLights->SetActive(true);
}

// The alarm look ends after the second whether or not anyone stayed. Inside prunes the list first,
// so a visitor that vanished meanwhile does not set off the wave.
engine::Routine RobotAlert::DisableAlert() {
  co_await engine::WaitRealSeconds(1);
  NoAlert();
  if (Inside() == 0) co_return;
  if (explosionWave) explosionWave->SetActive(true);
  AchievementsGame::AchievementsManager::RegisterAction("ROBOT_SECURITY");
}
