#pragma once
#include <memory>

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

// How the lawn looks: meshes for the cells of a built layout and the grass looks.
namespace LevelLook {

// The meshes and materials the lawn's cells are drawn with, made once.
struct Looks {
  std::shared_ptr<engine::Mesh> tile, grass, trunk, crown, stone, log, border, sprinkler, tufts;
  std::shared_ptr<engine::Material> lawn, sand, bark, leaves, rock, wood, hedge, water, bank, straw;
};
const Looks& Parts();

// Registers the grass materials (again after resources were cleared).
void Register();

// Puts ground tiles under the lawn and models on the cells of a layout just built.
void Dress(engine::GameObject& layout);

}  // namespace LevelLook
