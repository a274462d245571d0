/*
 * Tracks mouse movement and switches the SDL pointer on or off through one shared flag. Update
 * watches while the pointer is hidden; enough movement shows it and starts checkToHide, which
 * samples the position until the pointer has rested. A key command hides it at once, which also
 * ends that routine's loop.
 */
#include "level/input/CursorController.h"

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "foundation/Mathem.h"
#include "level/input/ControlManager.h"

using Controls::ControlManager;

void CursorController::Apply(bool on) {
  visible_ = on;
  // Without a window (headless runs, tests) there is no pointer to show.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

glm::vec3 CursorController::PointerPosition() {
  const glm::vec2 p = engine::Input::mousePosition();
  return {p.x, p.y, 0};
}

void CursorController::hideCursor() {
  if (visible_) Apply(false);
}

void CursorController::showCursor() {
  if (!visible_) Apply(true);
}

void CursorController::Awake() {
  // A second copy destroys itself here; Start and Update also test instance_, so a copy not yet
  // gone stays idle.
  if (instance_ && instance_.get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void CursorController::Start() {
  if (instance_.get() != this) return;
  hideCursor();
  ControlManager::AddListener(ControlManager::CommandType::anyKey, {this, &CursorController::hideCursor});
  listening_ = true;
}

void CursorController::OnDestroy() {
  if (listening_)
    ControlManager::RemoveListener(ControlManager::CommandType::anyKey, {this, &CursorController::hideCursor});
  listening_ = false;
}

void CursorController::Update() {
  if (instance_.get() != this || visible_) return;
  // oldPos is not refreshed after a small move, so slow drift adds up: steps of 4 one way show the
  // pointer at the third, 12 away.
  const glm::vec3 now = PointerPosition();
  // (0, 0, 0) means nothing recorded yet.
  if (oldPos == glm::vec3(0)) {
    oldPos = now;
    return;
  }
  // Measured over the screen's x and y: a move up or down shows the pointer too.
  if (Utils::Mathem::GetDistance(oldPos.x, oldPos.y, now.x, now.y) > 10) {
    showCursor();
    StartRoutine(checkToHide());
  }
}

// The first check still compares with the position before the move and so counts as movement; 15
// equal checks follow, which hides a pointer that stopped at once after about 3.2 s.
engine::Routine CursorController::checkToHide() {
  stillChecks_ = 0;
  while (visible_) {
    wait_.Reset();
    co_await wait_;
    const glm::vec3 now = PointerPosition();
    if (now == oldPos)
      ++stillChecks_;
    else
      stillChecks_ = 0;
    oldPos = now;
    if (stillChecks_ == 15) hideCursor();
  }
}
