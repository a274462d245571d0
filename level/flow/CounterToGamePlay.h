#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

// The 3-2-1 countdown shown when play resumes from the pause screen of a started level.
class CounterToGamePlay : public engine::Component {
 public:
  static bool Opened() { return opened_; }

  int secToPlay = 3;
  // What the seconds label shows now ("3", "2", "1", then empty).
  const std::string& labelSeconds() const { return label_; }
  // Shows a new label text (set by the scene's label widget).
  engine::Delegate<void(const std::string&)> onLabel;

  void startCounter();

  void OnDestroy() override;

 private:
  engine::Routine Count();
  void SetLabel(std::string text);

  static inline bool opened_ = false;
  std::string label_;
  engine::RoutineHandle counting_;
};
