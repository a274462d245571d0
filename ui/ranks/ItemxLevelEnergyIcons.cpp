/*
 * Switches the icons off, then lights either the last one alone or the first CurrentLevel() of
 * them.
 */
#include "ui/ranks/ItemxLevelEnergyIcons.h"

#include "engine/core/GameObject.h"
#include "foundation/FuelData.h"

void ItemxLevelEnergyIcons::InitLevel() {
  for (engine::GameObject* g : icons)
    if (g) g->SetActive(false);
  if (Data::FuelData::MaximalLevelComplete()) {
    if (!icons.empty() && icons.back()) icons.back()->SetActive(true);
    return;
  }
  const int shown = Data::FuelData::CurrentLevel();
  // Capped by the list's size: level 2 lights icons 0 and 1, and surplus levels are ignored.
  for (int i = 0; i < shown && i < static_cast<int>(icons.size()); ++i)
    if (icons[i]) icons[i]->SetActive(true);
}
