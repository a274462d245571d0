#include "ui/settings/WindowSelectLanguage.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "text/LabelFontIniter.h"
#include "text/LabelTranslator.h"
#include "text/SystemLanguage.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ScreenLook.h"
#include "ui/settings/ButtonSelectLanguage.h"
#include "ui/settings/WindowSetting.h"

using glm::vec2;
using glm::vec4;
using MyGUI::Controllers::ItemGUI;

void WindowSelectLanguage::open() {
  gameObject()->SetActive(true);
  opened_ = true;
  closeCommand_.Listen(true);
}

void WindowSelectLanguage::close() {
  gameObject()->SetActive(false);
  // The window that opened this one, whichever variant it was.
  if (windowSettings) windowSettings->open();
  opened_ = false;
  closeCommand_.Listen(false);
}

void WindowSelectLanguage::OnDestroy() {
  if (gameObject()->activeInHierarchy()) opened_ = false;
}

void WindowSelectLanguage::ShowWordLanguage(engine::Text* caption) {
  auto* translator = caption->gameObject()->AddComponent<LabelTranslator>();
  translator->idPhrase = 0;
  translator->initFont = false;
}

namespace {

struct Choice {
  const char* button;  // the node's name: the language in English
  const char* label;   // the language in its own script
  SystemLanguage language;
};

constexpr std::array<Choice, 10> kChoices{{
    {"English", "ENGLISH", SystemLanguage::English},
    {"Russian", "РУССКИЙ", SystemLanguage::Russian},
    {"Arabic", "العربية", SystemLanguage::Arabic},
    {"Chinese", "中文", SystemLanguage::Chinese},
    {"German", "DEUTSCH", SystemLanguage::German},
    {"Spanish", "ESPAÑOL", SystemLanguage::Spanish},
    {"French", "FRANÇAIS", SystemLanguage::French},
    {"Italian", "ITALIANO", SystemLanguage::Italian},
    {"Korean", "한국어", SystemLanguage::Korean},
    {"Turkish", "TÜRKÇE", SystemLanguage::Turkish},
}};

// A wide button with the language's own name in the face that has every script, whatever the
// current language is, and the check mark on its left while it is the current one.
ItemGUI* LanguageButton(engine::GameObject* panel, const Choice& c, vec2 pos) {
  ItemGUI* item = ScreenLook::TextButton(panel, c.button, 0, pos, vec2(330, 68), MenuLook::kBlue, 26);
  engine::GameObject* g = item->gameObject();
  // The phrase caption gives way to a label of the language's own name.
  if (engine::Transform* caption = g->transform().Find("Caption")) caption->gameObject()->SetActive(false);
  LabelFontIniter::RegisterFonts();
  engine::Text* name = engine::ui::Label("Name", g, vec2(250, 60), vec2(22, 3), 26, vec2(0.5f));
  name->setFont(engine::Resources::Load<engine::Font>("Fonts/PixelMillennium"));
  name->color = vec4(1);
  name->wrap = false;
  name->setText(c.label);
  g->SetActive(false);
  auto* button = g->AddComponent<ButtonSelectLanguage>();
  button->language = static_cast<int>(c.language);
  button->iconLanguage = MenuLook::Picture(g, "Current", MenuIcons::Icon::Ok, vec2(46), vec2(-136, 2), MenuLook::kGold);
  button->iconLanguageUnselect = engine::ui::Image("Other", g, vec2(18), vec2(-136, 2), vec4(1, 1, 1, 0.35f));
  // Arabic reads the list from the right, each button from its mark.
  MenuLook::FollowReadingOrder({g, name->gameObject(), button->iconLanguage, button->iconLanguageUnselect});
  g->SetActive(true);
  return item;
}

}  // namespace

WindowSelectLanguage* WindowSelectLanguage::Build(engine::GameObject* parent, const std::string& name,
                                                  WindowSetting* settings) {
  engine::GameObject* root = ScreenLook::Fill(parent, name);
  root->SetActive(false);
  MenuLook::Veil(root, 0.45f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(820, 600), vec2(0, -20));
  engine::Text* title = MenuLook::Caption(panel, "Title", vec2(700, 60), vec2(0, 245), 38, 0);
  title->color = MenuLook::kGold;
  ShowWordLanguage(title);
  ScreenLook::Picture(panel, "Globe", ScreenIcons::Icon::Globe, vec2(60), vec2(-330, 245), MenuLook::kGold);

  auto* menu = root->AddComponent<MyGUI::Controllers::MenuGUI>();
  for (size_t i = 0; i < kChoices.size(); ++i) {
    const int line = static_cast<int>(i / 2), column = static_cast<int>(i % 2);
    ItemGUI* b = LanguageButton(panel, kChoices[i], vec2(column ? 185 : -185, 128 - 84.0f * static_cast<float>(line)));
    menu->addItem(b, line, false);
    if (i == 0) menu->startItem = b;
  }
  // In the panel's corner, as on the other windows, clear of the language buttons.
  ItemGUI* back = MenuLook::IconButton(panel, "Close", MenuIcons::Icon::Close, vec2(364, 254), MenuLook::kRed, 76);
  menu->addItem(back, 0, false);

  auto* window = root->AddComponent<WindowSelectLanguage>();
  window->windowSettings = settings;
  back->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowSelectLanguage::close});
  return window;
}
