/*
 * On Start, registers the object's grid cell as a thorn exception.
 */
#include "combat/hazards/ThornsException.h"

#include "foundation/Point.h"
#include "level/grid/LevelDataController.h"

void ThornsException::Start() { LevelDataController::RegisterExceptionsThorn(Modules::Point::GetPoint(transform())); }
