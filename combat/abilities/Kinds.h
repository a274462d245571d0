#pragma once

// Registers the templates of the mower's force fields ("Powerups/ForceField",
// "Powerups/ForceFieldBlue").
void RegisterAbilityKinds();
