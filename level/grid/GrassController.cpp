/*
 * Keeps the tally of standing grass and turns it into progress and a percentage for others to
 * read. Tiles report through the static methods, which pass the call to the current instance and
 * do nothing without one. Every cut ends in minusOne, which announces it, starts the arrow's wait
 * at one tile left and finishes the level at none.
 */
#include "level/grid/GrassController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/GameEvents.h"

namespace GameControllers {

void GrassController::Awake() { instance_ = this; }

void GrassController::OnDestroy() {
  // A newer controller that has already taken the slot keeps it.
  if (instance_.get() == this) instance_.reset();
}

bool GrassController::StarsCompleted() {
  GrassController* g = instance();
  return g && g->starsCompleted;
}

void GrassController::AddGrass() {
  GrassController* g = instance();
  if (!g) return;
  ++g->totalCount;
  ++g->count;
}

void GrassController::RemoveGrass() {
  if (GrassController* g = instance()) g->minusOne();
}

void GrassController::minusOne() {
  --count;
  progress_ = totalCount > 0 ? 1.0f - static_cast<float>(count) / static_cast<float>(totalCount) : 1.0f;
  percent_ = static_cast<int>(std::nearbyint(progress_ * 100.0f));  // halves to even
  // With 1 tile of 300 left, 99.67 rounds to 100; it is held at 99 until the last one is cut.
  if (percent_ == 100 && count != 0) percent_ = 99;
  EventManager::DispatchEvent(GameEvents::ADD_GRASS_DYNAMIC_LEVEL);
  if (count == 1) StartRoutine(ArrowStep());
  if (count == 0) {
    progress_ = 1;
    percent_ = 100;
    if (arrow) arrow->SetActive(false);
    // "gameOver" first: the timer, the fuel and the movement stop before the clear is read.
    EventManager::DispatchEvent(GameEvents::GAME_OVER);
    EventManager::DispatchEvent(GameEvents::LEVEL_CLEAR);
  }
}

// Real time, so it also runs while paused.
engine::Routine GrassController::ArrowStep() {
  co_await engine::WaitRealSeconds(3);
  if (!arrow) co_return;
  for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag(GameElementsList::GRASS)) {
    glm::vec3 p = g->transform().position();
    glm::vec3 a = arrow->transform().position();
    arrow->transform().setPosition(glm::vec3(p.x, a.y, p.z));
    break;
  }
  // The last tile may have been cut during the wait.
  if (count > 0) arrow->SetActive(true);
}

}  // namespace GameControllers
