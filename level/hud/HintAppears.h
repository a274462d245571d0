#pragma once
#include <map>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A level's hint: on a campaign level listed in `phrases` it shows that phrase until the first
// move; on every other level it goes at once. Either way it marks the hint as seen.
class HintAppears : public engine::Component {
 public:
  static constexpr const char* HINT_ENERGY_APPEARS_SHOWED = "HINT_APPEARS_SHOWED";

  // Campaign level number to phrase id.
  std::map<int, int> phrases;
  engine::Text* label = nullptr;

  static bool Showed();

  // The hint panel, top centre of the level's display: level 18 (the first with monsters) warns
  // that infected lawns grow new monsters.
  static HintAppears* Create(engine::GameObject* canvas);

  void Show();
  void Hide();

  void Awake() override;
  void OnDisable() override;
};
