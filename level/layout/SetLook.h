#pragma once
#include <memory>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {
class Material;
}

// What tells the level sets apart around the lawn: the colour of its walls and of the fields
// beyond them. The grass stays green on every set: it is what the player cuts.
struct SetLook {
  glm::vec4 walls, fields;

  static const SetLook& Of(std::string_view set);
  // The walls' material of a set with a look of its own (made once); none for the usual hedges.
  static std::shared_ptr<engine::Material> Walls(std::string_view set);
};
