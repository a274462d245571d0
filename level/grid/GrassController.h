#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace GameControllers {

// Counts the grass tiles of the level as they start and as they are cut, and ends the level
// when the last one is cut.
class GrassController : public engine::Component {
 public:
  static constexpr const char* MINUS_ONE_GRASS = "MinusOneGrass_GrassController";

  engine::GameObject* arrow = nullptr;  // points at the last tile
  bool starsCompleted = false;
  int totalCount = 0;
  int count = 0;

  static GrassController* instance() { return instance_.get(); }
  static void AddGrass();
  static void RemoveGrass();
  static bool StarsCompleted();

  float progress() const { return progress_; }
  int percent() const { return percent_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void minusOne();
  engine::Routine ArrowStep();

  static inline engine::Weak<GrassController> instance_;
  float progress_ = 0;
  int percent_ = 0;
};

}  // namespace GameControllers
