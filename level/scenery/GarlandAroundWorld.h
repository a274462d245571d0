#pragma once
#include <vector>

#include "engine/core/Component.h"

class LampsPackForGarland;

// The garland around the whole world: shown only with the seasonal switch on (so, hidden); when
// shown it lights one pack after another, half a second each, from the first.
class GarlandAroundWorld : public engine::Component {
 public:
  static constexpr float DELAY = 0.5f;

  std::vector<LampsPackForGarland*> lamps;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Run();
  engine::RoutineHandle routine_;
};
