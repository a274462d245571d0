#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "foundation/TypeAdditionalSettings.h"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

// The round ability button, bottom right: the ability's icon, the count when more than one use
// is left; it sends the ability command, fires by itself in mud for the two mud abilities, and
// goes when every announced use is spent (a detonator bomb takes two: place, then set off).
class ButtonAdditionalOpportunity : public engine::Component {
 public:
  int maxCountActivate = 0;
  engine::Text* label = nullptr;
  engine::GameObject* labelRoot = nullptr;  // the badge the count stands on
  engine::UIImage* icon = nullptr;
  TypeAdditionalSettings typeAdditionalSettings = TypeAdditionalSettings::none;

  void ActivateAdditionalSettings();
  void HideButton();
  void InitIcon();

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // Made once the level's mower and its ability stand in the scene; none for a mower without one.
  static ButtonAdditionalOpportunity* Build(engine::GameObject* canvas);

 private:
  uint8_t indexIcon_ = 0;
  bool listening_ = false;
  bool mudListening_ = false;
};
