#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
}

// Until the menus exist, home says which level is next and opens it on any key, button or tap.
class HomeLevelStarter : public engine::Component {
 public:
  engine::Text* label = nullptr;
  void Start() override;
  void Update() override;

 private:
  bool opening_ = false;
};

// Scene 1 with the starter on top of the home scene's own objects.
void BuildHomeWithLevelStarter(engine::Scene& scene);
