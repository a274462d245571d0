/*
 * A press writes the choice through NotificationController first and then reads it back, so the
 * looks follow what is stored; of the two objects, one is shown and the other hidden.
 */
#include "services/platform/NotificationControllerGUI.h"

#include "engine/core/GameObject.h"
#include "services/platform/NotificationController.h"

void NotificationControllerGUI::UpdateState() {
  const bool on = NotificationController::NotificationEnabled();
  if (engine::GameObject* g = enableState.get()) g->SetActive(on);
  if (engine::GameObject* g = disableState.get()) g->SetActive(!on);
}

void NotificationControllerGUI::Enable() {
  NotificationController::Enable();
  UpdateState();
}

void NotificationControllerGUI::Disable() {
  NotificationController::Disable();
  UpdateState();
}
