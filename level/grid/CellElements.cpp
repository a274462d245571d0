/*
 * Start hooks of the simple cell elements. The kind is assigned before init() so that init() runs
 * with it in place; Resource goes straight to init().
 */
#include "level/grid/CellElements.h"

#include "foundation/GameElementsList.h"

void FreeCell::Start() {
  type = GameElementsList::FREE;
  init();
}
void BorderElement::Start() {
  type = GameElementsList::BORDER_ELEMENT;
  init();
}
void Tree::Start() {
  type = GameElementsList::TREE;
  init();
}
void Stone::Start() {
  type = GameElementsList::STONE;
  init();
}
void Sand::Start() {
  type = GameElementsList::SAND;
  init();
}
void Driftwood::Start() {
  type = GameElementsList::DRIFTWOOD;
  init();
}
void Resource::Start() { init(); }
