/*
 * Switches the pictures of one battery bar so that the requested one shows. The deactivate flag
 * overrides colour requests until Activate clears it.
 */
#include "level/hud/BatteryBarGUI.h"

#include "engine/core/GameObject.h"

namespace {
void SetShown(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void BatteryBarGUI::Show(engine::GameObject* picture) {
  // A dark bar stays dark whatever colour is asked.
  SetShown(greenColor, !deactivate && picture == greenColor);
  SetShown(yellowColor, !deactivate && picture == yellowColor);
  SetShown(redColor, !deactivate && picture == redColor);
}

void BatteryBarGUI::Deactivate() {
  deactivate = true;
  Show(nullptr);
}

void BatteryBarGUI::Activate() {
  // Cleared before the colour is set, since Show lights nothing while the flag is up.
  deactivate = false;
  SetGreenColor();
}

engine::GameObject* BatteryBarGUI::shown() const {
  for (engine::GameObject* g : {greenColor, yellowColor, redColor})
    if (g && g->activeSelf()) return g;
  return nullptr;
}
