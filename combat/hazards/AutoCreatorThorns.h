#pragma once
#include "engine/core/Component.h"
#include "foundation/ObjectsPool.h"
#include "foundation/Point.h"

namespace engine {
struct Prefab;
}

// A thorn vent: while the level is in play it raises a short-lived trap on its own cell every
// 0.05 s of real time whenever the cell is free or grass.
class AutoCreatorThorns : public engine::Component {
 public:
  const engine::Prefab* example = nullptr;  // the trap; the shared template when none
  ObjectsPool pool;
  bool launched = false;
  float delay = 0.05f;
  float timeToHiedThorn = 2;

  Modules::Point point() const { return Modules::Point::GetPoint(transform()); }
  void Launch();
  void Stop();
  void CreateThorns();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  BM_CLONEABLE(AutoCreatorThorns)

 private:
  engine::Routine Laying();
};
