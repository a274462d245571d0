/*
 * The kind is assigned first, so init runs with it set.
 */
#include "level/grid/Stone.h"

#include "foundation/GameElementsList.h"

void Stone::Start() {
  type = GameElementsList::STONE;
  init();
}
