#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A button of the in-level display that destroys the monsters and clears the level; shown only
// when the three-star event comes, and never on the first eight campaign levels.
class ButtonDestroyMonster : public engine::Component {
 public:
  void DestroyMonster();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();
  bool listening_ = false;
};
