#pragma once

namespace engine {
class GameObject;
}

// How the lawn looks: meshes for the cells of a built layout, the grass looks, and the cell
// kinds whose elements live in this folder (grass, sprays).
namespace LevelLook {

// Registers the grass materials and this folder's cell and object kinds with the level loader
// (again after resources were cleared); cheap when already done.
void Register();

// Puts ground tiles under the lawn and models on the cells of a layout just built.
void Dress(engine::GameObject& layout);

}  // namespace LevelLook
