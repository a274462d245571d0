#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The endless mode's page of the level selection: its play button opens the endless lawn once,
// and the one-time "MASTER PACK" notice shows a second after the page first starts.
class ScreenSelectDynamicalLvl : public engine::Component {
 public:
  BM_CLONEABLE(ScreenSelectDynamicalLvl)
  bool opened = false;

  void loadLevel();
  void checkPrize();
  // `close`: back to the level selection's campaign page.
  void openHomeScreen();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CheckPrizeLater();
  bool listening_ = false;
};
