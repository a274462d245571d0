#pragma once
#include <vector>

#include "engine/core/Component.h"

class LampForGarland;

// A pack of lamps switched together: the lamps among its object's direct children.
class LampsPackForGarland : public engine::Component {
 public:
  std::vector<LampForGarland*> lamps;

  void Enable();
  void Disable();

  void Awake() override;
};
