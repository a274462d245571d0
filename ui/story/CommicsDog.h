#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class UIImage;
class RectTransform;
}  // namespace engine

// Spike on a comic page: his reactions (a bark, a flip, happy, sad, dead), each a picture and a
// short movement, and while idle a bark or a flip every 1 to 5 s.
class CommicsDog : public engine::Component {
 public:
  BM_CLONEABLE(CommicsDog)
  engine::Weak<engine::GameObject> woof, happy, sad;  // shown with their reactions
  engine::Weak<engine::UIImage> image;
  bool defaultState = false;

  void Awake() override;
  void Update() override;

  void DefaultState();
  void ResetStatesAndBlockDefault();
  void ResetStates();
  void Woof();
  void Flip();
  void Happy();
  void HappyAndAfterDefaultState();
  void Sad();
  void SadAndAfterDefaultState();
  void Dead();
  // The movement last started ("Woof", "Flip", "Happy", "Sad", "Dead"); empty before any.
  const std::string& trigger() const { return trigger_; }

 private:
  static engine::Routine DefaultStatePlay(CommicsDog* self);
  static engine::Routine BackToDefault(CommicsDog* self);
  void Fire(const char* trigger);
  void Show(engine::GameObject* shown);
  void StopIdle();
  void StopReturn();
  engine::RoutineHandle idle_, return_;
  std::string trigger_;
  double triggerTime_ = 0;
  glm::vec2 home_{0};
  engine::RectTransform* rect_ = nullptr;
};
