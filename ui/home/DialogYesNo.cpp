/*
 * Builds and runs a yes/no question. Build lays out the hidden dialog and wires its buttons, Show
 * fills it and keeps the YES callback, and Yes or No hides it and drops that callback. Listening
 * for the close command follows the object's enabling and disabling, so a hidden dialog does not
 * react to it. One callback is held at a time: a second Show replaces the first.
 */
#include "ui/home/DialogYesNo.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "text/Phrase.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ScreenLook.h"

void DialogYesNo::Show(int titlePhrase, int messagePhrase, Utils::Delegates::Callback yes) {
  yes_ = std::move(yes);
  if (title) title->setText(titlePhrase ? Phrase::GetPhrase(titlePhrase) : std::string());
  if (message) message->setText(messagePhrase ? Phrase::GetPhrase(messagePhrase) : std::string());
  // The picture needs both phrases to be 0: Show(0, 0) displays it, Show(252, 253) or a title
  // alone hides it.
  if (picture) picture->SetActive(titlePhrase == 0 && messagePhrase == 0);
  gameObject()->SetActive(true);
}

void DialogYesNo::Yes() {
  // The callback is moved out and the dialog hidden before the call, so a callback that calls Show
  // again keeps its new question; cleaning up afterwards would wipe it.
  Utils::Delegates::Callback yes = std::move(yes_);
  yes_ = {};
  gameObject()->SetActive(false);
  // An empty callback is allowed: YES then only closes the dialog.
  if (yes) yes();
}

void DialogYesNo::No() {
  yes_ = {};
  gameObject()->SetActive(false);
}

// Also false while a parent is hidden, not just the dialog itself.
bool DialogYesNo::shown() const { return gameObject()->activeInHierarchy(); }

void DialogYesNo::OnEnable() { closeCommand_.Listen(true); }
void DialogYesNo::OnDisable() { closeCommand_.Listen(false); }

namespace {

using glm::vec2;

// The question without words, for the reset: the stars, the coins and the mowers won, an arrow
// into the bin, and a question mark.
engine::GameObject* Question(engine::GameObject* panel, vec2 pos) {
  engine::GameObject* q = engine::ui::Node("Picture", panel, vec2(600, 130), pos, vec2(0.5f));
  MenuLook::Picture(q, "Stars", MenuIcons::Icon::StarGold, vec2(64), vec2(-250, 0));
  MenuLook::Picture(q, "Coins", MenuIcons::Icon::Coin, vec2(60), vec2(-175, 0));
  ScreenLook::Picture(q, "Mowers", ScreenIcons::Icon::Mower, vec2(72), vec2(-95, 0));
  ScreenLook::Picture(q, "Into", ScreenIcons::Icon::Arrow, vec2(56), vec2(0, 0), MenuLook::kPaleText);
  ScreenLook::Picture(q, "Bin", ScreenIcons::Icon::Reset, vec2(120), vec2(105, 0), MenuLook::kRed);
  engine::Text* mark = MenuLook::Caption(q, "Mark", vec2(80, 110), vec2(215, 4), 96);
  mark->color = MenuLook::kGold;
  mark->setText("?");
  return q;
}

}  // namespace

DialogYesNo* DialogYesNo::Build(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* root = ScreenLook::Fill(parent, name);
  root->SetActive(false);
  MenuLook::Veil(root, 0.65f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(680, 320), vec2(0, 10));
  engine::Text* title = MenuLook::Caption(panel, "Title", vec2(600, 56), vec2(0, 104), 38);
  title->color = MenuLook::kGold;
  engine::Text* message = MenuLook::Caption(panel, "Message", vec2(600, 110), vec2(0, 20), 24);
  MyGUI::Controllers::ItemGUI* yes =
      ScreenLook::TextButton(panel, "Yes", 254, vec2(-150, -100), vec2(220, 70), MenuLook::kRed, 30);
  MyGUI::Controllers::ItemGUI* no =
      ScreenLook::TextButton(panel, "No", 255, vec2(150, -100), vec2(220, 70), MenuLook::kGreen, 30);
  // The picture overlaps the area of both texts, which works because Show empties them whenever it
  // turns the picture on.
  engine::GameObject* picture = Question(panel, vec2(0, 50));
  MenuLook::FollowReadingOrder({yes->gameObject(), no->gameObject()});
  auto* dialog = root->AddComponent<DialogYesNo>();
  dialog->picture = picture;
  dialog->title = title;
  dialog->message = message;
  yes->GetComponent<engine::Button>()->onClick.AddListener({dialog, &DialogYesNo::Yes});
  no->GetComponent<engine::Button>()->onClick.AddListener({dialog, &DialogYesNo::No});
  MenuLook::Menu(root, {yes, no})->startItem = no;
  return dialog;
}
