/*
 * Sends each listed bird off through playFlying, skipping null entries.
 */
#include "combat/animals/BirdFLy.h"

#include "combat/animals/Bird.h"

void BirdFLy::flyBirds() {
  for (Bird* b : birds)
    if (b) b->playFlying();
}
