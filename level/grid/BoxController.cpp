/*
 * Spends one allowed failure per call; the call that finds none left dispatches FAIL_LEVEL.
 */
#include "level/grid/BoxController.h"

#include "foundation/EventManager.h"

namespace GameControllers {

void BoxController::RegisterFail() {
  if (NumAvailableFails == 0)
    EventManager::DispatchEvent(FAIL_LEVEL);
  else
    --NumAvailableFails;
}

}  // namespace GameControllers
