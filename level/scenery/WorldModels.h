#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

// The looks of the scenery that moves or lights up, drawn in code. Each builds under parent and
// names the parts its component drives.
namespace WorldModels {

// A red crate of rocket tubes; gives where each of `rockets` rockets stands on it (local).
std::vector<glm::vec3> FireworkBox(engine::GameObject& parent, int rockets);
// A striped plate with a red button on it.
void FireworkPlate(engine::GameObject& parent);
// A small rocket standing on its tail.
void Rocket(engine::GameObject& parent);
// A white tower with a red cap; gives the hub with its four blades (turning about its z).
engine::GameObject* Windmill(engine::GameObject& parent);
// A wooden television on a stand; gives the screen (a quad whose material shows the pictures).
engine::GameObject* Television(engine::GameObject& parent);
// A crooked house with "Windows" (lit, at scale 0 until woken) and its "Ghost" inside.
void GhostHouse(engine::GameObject& parent);
// A golden gate whose "DoorLeft" and "DoorRight" turn on their hinges, a glow behind them.
void ParadiseDoors(engine::GameObject& parent);
// A beacon lamp of a flashing light.
void Beacon(engine::GameObject& parent);
// A pinwheel's stick, and its blades (under their own object, turning about z).
void PinwheelStick(engine::GameObject& parent);
void PinwheelBlades(engine::GameObject& parent);
// A pedestal, and the gem that spins on it.
void Pedestal(engine::GameObject& parent);
void Gem(engine::GameObject& parent);
// A post, and the arrow that turns on it.
void VanePost(engine::GameObject& parent);
void VaneArrow(engine::GameObject& parent);
// A garland's wire from `from` to `to` under parent (stripes repeat with its length); unlit
// bulbs along it.
engine::GameObject* GarlandWire(engine::GameObject& parent, const glm::vec3& from, const glm::vec3& to, int lamps);
// One lit bulb, its colour by its place in the chain.
engine::GameObject* LitBulb(engine::GameObject& parent, int index, const glm::vec3& at);

}  // namespace WorldModels
