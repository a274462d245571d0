/*
 * Start only runs init, so the kind must be set before then.
 */
#include "level/grid/Resource.h"

#include "foundation/GameElementsList.h"

void Resource::Start() { init(); }
