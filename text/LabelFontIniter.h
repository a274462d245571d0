#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

// Gives its object's label the font of the current language: the Cyrillic pixel face for the
// Russian texts, the normal pixel face (every script of the tables) for the rest. Both fonts are
// loaded once per run and shared by every label.
class LabelFontIniter : public engine::Component {
 public:
  BM_CLONEABLE(LabelFontIniter)

  static inline bool FontInited = false;
  static inline std::shared_ptr<engine::Font> CyrilicFont;
  static inline std::shared_ptr<engine::Font> NormalFont;

  engine::Weak<engine::Text> label;

  void Awake() override;
  void OnEnable() override;

  void FontInit();
  void UpdateFont();

  // Registers the two font resources ("Fonts/PixelCyr", "Fonts/PixelMillennium").
  static void RegisterFonts();

  // Unloads the fonts (tests).
  static void ResetForTests();
};
