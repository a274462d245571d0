/*
 * Switches two groups of objects in opposite directions from one flag, which it keeps for
 * IsBlocking; null entries are skipped.
 */
#include "ui/framework/Button2States.h"

#include "engine/core/GameObject.h"

void Button2States::SetState(bool blocked) {
  block = blocked;
  if (blockState) blockState->SetActive(blocked);
  for (engine::GameObject* g : blockStateAdditionalElements)
    if (g) g->SetActive(blocked);
  if (unblockState) unblockState->SetActive(!blocked);
  for (engine::GameObject* g : unblockAdditionalElements)
    if (g) g->SetActive(!blocked);
}
