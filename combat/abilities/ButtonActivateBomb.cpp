#include "combat/abilities/ButtonActivateBomb.h"

#include "combat/abilities/AbilityIcons.h"
#include "combat/abilities/BombController.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/EventManager.h"
#include "ui/framework/SpriteOnShow.h"

void ButtonActivateBomb::Awake() {
  EventManager::AddEventListener(BombController::DISABLE_MODE_AFTER_BOOM, {this, &ButtonActivateBomb::DisableBombMode});
}

// The layout is built by the first frame: without its ask the toggle goes for the level.
void ButtonActivateBomb::Start() {
  if (engine::GameObject::Find(WANTED)) {
    transform().SetAsLastSibling();  // over the display's touch areas, made after it
    return;
  }
  OnDestroy();
  gameObject()->SetActive(false);
}

void ButtonActivateBomb::OnDestroy() {
  EventManager::RemoveEventListener(BombController::DISABLE_MODE_AFTER_BOOM,
                                    {this, &ButtonActivateBomb::DisableBombMode});
}

void ButtonActivateBomb::EnableBombMode() {
  if (buttonEnable) buttonEnable->SetActive(false);
  if (buttonDisable) buttonDisable->SetActive(true);
  if (bombController) bombController->enableModeBomb();
}

// A monster's death leaves the mode twice (the controller hears it too): harmless.
void ButtonActivateBomb::DisableBombMode() {
  if (buttonEnable) buttonEnable->SetActive(true);
  if (buttonDisable) buttonDisable->SetActive(false);
  if (bombController) bombController->disableModeBomb();
}

namespace {

// The round bomb picture on a clear square that takes the click.
engine::GameObject* Face(const char* name, engine::GameObject* parent, float size) {
  engine::GameObject* g = engine::ui::Image(name, parent, glm::vec2(size), glm::vec2(0), glm::vec4(0));
  g->GetComponent<engine::UIImage>()->raycastTarget = true;  // the face takes the click
  engine::GameObject* icon = engine::ui::Image("Icon", g, glm::vec2(size), glm::vec2(0), glm::vec4(1));
  SpriteOnShow::On(icon, [] { return AbilityIcons::Icon(TypeAdditionalSettings::bombWithDetonate); });
  g->AddComponent<engine::Button>();
  return g;
}

}  // namespace

ButtonActivateBomb* ButtonActivateBomb::Build(engine::GameObject* canvas, BombController* controller) {
  if (!canvas) return nullptr;
  const float size = 104;
  engine::GameObject* root =
      engine::ui::Node("ButtonBombMode", canvas, glm::vec2(size), glm::vec2(-90, 250), glm::vec2(1, 0));
  auto* b = root->AddComponent<ButtonActivateBomb>();
  b->bombController = controller;
  b->buttonEnable = Face("BombModeOn", root, size);
  b->buttonDisable = Face("BombModeOff", root, size);
  // The crossed bomb: two red bars over the icon.
  for (float angle : {45.0f, -45.0f}) {
    engine::GameObject* bar = engine::ui::Image("Cross", b->buttonDisable, glm::vec2(size * 0.95f, 10), glm::vec2(0),
                                                glm::vec4(0.8f, 0, 0, 1));
    bar->transform().setLocalEulerAngles(glm::vec3(0, 0, angle));
  }
  b->buttonEnable->GetComponent<engine::Button>()->onClick.AddListener({b, &ButtonActivateBomb::EnableBombMode});
  b->buttonDisable->GetComponent<engine::Button>()->onClick.AddListener({b, &ButtonActivateBomb::DisableBombMode});
  b->buttonDisable->SetActive(false);
  return b;
}
