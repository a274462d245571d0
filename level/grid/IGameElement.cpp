/*
 * Puts an element on the grid and takes it off again by one of two routes, chosen by isStaticObj:
 * the cell map or the list of moving obstacles. Subclasses set type before calling init, because a
 * static cell is registered under it.
 */
#include "level/grid/IGameElement.h"

#include "engine/core/GameObject.h"
#include "level/grid/LevelDataController.h"

void IGameElement::destroy() { destroy(true); }

void IGameElement::destroy(bool unregister) {
  if (unregister) {
    if (isStaticObj)
      LevelDataController::SetFreeCell(point, type);
    else
      LevelDataController::UnRegisterDynamicalObstacle(this);
  }
  if (engine::GameObject* g = gameObject(); g && g->alive()) g->SetActive(false);
}

engine::Transform* IGameElement::GetTransform() { return &transform(); }
bool IGameElement::IsFreeFunner() { return freeRunner; }
Modules::Point IGameElement::GetPoint() { return getPoint(); }
Modules::Point IGameElement::getPoint() { return Modules::Point::GetPoint(transform().position()); }

void IGameElement::init() {
  if (!isStaticObj) {
    LevelDataController::RegisterDynamicalObstacle(this);
    // point is not updated for a moving element; getPoint gives its current cell.
    return;
  }
  point = getPoint();
  LevelDataController::RegisterCell(point, type);
}
