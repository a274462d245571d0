#pragma once

// Registers with the level loader the cell kinds whose elements live in this folder (free
// ground, borders, trees, stones, sand, driftwood, resources, grass, sprays) and the "Spray"
// object; cheap when already done.
void RegisterGridKinds();
