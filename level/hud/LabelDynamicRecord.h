#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
}

// "RECORD: 57": the endless run's stored record, in the player's language, each time it is shown.
class LabelDynamicRecord : public engine::Component {
 public:
  static constexpr int RECORD_PHRASE = 161;

  engine::Text* label = nullptr;  // the text on its own object

  void Awake() override;
  void OnEnable() override;
};
