#pragma once

// The level-file kinds of the arsenal: pickup boxes a layout places.
void RegisterPowerupKinds();
