#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Animator;
class GameObject;
class Material;
class Mesh;
class ParticleEmitter;
}  // namespace engine

// How the objects that stand on cells look: crates, fences, water, portals, electric fences and
// their buttons, ivy. Each builder adds child objects under the element's own (named "Look...").
namespace ElementLooks {

// A wooden crate 0.8 on a side; with red straps for one that breaks. Its parts, for hiding.
std::vector<engine::GameObject*> Crate(engine::GameObject& owner, bool straps);
// A heavier crate with metal corners that stays where it is.
std::vector<engine::GameObject*> StaticCrate(engine::GameObject& owner);
// Three posts and two rails across the cell.
std::vector<engine::GameObject*> Fence(engine::GameObject& owner);
// Splinters flying from a broken obstacle: hidden until it breaks.
engine::ParticleEmitter* Splinters(engine::GameObject& owner);

// The water surface 0.1 below the lawn, with its bed.
void Water(engine::GameObject& owner);
// What a sunk crate leaves: planks flush with the lawn (under the layout, hidden).
engine::GameObject* FilledWater(engine::GameObject& parent, const glm::vec3& at);
// Moves the shared surface's ripples on to the game time (once a frame whoever asks).
void Ripple(float seconds);
// The shared splash of white-blue drops (the "SpecialEffects/SpEffectWater" template).
void Splash(engine::GameObject& root);

// A glowing violet ring on the floor, or the paler one of its exit.
void PortalRing(engine::GameObject& owner, bool exit);

// The electric fence: grey posts and three glowing wires along x, its slot in the ground and
// its sparks (the returned object). It sinks into the slot on "Hide" and rises on "Show".
engine::GameObject* ElectricFence(engine::GameObject& owner);
// Turns a fence to run along z.
void TurnFence(engine::GameObject& owner);
// The round yellow plate that sinks while pressed.
void ButtonPlate(engine::GameObject& owner);
// Dark creeping leaves that rise 0.3 on "Show" and sink on "Hide"; they start down.
void IvyPatch(engine::GameObject& owner);

// An animator that moves the child at `path` between `up` and `down` in `seconds`: trigger
// "Hide" goes down, "Show" goes up.
engine::Animator* UpDown(engine::GameObject& owner, const std::string& path, glm::vec3 up, glm::vec3 down,
                         float seconds, bool startDown);

}  // namespace ElementLooks
