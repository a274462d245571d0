/*
 * Builds and drives the small panel that shows a count of seconds. Build puts a clock picture and
 * a text on the panel, wraps the text in a Label and hands that to the component, so updateInfo
 * has only to set a string. Showing and hiding switch the whole panel object.
 */
#include "combat/powerups/FreezeTimeGUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "ui/framework/Label.h"
#include "ui/framework/MenuLook.h"

void FreezeTimeGUI::updateInfo(int numSec) {
  if (labelProgress) labelProgress->set(std::to_string(numSec));
}

void FreezeTimeGUI::show() { gameObject()->SetActive(true); }
void FreezeTimeGUI::hide() { gameObject()->SetActive(false); }

// Below the top edge's centre, where the endless count would sit, so both can show at once.
FreezeTimeGUI* FreezeTimeGUI::Build(engine::GameObject* canvas) {
  engine::GameObject* panel = MenuLook::Panel(canvas, "FreezeTimeGUI", glm::vec2(150, 110), glm::vec2(0, -140),
                                              0x1a4f8ad0, 0xbfe9ffff, glm::vec2(0.5f, 1));
  MenuLook::Picture(panel, "Clock", MenuIcons::Icon::Clock, glm::vec2(34, 34), glm::vec2(-44, 0),
                    glm::vec4(0.75f, 0.93f, 1, 1));
  engine::Text* t = MenuLook::Caption(panel, "Seconds", glm::vec2(90, 90), glm::vec2(22, 0), 64);
  t->color = glm::vec4(0.9f, 0.98f, 1, 1);
  t->raycastTarget = false;
  auto* label = t->gameObject()->AddComponent<Label>();
  label->textUI = t;
  // The panel is shown before the count starts, so the first use reads this 10 until updateInfo is
  // called; it has to be kept equal to FreezeTimeController::TIME_FREEZE by hand.
  label->set(std::to_string(10));
  auto* gui = panel->AddComponent<FreezeTimeGUI>();
  gui->labelProgress = label;
  panel->SetActive(false);
  return gui;
}
