/*
 * Marks its cell as free on the grid when it starts.
 */
#include "level/grid/FreeCell.h"

#include "foundation/GameElementsList.h"

void FreeCell::Start() {
  type = GameElementsList::FREE;
  init();
}
