#pragma once
#include "combat/weapons/GunTrippleShot.h"

// Fires as the three-shot gun; its bullets are the piercing force waves.
class GunForceFiled : public GunTrippleShot {};
