#pragma once
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ObjectsPool.h"

namespace engine {
class Animator;
class GameObject;
class Text;
class TextMesh;
}  // namespace engine
class KelvoTween;
namespace engine {
class Animator;
}

// One flying "+N" over the lawn: rises 3 units in a second of game time, then goes back to its pool.
class LabelFly : public engine::Component {
 public:
  BM_CLONEABLE(LabelFly)
  static constexpr float HEIGHT_FLY = 3.0f;
  static constexpr float VELOCITY_FLY = 3.0f;

  engine::TextMesh* textMesh = nullptr;
  ObjectAddedInPool* pool = nullptr;
  engine::GameObject* iconEnergy = nullptr;
  KelvoTween* tween = nullptr;

  void init(const glm::vec4& color, int fontSize);
  void show(const std::string& value, const glm::vec3& position, bool activatEenergyIcon);
  void hide();

  void Awake() override;
  void Start() override;

  LabelFly() = default;
  LabelFly(const LabelFly& o) : engine::Component(o) {}  // parts are found again on the copy
};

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

// The stored coin balance, on screens that show it while enabled.
class CoinsInfo : public engine::Component {
 public:
  BM_CLONEABLE(CoinsInfo)
  engine::Text* label = nullptr;
  engine::Animator* animator = nullptr;

  void UpdateInfoCoins();
  void OnEnable() override;
  void OnDisable() override;
};

// The balance on the level, with the balance before the last coin beside it for the animation.
// Hidden until the balance first changes.
class CointInfoOnLevel : public engine::Component {
 public:
  BM_CLONEABLE(CointInfoOnLevel)
  engine::Text* label = nullptr;
  engine::Text* oldCoinLabel = nullptr;
  engine::Animator* animator = nullptr;

  void UpdateInfoCoins();
  void Hide();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  CointInfoOnLevel() = default;
  CointInfoOnLevel(const CointInfoOnLevel& o) : engine::Component(o), label(o.label), oldCoinLabel(o.oldCoinLabel), animator(o.animator) {}

 private:
  void RemoveListener();
  bool listening_ = false;
  bool shown_ = false;
};
