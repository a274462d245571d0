#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A row of bubbles shown one at a time, stepped forward to the last (no wrap).
class CloudSlider : public engine::Component {
 public:
  std::vector<engine::GameObject*> clouds;
  int currentCloud = 0;

  // Speech bubbles with these texts, side by side over the point.
  static CloudSlider* Create(engine::Transform* parent, const glm::vec3& at, const std::vector<std::string>& texts);

  void updateStateClouds();
  void nextCloud();
  void setStateCloud(engine::GameObject* cloud, bool show);

  void Start() override;
};
