#pragma once
#include <string>

#include <glm/vec4.hpp>

namespace engine {
class GameObject;
}

// The playable characters' templates ("Characters/" + id): a model built from primitives as the
// id says (body colour, stripes, the design on top; animals as animals), with the mower's
// components.
namespace MowerModels {

// The mower's night lamp, given it on night levels.
inline constexpr char LAMP_PATH[] = "GameElements/AdditionalElements/CharacterLight";

struct Look {
  glm::vec4 body{1};
  glm::vec4 stripe{0, 0, 0, 1};
  bool stripes = false;
  bool animal = false;
  // The design on top of the engine cover: "", "smile", "skull", "heart", "crown", ...
  std::string badge;
  glm::vec4 badgeColor{1};
};

// What the id says about the model.
Look LookOf(const std::string& id);

// Registers "Characters/" + id for every catalogue character and the night lamp (again after
// resources were cleared); cheap when already done.
void Register();

// Fills an object with the character's model and the mower's components.
void Build(engine::GameObject& root, const std::string& id);

}  // namespace MowerModels
