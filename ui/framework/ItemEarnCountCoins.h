#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The earned-coins label: shows a number, then hides after a while of game time.
class ItemEarnCountCoins : public engine::Component {
 public:
  BM_CLONEABLE(ItemEarnCountCoins)
  float timeToHide = 2.0f;
  engine::Text* label = nullptr;

  // A new number restarts the hide delay.
  void setNumAndShow(int numCoins);
  void hide();

 private:
  engine::Routine HideLater(double seconds);
  engine::RoutineHandle pending_;
};
