/*
 * At Awake, hooks the Button on the same object to a static handler that opens the window; with no
 * Button there, nothing is registered.
 */
#include "level/input/ButtonSelectController.h"
#include "level/input/WindowSelectController.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Button.h"
#include "foundation/EventManager.h"
#include "foundation/PhraseLink.h"
#include "level/input/GamepadController.h"

using Type = GamepadController::TypeController;

void ButtonSelectController::OpenWindow() { WindowSelectController::Open(); }

void ButtonSelectController::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(engine::Delegate<void()>(&OpenWindow));
}
