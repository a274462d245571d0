#include "text/LabelFontIniter.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Text.h"
#include "text/Phrase.h"

namespace {

constexpr const char* kCyrillicPath = "Fonts/PixelCyr";
constexpr const char* kNormalPath = "Fonts/PixelMillennium";

}  // namespace

// GNU Unifont covers every script the tables use; Terminus is the Cyrillic pixel face, with
// Unifont standing in where Terminus is not installed.
void LabelFontIniter::RegisterFonts() {
  // Looked for when a label first draws with it.
  engine::Resources::RegisterAsset<engine::Font>(kCyrillicPath, [] {
    return engine::Font::Deferred([] {
      if (auto f = engine::Font::FromFamilies({"Terminus (TTF)", "Terminus"})) return f;
      return engine::Font::Default();
    });
  });
  engine::Resources::RegisterAsset<engine::Font>(kNormalPath, [] { return engine::Font::Default(); });
}

void LabelFontIniter::Awake() {
  label = GetComponent<engine::Text>();
  if (!FontInited) FontInit();
}

void LabelFontIniter::OnEnable() {
  if (FontInited) UpdateFont();
}

void LabelFontIniter::FontInit() {
  RegisterFonts();
  CyrilicFont = engine::Resources::Load<engine::Font>(kCyrillicPath);
  NormalFont = engine::Resources::Load<engine::Font>(kNormalPath);
  UpdateFont();
  FontInited = true;
}

void LabelFontIniter::UpdateFont() {
  // The language is settled before the choice, so a label made before the first lookup of the
  // run, and Belarusian and Ukrainian (which show the Russian table), get the Cyrillic face too.
  if (!Phrase::Phrases()) Phrase::InitPrases();
  const bool russianTable = Phrase::Phrases() == &Localistaion::Ru::GetPhrases();
  if (engine::Text* l = label.get()) l->setFont(russianTable ? CyrilicFont : NormalFont);
}

void LabelFontIniter::ResetForTests() {
  FontInited = false;
  CyrilicFont.reset();
  NormalFont.reset();
}
