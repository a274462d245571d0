/*
 * Sets the kind before init, replacing whatever was set earlier.
 */
#include "level/grid/Sand.h"

#include "foundation/GameElementsList.h"

void Sand::Start() {
  type = GameElementsList::SAND;
  init();
}
