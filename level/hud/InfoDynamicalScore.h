#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The endless run's result, each time it is shown. Removes itself on every other set.
class InfoDynamicalScore : public engine::Component {
 public:
  engine::Text* label = nullptr;

  void setLabel();

  void Awake() override;
  void OnEnable() override;
};
