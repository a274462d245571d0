/*
 * Keeps the chosen touch scheme in a static field backed by storage. The value none marks a field
 * not loaded yet, so typeController() loads it on demand. SetController writes both places and
 * then tells the listeners.
 */
#include "level/input/GamepadController.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Button.h"
#include "foundation/EventManager.h"
#include "foundation/PhraseLink.h"

using Type = GamepadController::TypeController;

void GamepadController::Load() {
  const int stored = engine::Storage::Current().GetInt(TYPE_CONTROLLER_KEY, 1);
  // Anything but the two schemes (a damaged value) reads as the default.
  _typeController = stored == 0 ? Type::classic : Type::recomended;
}

Type GamepadController::typeController() {
  if (_typeController == Type::none) Load();
  return _typeController;
}

void GamepadController::InitController() {
  if (Inited) return;
  Inited = true;
  Load();
}

void GamepadController::SetController(Type type) {
  if (type == Type::none) return;
  engine::Storage::Current().SetInt(TYPE_CONTROLLER_KEY, static_cast<int>(type));
  _typeController = type;
  // Dispatched last, because listeners such as ControllerSelector read typeController() in their
  // callback and must find the new value.
  EventManager::DispatchEvent(UPDATE_CONTROLLER);
}

bool GamepadController::FirstInited() { return engine::Storage::Current().GetInt(FIRST_INITED_CONTROLLER_KEY, 0) > 0; }

void GamepadController::SetFirstInited(bool value) {
  engine::Storage::Current().SetInt(FIRST_INITED_CONTROLLER_KEY, value ? 1 : 0);
}

std::string GamepadController::GetLabelCurrentType() {
  return Data::PhraseText(_typeController == Type::classic ? 193 : 194);
}

// Storage is left as it is, so the next typeController() reads the saved scheme again.
void GamepadController::ResetState() {
  _typeController = Type::none;
  Inited = false;
}
