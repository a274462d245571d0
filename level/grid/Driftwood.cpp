/*
 * Assigns the driftwood kind first, then lets init() register it.
 */
#include "level/grid/Driftwood.h"

#include "foundation/GameElementsList.h"

void Driftwood::Start() {
  type = GameElementsList::DRIFTWOOD;
  init();
}
