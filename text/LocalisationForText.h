#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace Utils::GUI {

// Puts the text of its phrase id into its label whenever it is enabled, and always gives the
// label the language's font.
class LocalisationForText : public engine::Component {
 public:
  BM_CLONEABLE(LocalisationForText)

  int idPhrase = 0;
  engine::Weak<engine::Text> label;

  void Awake() override;
  void OnEnable() override;
  void updatePhrase();
};

}  // namespace Utils::GUI
