#pragma once

// The windows kept for the whole run, made once on the persistent canvas by the first scene that
// needs them (home or a level): the message window, the rank and skill windows, the prize draw
// and the pack-unlocked notice. Each wakes (and becomes its class's instance), then hides until
// it is opened.
namespace KeptWindows {
// For scene builders: the windows are made as the scene's build ends.
void Ensure();
// Makes the missing ones at once; outside any scene build (tests).
void MakeNow();
}  // namespace KeptWindows
