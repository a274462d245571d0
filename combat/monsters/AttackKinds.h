#pragma once

// Registers with the level loader the monsters that attack: the spitter, the exploder, the boxer
// and the three bosses (spitting, crazy, thorn); cheap when already done.
void RegisterAttackingMonsterKinds();
