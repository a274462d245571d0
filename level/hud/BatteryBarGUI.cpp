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
  deactivate = false;
  SetGreenColor();
}

engine::GameObject* BatteryBarGUI::shown() const {
  for (engine::GameObject* g : {greenColor, yellowColor, redColor})
    if (g && g->activeSelf()) return g;
  return nullptr;
}

template <class F>
void BatteryGUI::AllBars(F f) {
  for (int i = 0; i < barCount; ++i)
    if (bars[i]) f(*bars[i]);
  if (barAdditional) f(*barAdditional);
}

void BatteryGUI::ActivateAllBars() {
  for (int i = 0; i < barCount; ++i)
    if (bars[i]) bars[i]->Activate();
}
void BatteryGUI::DeactivateBar(int n) {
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
