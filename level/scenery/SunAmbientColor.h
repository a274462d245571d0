#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

// Sets the scene's ambient light from above, from the sides and from below whenever it is enabled.
class SunAmbientColor : public engine::Component {
 public:
  glm::vec4 skyColor{0.294117f, 0.3098039f, 0.37647f, 1};
  glm::vec4 equatorColor{0.5647059f, 0.5647059f, 0.5647059f, 1};
  glm::vec4 groundColor{0, 0.5372549f, 1, 1};

  void OnEnable() override;
};
