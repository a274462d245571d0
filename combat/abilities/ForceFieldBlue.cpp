/*
 * Runs the blue shell on a countdown: the event raises it and starts LaunchTimerLifeField, which
 * writes the seconds left and breaks the shell at zero, while Update moves it and widens its rim.
 */
#include "combat/abilities/ForceFieldBlue.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/EventManager.h"

namespace Powerups {

// May be called again without adding a second listener; OnDestroy uses the same flag to know
// whether there is one to remove.
void ForceFieldBlue::Init() {
  if (inited_) return;
  inited_ = true;
  if (!filedCollider) filedCollider = GetComponent<engine::Collider>();
  EventManager::AddEventListener(ACTIVATE, {this, &ForceFieldBlue::ActivateForceField});
  gameObject()->SetActive(false);
}

void ForceFieldBlue::OnDestroy() {
  if (inited_) EventManager::RemoveEventListener(ACTIVATE, {this, &ForceFieldBlue::ActivateForceField});
}

void ForceFieldBlue::SetRim(float width) {
  if (meshRender) meshRender->material().SetFloat(FRESNEL, width);
}

void ForceFieldBlue::ActivateForceField() {
  // Set before the check, so an event during a running field refills the count to 10 without a
  // second countdown.
  timeToDestroy = SECONDS;
  if (activeState) return;
  Raise();
  frenselWidth = 0;
  SetRim(0);
  animateActivation = true;
  // A countdown left from an earlier raise would take seconds off this one too.
  StopAllRoutines();
  StartRoutine(LaunchTimerLifeField());
}

engine::Routine ForceFieldBlue::LaunchTimerLifeField() {
  co_await engine::NextPhysicsStep();
  while (true) {
    // Being hidden from outside ends the field as well, not just a spent count.
    if (timeToDestroy <= 0 || !gameObject()->activeInHierarchy()) {
      if (labelTime) labelTime->setText("0");
      DestroyForceField();
      co_return;
    }
    if (labelTime) labelTime->setText(std::to_string(timeToDestroy));
    co_await engine::WaitRealSeconds(1);
    while (engine::Time::timeScale() == 0) co_await engine::WaitRealSeconds(0.25);
    --timeToDestroy;
  }
}

void ForceFieldBlue::Update() {
  if (!activeState) return;
  Follow();
  if (animateActivation) {
    // A step per frame, not per second: 1.35 / 0.035 is about 38.6, so the 39th step passes the
    // full width and is clamped.
    frenselWidth += stepFrenselWidth;
    if (frenselWidth >= frenselWidthMatCont) {
      frenselWidth = frenselWidthMatCont;
      animateActivation = false;
    }
  }
  SetRim(frenselWidth);
}

void ForceFieldBlue::DestroyForceField() { Break(); }

}  // namespace Powerups
