/*
 * Start names the kind before init, overriding any earlier value.
 */
#include "level/grid/Tree.h"

#include "foundation/GameElementsList.h"

void Tree::Start() {
  type = GameElementsList::TREE;
  init();
}
