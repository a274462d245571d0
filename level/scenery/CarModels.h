#pragma once
#include <vector>

namespace engine {
class GameObject;
struct Prefab;
}  // namespace engine

// The traffic's vehicles, drawn in code and facing +x (yaw 0): car templates by pool, each a
// ready car (look, trigger tagged "Car", kinematic body, horns, graffiti for graffiti mowers),
// and the train.
namespace CarModels {

// Hatchbacks, a van and a pickup in bright colours.
const std::vector<const engine::Prefab*>& Ordinary();
// A low coupe.
const std::vector<const engine::Prefab*>& Sport();
// A racer with a spoiler and a number.
const std::vector<const engine::Prefab*>& Racing();
// An olive jeep and the "Tank" with turret and barrel.
const std::vector<const engine::Prefab*>& Military();

// A red locomotive leading three wagons, about 10 units long, its front at the object.
void Train(engine::GameObject& parent);

}  // namespace CarModels
