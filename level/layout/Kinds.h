#pragma once

// Registers with the level loader the object kinds of the endless layout ("LevelDynamic" and
// "LevelGenerator"); cheap when already done.
void RegisterLayoutKinds();
