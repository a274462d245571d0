#include "level/mower/MinusEnergyEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void MinusEnergyEffect::show() { StartRoutine(HideLater()); }

engine::Routine MinusEnergyEffect::HideLater() {
  co_await engine::WaitForSeconds(2.5);
  hide();
}

void MinusEnergyEffect::hide() {
  if (auto* pooled = GetComponent<ObjectAddedInPool>())
    pooled->destroy();
  else
    gameObject()->SetActive(false);
}
