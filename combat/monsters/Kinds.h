#pragma once

// Registers with the level loader the monster kinds whose code lives in this folder ("Rival" with
// its three walkers, and the endless lawn's "DynamicRivalsController"), and the resources every
// monster makes (its blast and its respawn marker); cheap when already done.
void RegisterMonsterKinds();
