#pragma once

// Registers with the level loader the animal kinds whose code lives in this folder (the bush, the
// cat and birds, the dog and its kennel, the pig, the chicken, the farm animals and the fish), and
// the dung's template; cheap when already done.
void RegisterAnimalKinds();
