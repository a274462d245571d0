#pragma once
#include <string>

#include "engine/core/Component.h"
#include "foundation/Point.h"
#include "level/grid/IGoingObjects.h"

// Base of everything that stands on a grid cell. A static element registers its cell with the
// level grid in init(); a moving one (isStaticObj false) joins the grid's moving obstacles.
// Subclasses that override destroy() should add `using IGameElement::destroy;` so the other
// overload stays visible.
class IGameElement : public engine::Component, public IGoingObjects {
 public:
  BM_CLONEABLE(IGameElement)

  std::string type;
  Modules::Point point;
  bool isStaticObj = true;
  bool freeRunner = false;

  virtual void destroy();
  // With unregister: a static element frees its cell (only if it still holds this kind), a
  // moving one leaves the obstacle list. Then the object is hidden (not destroyed).
  virtual void destroy(bool unregister);
  engine::Transform* GetTransform() override;
  bool IsFreeFunner() override;
  Modules::Point GetPoint() override;  // where it stands now

  void init();
  Modules::Point getPoint();
};
