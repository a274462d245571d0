#pragma once
#include "engine/core/Component.h"

// The scenario's button panel: it pops in 2 s after the scene starts, hides while a step plays.
class ScenariousPanelButtons : public engine::Component {
 public:
  BM_CLONEABLE(ScenariousPanelButtons)
  static constexpr double START_DELAY = 2;
  void Start() override;
  void Update() override;
  void Show();
  void Hide();
  void StartShow();
  bool shown() const { return shown_; }

 private:
  static engine::Routine Later(ScenariousPanelButtons* self);
  void SetChildren(bool on);
  bool shown_ = false;
  float pop_ = 0;
};
