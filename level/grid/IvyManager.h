#pragma once
#include <vector>

#include "engine/core/Component.h"

class Ivy;

// Grows its ivy patches one after another from "startGame", holds, retracts them in the same
// order, waits, and again, while the level is played. Its two holds are scaled by 6 / the
// number of patches; a manager with no patches does nothing.
class IvyManager : public engine::Component {
 public:
  BM_CLONEABLE(IvyManager)
  IvyManager() = default;
  IvyManager(const IvyManager& o)
      : engine::Component(o),
        ivyArr(o.ivyArr),
        delayToHide(o.delayToHide),
        delayToShow(o.delayToShow),
        delayBetweenIvy(o.delayBetweenIvy) {}

  std::vector<Ivy*> ivyArr;
  float delayToHide = 0.5f;
  float delayToShow = 0.5f;
  float delayBetweenIvy = 0.25f;

  void Launch();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Work();
  engine::RoutineHandle work_;
  bool listening_ = false;
};
