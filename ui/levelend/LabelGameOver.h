#pragma once
#include "engine/core/Component.h"

namespace GameScreen {

// A caption that fades in whenever it is shown: its text and its picture from clear to full in
// twenty frames.
class LabelGameOver : public engine::Component {
 public:
  BM_CLONEABLE(LabelGameOver)
  void show() { gameObject()->SetActive(true); }
  void hide() { gameObject()->SetActive(false); }
  void OnEnable() override;

 private:
  template <class G>
  engine::Routine FadeIn();
};

}  // namespace GameScreen
