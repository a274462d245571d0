#pragma once

// Registers the template of the mower's shock wave ("Powerups/ShockwaveTurfer").
void RegisterWeaponKinds();
