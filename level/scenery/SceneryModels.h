#pragma once
#include <array>
#include <memory>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

// The world around the lawn, drawn in code from primitives: the props a level file can place by
// name, and the parts the scenery components are built from. Meshes and materials are made once
// and shared by every copy.
namespace SceneryModels {

// Models of the "Scenery" kind.
inline constexpr std::array<std::string_view, 8> PROPS = {"FirTree", "Snowman", "Present",  "House",
                                                          "Barn",    "Fence",   "Lamppost", "Bench"};
// Models a graffiti generator leaves on its cell.
inline constexpr std::array<std::string_view, 2> GRAFFITI = {"PaintSplash", "PaintTag"};

bool IsProp(std::string_view name);
bool IsGraffiti(std::string_view name);

// Builds a prop or a graffiti under parent; false (nothing built) for an unknown name.
bool Build(std::string_view model, engine::GameObject& parent);

// A child of parent drawing the mesh with the material.
engine::GameObject* Part(engine::GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                         std::shared_ptr<engine::Material> material);
// A shared plain material by name, made on first use with the colour.
std::shared_ptr<engine::Material> Paint(const char* name, glm::vec4 colour);
// A shared material that glows (lit lamps, screens), not shaded by the lights.
std::shared_ptr<engine::Material> Glow(const char* name, glm::vec4 colour);

}  // namespace SceneryModels
