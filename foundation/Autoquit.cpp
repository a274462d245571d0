/*
 * Passes Quit on to the current world as a request.
 */
#include "foundation/Autoquit.h"

#include "engine/core/World.h"

void Autoquit::Quit() { engine::World::Current().RequestQuit(); }
