/*
 * Reveals the level-failed screen: show() shuts the menu and hides every part before activating
 * the object, then showLabels() switches the parts on in order and gives the menu back last.
 */
#include "ui/levelend/LevelFiledGUI.h"

#include "engine/core/GameObject.h"
#include "foundation/LevelManager.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/Shown.h"

void LevelFiledGUI::show(bool allowedBuyCont) {
  allowedBuyCont_ = allowedBuyCont;
  if (menuGUI) menuGUI->setEnabled(false);
  hideLabels();
  SetShown(labelLevelFiled, false);
  SetShown(infoDynamicalScore, false);
  gameObject()->SetActive(true);
  StartRoutine(showLabels());
}

void LevelFiledGUI::hideLabels() {
  SetShown(label, false);
  for (engine::GameObject* g : labelsGameOver) SetShown(g, false);
}

engine::Routine LevelFiledGUI::showLabels() {
  // The waits are members used again for each part and each show, so each is reset before it is
  // awaited.
  wait025_.Reset();
  co_await wait025_;
  SetShown(label, true);
  // With the caption, so an ended endless run has stored its record.
  const bool endless = LevelManager::CurrentType() == LevelManager::DYNAMICAL;
  SetShown(labelLevelFiled, !endless);
  SetShown(infoDynamicalScore, endless);
  for (engine::GameObject* g : labelsGameOver) {
    wait01_.Reset();
    co_await wait01_;
    SetShown(g, true);
  }
  if (menuGUI) menuGUI->setEnabled(true);
}
