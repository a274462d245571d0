#pragma once
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ObjectsPool.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine
class KelvoTween;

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
