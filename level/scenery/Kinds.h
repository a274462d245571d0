#pragma once

// Registers with the level loader the object kinds whose code lives in this folder (traffic,
// fireworks, decorations, wind and the rest of the world around the lawn); cheap when already done.
void RegisterSceneryKinds();
