/*
 * Links the round button to the mower's ability without holding any effect itself. A click or a
 * mud contact ends in ActivateAdditionalSettings, which only sends the ability command; the count
 * goes down in HideButton, when the ability announces a use, so a refused command costs nothing
 * here. OnEnable reads the kind and the count, and Start then picks its listeners by that kind.
 */
#include "combat/abilities/ButtonAdditionalOpportunity.h"

#include <string>

#include "combat/abilities/AbilityIcons.h"
#include "combat/abilities/TurferAddiotionalSettings.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/CharactersData.h"
#include "foundation/EventManager.h"
#include "foundation/GuiAudio.h"
#include "level/input/ControlManager.h"
#include "level/mower/Turfer.h"
#include "ui/framework/MenuLook.h"

namespace {
using Kind = TypeAdditionalSettings;
}

void ButtonAdditionalOpportunity::OnEnable() {
  typeAdditionalSettings = Data::CharactersData::GetCurrentTypeAdditionalSettings();
  InitIcon();
  // Zero while no ability is attached to a mower, so the ability has to be attached before the
  // button is enabled.
  maxCountActivate = TurferAddiotionalSettings::GetNumCountActivate();
  // One bomb takes two announced steps: with 1 use the count starts at 2, the first announcement
  // leaves 1 and swaps the icon, the second leaves 0 and hides the button.
  if (typeAdditionalSettings == Kind::bombWithDetonate) maxCountActivate *= 2;
  // The bomb's doubled count would show steps and not bombs, so its badge stays hidden.
  const bool many = maxCountActivate > 1 && typeAdditionalSettings != Kind::bombWithDetonate;
  if (labelRoot) labelRoot->SetActive(many);
  if (label && many) label->setText(std::to_string(maxCountActivate));
}

void ButtonAdditionalOpportunity::Start() {
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonAdditionalOpportunity::ActivateAdditionalSettings});
  // The contact event runs the same method as a click. mudListening_ records the choice, because
  // OnEnable may read another kind before OnDestroy has to undo it.
  if (typeAdditionalSettings == Kind::superhero || typeAdditionalSettings == Kind::fromMud) {
    EventManager::AddEventListener(Turfer::EVENT_CONTACT_MUD, {this, &ButtonAdditionalOpportunity::ActivateAdditionalSettings});
    mudListening_ = true;
  }
  EventManager::AddEventListener(TurferAddiotionalSettings::ACTIVATE_ADDITIONAL_SETTINGS,
                                 {this, &ButtonAdditionalOpportunity::HideButton});
  listening_ = true;
}

void ButtonAdditionalOpportunity::OnDestroy() {
  if (mudListening_)
    EventManager::RemoveEventListener(Turfer::EVENT_CONTACT_MUD, {this, &ButtonAdditionalOpportunity::ActivateAdditionalSettings});
  if (listening_)
    EventManager::RemoveEventListener(TurferAddiotionalSettings::ACTIVATE_ADDITIONAL_SETTINGS,
                                      {this, &ButtonAdditionalOpportunity::HideButton});
}

void ButtonAdditionalOpportunity::ActivateAdditionalSettings() {
  // The ability makes the same check; here it stops the command from being sent at all.
  if (typeAdditionalSettings == Kind::fromMud && !Turfer::IamInMUD()) {
    GuiAudio::Locked();
    return;
  }
  Controls::ControlManager::DispatchCommand(Controls::ControlManager::CommandType::useAdditionalOpportunityTurfer);
}

void ButtonAdditionalOpportunity::HideButton() {
  // With 3 uses the first announcement shows "2"; the third reaches 0 and hides the button.
  if (--maxCountActivate <= 0) {
    gameObject()->SetActive(false);
    return;
  }
  if (label) label->setText(std::to_string(maxCountActivate));
  if (typeAdditionalSettings == Kind::bombWithDetonate) InitIcon();
}

// The detonator bomb's button shows the bomb, then the detonator.
void ButtonAdditionalOpportunity::InitIcon() {
  const bool second = typeAdditionalSettings == Kind::bombWithDetonate && indexIcon_ == 1;
  if (icon) icon->sprite = AbilityIcons::Icon(typeAdditionalSettings, second);
  // Each call flips the picture for the next one, so an extra call would put the icon out of step
  // with the bomb.
  if (typeAdditionalSettings == Kind::bombWithDetonate) indexIcon_ = indexIcon_ == 0 ? 1 : 0;
}

ButtonAdditionalOpportunity* ButtonAdditionalOpportunity::Build(engine::GameObject* canvas) {
  // Callers must expect null here.
  if (!canvas || Data::CharactersData::GetCurrentTypeAdditionalSettings() == Kind::none) return nullptr;
  const float size = 128;
  engine::GameObject* g =
      engine::ui::Node("ButtonAdditionalOpportunity", canvas, glm::vec2(size), glm::vec2(-90, 100), glm::vec2(1, 0));
  auto* image = g->AddComponent<engine::UIImage>();
  g->AddComponent<engine::Button>();
  // The count sits on a small badge at the top right.
  engine::GameObject* badge =
      engine::ui::Image("Count", g, glm::vec2(44), glm::vec2(44, 44), glm::vec4(0.9f, 0.2f, 0.2f, 1));
  engine::Text* count = engine::ui::Label("Label", badge, glm::vec2(44), glm::vec2(0), 28);
  count->alignment = engine::TextAnchor::MiddleCenter;
  count->raycastTarget = false;
  // Filled in before it joins the object, so that an OnEnable run on adding finds its icon, label
  // and badge.
  auto* b = new ButtonAdditionalOpportunity();
  b->icon = image;
  b->label = count;
  b->labelRoot = badge;
  g->AddComponent(std::unique_ptr<engine::Component>(b));
  return b;
}
