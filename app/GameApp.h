#pragma once
#include "app/AppOptions.h"

// Sets up the engine and the game, runs the loop until quit (or --seconds), returns the exit code.
int RunGame(const AppOptions& options);
