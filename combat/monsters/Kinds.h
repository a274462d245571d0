#pragma once
#include <string>

namespace engine {
class GameObject;
}
class AnimalWalking;
struct LevelObject;

// Registers with the level loader the monster kinds whose code lives in this folder ("Rival" with
// its three walkers, and the endless lawn's "DynamicRivalsController"), and the resources every
// monster makes (its blast and its respawn marker); cheap when already done.
void RegisterMonsterKinds();

// Builds the layout's monster on g with the look of `model`: body, walker (made by `walker`, or
// the one the layout names) and health. Gives the walker.
AnimalWalking* BuildMonster(engine::GameObject& g, const LevelObject& o, const std::string& model,
                            AnimalWalking* (*walker)(engine::GameObject&) = nullptr);
