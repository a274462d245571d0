/*
 * Ties an on-screen button to one consumable, from building it to spending it. A click and the
 * control command both end in UsePowerup, which asks PowerupsController and then hides the button.
 * used_ makes that final: an ACTIVATE event refreshes the button, but a spent one stays hidden.
 * Awake needs typePowerup already set, since it picks the command and the first state from it.
 */
#include "combat/powerups/ButtonAdditionalPowerup.h"

#include <optional>

#include "combat/powerups/PowerupIcons.h"
#include "combat/powerups/PowerupsController.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/EventManager.h"
#include "foundation/GuiAudio.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "level/input/ControlManager.h"
#include "ui/framework/SpriteOnShow.h"

namespace Powerups {

namespace {
using Controls::ControlManager;
using T = PowerupsData::TypePowerup;

// The battery has no command: nullopt tells Awake to add no listener, and its button answers only
// to clicks.
std::optional<ControlManager::CommandType> CommandOf(T t) {
  switch (t) {
    case T::BlueForceField: return ControlManager::CommandType::useForceFieldBlue;
    case T::ShockWave: return ControlManager::CommandType::useExplosionWave;
    case T::Battery: break;
  }
  return std::nullopt;
}
}  // namespace

void ButtonAdditionalPowerup::Awake() {
  EventManager::AddEventListener(PowerupsController::ACTIVATE, {this, &ButtonAdditionalPowerup::UpdateStateButton});
  if (auto cmd = CommandOf(typePowerup)) {
    ControlManager::AddListener(*cmd, {this, &ButtonAdditionalPowerup::onCommand});
    commandAdded_ = true;
  }
  UpdateStateButton();
}

void ButtonAdditionalPowerup::OnDestroy() {
  EventManager::RemoveEventListener(PowerupsController::ACTIVATE,
                                    {this, &ButtonAdditionalPowerup::UpdateStateButton});
  // The flag also guards the dereference, as CommandOf is empty for a battery. typePowerup must
  // not change after Awake, or the wrong command would be looked up here.
  if (commandAdded_) ControlManager::RemoveListener(*CommandOf(typePowerup), {this, &ButtonAdditionalPowerup::onCommand});
}

// A refresh may come many times: the click is heard once, or one press would use it twice.
void ButtonAdditionalPowerup::UpdateStateButton() {
  gameObject()->SetActive(!used_ && PowerupsController::Available(typePowerup));
  // A button that is hidden now gets its click listener on a later refresh, once it is active.
  if (!gameObject()->activeInHierarchy() || clickAdded_) return;
  if (auto* b = GetComponent<engine::Button>()) {
    b->onClick.AddListener({this, &ButtonAdditionalPowerup::UsePowerup});
    clickAdded_ = true;
  }
}

void ButtonAdditionalPowerup::UsePowerup() {
  // Keeps a second click or command from spending the consumable again after the button is used
  // up.
  if (used_) return;
  // A refused use only adds the locked sound; the button is hidden and spent either way.
  if (!PowerupsController::UsePowerup(typePowerup)) GuiAudio::Locked();
  Hide();
}

void ButtonAdditionalPowerup::Hide() {
  used_ = true;
  gameObject()->SetActive(false);
}

// Only during play, and only a shown button: a hidden one is spent or not learned.
void ButtonAdditionalPowerup::onCommand() {
  if (!Game::PlayState() || PauseGame::Paused() || !gameObject()->activeInHierarchy()) return;
  UsePowerup();
}

void ButtonAdditionalPowerup::BuildAll(engine::GameObject* canvas) {
  if (!canvas) return;
  const T kinds[] = {T::Battery, T::BlueForceField, T::ShockWave};
  const float size = 96;
  for (int i = 0; i < 3; ++i) {
    const T kind = kinds[i];
    // The vertical offsets are 250, 362 and 474: a pitch of 112 with buttons 96 high leaves gaps
    // of 16.
    engine::GameObject* g = engine::ui::Node(std::string("ButtonPowerup") + PowerupsController::Name(kind), canvas,
                                             glm::vec2(size), glm::vec2(-76, 250 + 112.0f * i), glm::vec2(1, 0));
    auto* base = g->AddComponent<engine::UIImage>();
    base->color = glm::vec4(1);
    // kind is captured by value because the callback may run after this turn of the loop has
    // ended.
    SpriteOnShow::On(g, [kind] { return PowerupIcons::Button(kind); });
    g->AddComponent<engine::Button>();
    // Left shown so that it wakes: it hides itself unless the consumable is learned.
    g->AddComponent<ButtonAdditionalPowerup>()->typePowerup = kind;
  }
}

}  // namespace Powerups
