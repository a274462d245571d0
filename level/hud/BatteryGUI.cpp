/*
 * Passes colour changes to a battery's numbered bars and its optional additional bar. Numbered
 * bars can also be lit or darkened singly, and missing bars are skipped.
 */
#include "level/hud/BatteryGUI.h"

#include "engine/core/GameObject.h"
#include "level/hud/BatteryBarGUI.h"

template <class F>
void BatteryGUI::AllBars(F f) {
  // barCount must not exceed 4, the size of bars.
  for (int i = 0; i < barCount; ++i)
    if (bars[i]) f(*bars[i]);
  if (barAdditional) f(*barAdditional);
}

// Lit bars come back green, and the additional bar is left alone.
void BatteryGUI::ActivateAllBars() {
  for (int i = 0; i < barCount; ++i)
    if (bars[i]) bars[i]->Activate();
}
void BatteryGUI::DeactivateBar(int n) {
  // An index outside 0 to barCount - 1 is ignored.
  if (n >= 0 && n < barCount && bars[n]) bars[n]->Deactivate();
}
void BatteryGUI::ActivateBar(int n) {
  if (n >= 0 && n < barCount && bars[n]) bars[n]->Activate();
}
bool BatteryGUI::BarActived(int n) const { return n >= 0 && n < barCount && bars[n] && bars[n]->Activated(); }
bool BatteryGUI::BarAdditionalActived() const { return barAdditional && barAdditional->Activated(); }
void BatteryGUI::DeactivateAdditionalBar() {
  if (barAdditional) barAdditional->Deactivate();
}
void BatteryGUI::SetGreenColor() {
  AllBars([](BatteryBarGUI& b) { b.SetGreenColor(); });
}
void BatteryGUI::SetYellowColor() {
  AllBars([](BatteryBarGUI& b) { b.SetYellowColor(); });
}
void BatteryGUI::SetRedColor() {
  AllBars([](BatteryBarGUI& b) { b.SetRedColor(); });
}
