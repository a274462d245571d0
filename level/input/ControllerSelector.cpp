/*
 * Keeps its object active only while its scheme equals the chosen one; UpdateState compares them,
 * run by OnEnable and by each UPDATE_CONTROLLER event that GamepadController::SetController sends.
 */
#include "level/input/ControllerSelector.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Button.h"
#include "foundation/EventManager.h"
#include "foundation/PhraseLink.h"
#include "level/input/GamepadController.h"

using Type = GamepadController::TypeController;

void ControllerSelector::UpdateState() {
  gameObject()->SetActive(typeController == GamepadController::typeController());
}

// Listening from creation on, so a hidden selector comes back when its scheme is chosen.
void ControllerSelector::Awake() {
  EventManager::AddEventListener(GamepadController::UPDATE_CONTROLLER, {this, &ControllerSelector::UpdateState});
}

void ControllerSelector::OnEnable() { UpdateState(); }

// Removal passes the same event, object and method as Awake, so no callback outlives the selector.
void ControllerSelector::OnDestroy() {
  EventManager::RemoveEventListener(GamepadController::UPDATE_CONTROLLER, {this, &ControllerSelector::UpdateState});
}
