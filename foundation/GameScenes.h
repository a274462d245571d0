#pragma once

// Puts scenes 0 to 15 in the scene table. Scenes whose screens are built elsewhere start as
// bare scenes (event bus and persistent objects only) until their builders replace them.
void RegisterGameScenes();
