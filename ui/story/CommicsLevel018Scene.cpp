/*
 * Builds a phone call that stands before a comic. The comic is created first and hidden, then the
 * phone with its three screens and the two answer buttons are laid on the same page. A Phone
 * component receives the comic, the screens and the buttons, and both button clicks go to it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "ui/MenuScenes.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ScreenLook.h"
#include "ui/story/ComicStage.h"
#include "ui/story/Commics.h"
#include "ui/story/Phone.h"

namespace {

// The three screens share one size and position, so they lie on top of each other. They ignore
// raycasts and so take no taps.
engine::GameObject* PhoneScreen(engine::GameObject* phone, const char* name, int look) {
  engine::GameObject* g = engine::ui::Image(name, phone, glm::vec2(256, 448), glm::vec2(0), glm::vec4(1));
  g->GetComponent<engine::UIImage>()->sprite = ComicArt::PhoneProp(look);
  g->GetComponent<engine::UIImage>()->raycastTarget = false;
  return g;
}

}  // namespace

// Before level 18: the president calls; answered, his speech to the country; declined, a goodbye.
void BuildCommicsLevel018Scene(engine::Scene&) {
  using ComicArt::Panel;
  const ComicStage::Stage stage = ComicStage::Build({{162, Panel::PresidentSpeech},
                                                     {163, Panel::MonstersAttack},
                                                     {164, Panel::LabXtract},
                                                     {165, Panel::HeroMower},
                                                     {166, Panel::CheeringCrowd}});
  // Hidden at once, because the comic's 1.5 s wait counts from when it is first shown.
  stage.comic->SetActive(false);
  // The argument is the level before the target: 17 leads to level 18.
  ComicStage::ToLevelAfter(stage, 17);

  engine::GameObject* phoneNode = engine::ui::Node("Phone", stage.page, glm::vec2(256, 448), glm::vec2(0, 40),
                                                   glm::vec2(0.5f));
  // Kept inactive until the Phone component has all its references; the last line of the builder
  // turns it on.
  phoneNode->SetActive(false);
  engine::GameObject* off = PhoneScreen(phoneNode, "ScreenDisabled", 0);
  engine::GameObject* ringing = PhoneScreen(phoneNode, "ScreenIncomingCall", 1);
  engine::GameObject* talking = PhoneScreen(phoneNode, "ScreenCallAccept", 2);
  engine::Text* who = MenuLook::Caption(ringing, "CallLabel", glm::vec2(190, 110), glm::vec2(0, -110), 18, 207);
  who->color = glm::vec4(1);

  engine::GameObject* buttons = ScreenLook::Fill(stage.page, "GuiPhone");
  MyGUI::Controllers::ItemGUI* accept = ScreenLook::IconButton(buttons, "Accept", ScreenIcons::Icon::PhoneAccept,
                                                               glm::vec2(-300, 40), MenuLook::kGreen, 130);
  MyGUI::Controllers::ItemGUI* decline = ScreenLook::IconButton(buttons, "Decline", ScreenIcons::Icon::PhoneDecline,
                                                                glm::vec2(300, 40), MenuLook::kRed, 130);
  MenuLook::Menu(buttons, {accept, decline});

  auto* phone = phoneNode->AddComponent<Phone>();
  phone->screenDisabled = off;
  phone->screenIncomingCall = ringing;
  phone->screenCallAccept = talking;
  phone->commics = stage.commics;
  phone->guiPhone = buttons;
  // The buttons start hidden, and Phone holds them through `guiPhone`.
  buttons->SetActive(false);
  // The listeners are bound to this Phone instance, so they can only be added once it exists.
  accept->GetComponent<engine::Button>()->onClick.AddListener({phone, &Phone::pressButtonAccept});
  decline->GetComponent<engine::Button>()->onClick.AddListener({phone, &Phone::pressButtonDecline});
  phoneNode->SetActive(true);
}
