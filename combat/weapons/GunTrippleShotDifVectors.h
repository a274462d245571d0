#pragma once
#include "combat/weapons/GunTrippleShot.h"

// Fires as the three-shot gun, with its own bullets.
class GunTrippleShotDifVectors : public GunTrippleShot {};
