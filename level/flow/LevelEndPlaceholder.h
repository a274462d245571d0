#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace engine {
class Text;
}  // namespace engine

// Stands in for the level timer and the level-end screens until they exist: counts the seconds
// of play, stores the stars and the record on a clear, shows a line of text, and on any key
// goes to the next level (after a clear) or plays the level again. A level whose file could not
// be read says why and goes home.
class LevelEndPlaceholder : public engine::Component {
 public:
  engine::Text* text = nullptr;
  int Seconds() const { return seconds_; }
  bool cleared() const { return cleared_; }
  bool failed() const { return failed_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void startTimer();
  void stopTimer();
  void levelClear();
  void outOfFuel();
  void gameOver();
  engine::Routine Count();
  void Show(const std::string& line);

  int seconds_ = 0;
  bool work_ = false;
  bool cleared_ = false;
  bool failed_ = false;
  bool waitingKey_ = false;
  bool nextExists_ = false;
  bool badLayout_ = false;
  double shownAt_ = 0;
  engine::RoutineHandle counting_;
};
