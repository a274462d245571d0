#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Stands in for the level-end screens until they exist: on a clear it does the clear's
// bookkeeping (stars, skills, the reward) and shows a line, any key going on; out of fuel it
// offers the continue once (C or the pad's Y) and any other key plays the level again. A level
// whose file could not be read says why and goes home.
class LevelEndPlaceholder : public engine::Component {
 public:
  engine::Text* text = nullptr;
  // The endless run's result and record, shown with the out-of-fuel line.
  engine::GameObject* dynamicalResult = nullptr;
  bool cleared() const { return cleared_; }
  bool failed() const { return failed_; }
  // The out-of-fuel line is up.
  static bool OutOfFuelShown() { return outOfFuelShown_; }

  // The continue of the out-of-fuel screen: "continiosGame", the line hidden, "VOLATILE".
  void continousGame();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void levelClear();
  void outOfFuel();
  void gameOver();
  void Show(const std::string& line);
  void Hide();
  bool ContinueAsked() const;

  static inline bool outOfFuelShown_ = false;
  bool cleared_ = false;
  bool failed_ = false;
  bool waitingKey_ = false;
  bool nextExists_ = false;
  bool badLayout_ = false;
  double shownAt_ = 0;
};
