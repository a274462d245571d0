/*
 * Switches on the first few monsters of an endless lawn and switches the others off, with the
 * number looked up by lawn index.
 */
#include "combat/monsters/DynamicRivalsController.h"

#include "combat/monsters/Rival.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/layout/LevelDynamic.h"

int DynamicRivalsController::numRivals(int lawn) const {
  auto it = NUM_RIVALS_ON_LEVEL.find(lawn);
  return it == NUM_RIVALS_ON_LEVEL.end() ? static_cast<int>(rivals.size()) : it->second;
}

int DynamicRivalsController::numRivals() const { return numRivals(LevelDynamic::CurrentNumLevel()); }

void DynamicRivalsController::init() {
  // Unless told otherwise, every monster of the layout, in the order it lists them.
  if (rivals.empty())
    if (engine::Transform* parent = transform().parent())
      for (engine::Transform* t : parent->children())
        if (auto* r = t->gameObject()->GetComponent<Rival>()) rivals.push_back(r);
  // Asked only after the list is filled, because an index without a row yields the list's size. On
  // lawn 3 the table gives 3, so of six monsters the first three are on.
  const int n = numRivals();
  for (size_t i = 0; i < rivals.size(); ++i)
    if (rivals[i]) rivals[i]->gameObject()->SetActive(static_cast<int>(i) < n);
}
