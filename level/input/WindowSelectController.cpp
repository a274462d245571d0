/*
 * Shows a window for picking one of two controller schemes and marks the one in use. The static
 * calls act through instance_, which Awake sets and which may be null. A choice goes through
 * Select, which hands a new scheme to GamepadController and redraws the marks.
 */
#include "level/input/WindowSelectController.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Button.h"
#include "foundation/EventManager.h"
#include "foundation/PhraseLink.h"
#include "level/input/GamepadController.h"

using Type = GamepadController::TypeController;

bool WindowSelectController::Opened() {
  WindowSelectController* w = instance_.get();
  return w && w->gameObject()->activeInHierarchy();
}

void WindowSelectController::Open() {
  if (WindowSelectController* w = instance_.get()) w->open();
}

void WindowSelectController::Awake() {
  // A second window, as when its scene loads again, destroys itself and leaves the first one
  // registered.
  if (instance_ && instance_.get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void WindowSelectController::open() {
  gameObject()->SetActive(true);
  UpdateStateIcons();
}

void WindowSelectController::UpdateStateIcons() {
  const Type t = GamepadController::typeController();
  if (iconSelectClassic) iconSelectClassic->SetActive(t == Type::classic);
  if (iconSelectRecomended) iconSelectRecomended->SetActive(t == Type::recomended);
}

void WindowSelectController::Close() { gameObject()->SetActive(false); }

void WindowSelectController::SelectClassicController() { Select(Type::classic); }
void WindowSelectController::SelectRecommendedController() { Select(Type::recomended); }

void WindowSelectController::Select(Type type) {
  // Choosing the scheme already in use closes the window; choosing the other leaves it open with
  // the mark moved.
  if (GamepadController::typeController() == type) {
    Close();
    return;
  }
  GamepadController::SetController(type);
  UpdateStateIcons();
}
