/*
 * Sets the border kind first, then runs the shared init().
 */
#include "level/grid/BorderElement.h"

#include "foundation/GameElementsList.h"

void BorderElement::Start() {
  type = GameElementsList::BORDER_ELEMENT;
  init();
}
