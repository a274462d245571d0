#pragma once
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ObjectsPool.h"
#include "level/hud/LabelFly.h"

namespace engine {
class Animator;
}  // namespace engine

// Shows the flying labels of the scene.
class LabelFlyManager : public engine::Component {
 public:
  BM_CLONEABLE(LabelFlyManager)
  static constexpr glm::vec4 COLOR_WHITE{1, 1, 1, 1};
  static constexpr glm::vec4 COLOR_YELLOW{1, 0.933f, 0.133f, 1};
  static constexpr glm::vec4 COLOR_RED{0.875f, 0.325f, 0.235f, 1};

  LabelFly* exampleLabelFly = nullptr;  // a plain label is made when none is set
  ObjectsPool pool;
  int shownCount = 0;

  static LabelFlyManager* root() { return root_.get(); }
  static void ShowLabel(const std::string& value, const glm::vec3& position, const glm::vec4& colorLabel, int fontSize,
                        bool activatEenergyIcon);
  void showLabel(const std::string& value, const glm::vec3& position, const glm::vec4& colorLabel, int fontSize,
                 bool activatEenergyIcon);

  void Awake() override;
  void OnDestroy() override;

  LabelFlyManager() = default;
  LabelFlyManager(const LabelFlyManager& o) : engine::Component(o) {}

 private:
  static inline engine::Weak<LabelFlyManager> root_;
};

// Restarts a label's animation from its beginning: off, on again at the end of the frame, "Play".
engine::Routine RestartLabelAnimation(engine::Weak<engine::Animator> animator);
