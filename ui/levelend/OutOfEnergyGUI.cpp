/*
 * Runs the out-of-fuel screen and its one-video continue. show() activates the object and starts
 * showLabels(), which reveals the parts and opens the menu last; the continue button goes through
 * buyContinousGame() to continousGame(), which resumes the run and closes the screen. A static
 * flag follows the object's enabled state, and NeighbourState reads it through a hook set in
 * Awake().
 */
#include "ui/levelend/OutOfEnergyGUI.h"

#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "level/flow/NeighbourState.h"
#include "services/achievements/AchievementsManager.h"
#include "services/ads/AdManager.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/Shown.h"

void OutOfEnergyGUI::Awake() {
  NeighbourState::outOfEnergyGUIIsEnabled = [] { return OutOfEnergyGUI::IsEnabled(); };
}

void OutOfEnergyGUI::OnDestroy() {
  // The flag and the hook are static and outlive the screen, so both are cleared with it.
  isEnabled_ = false;
  NeighbourState::outOfEnergyGUIIsEnabled = nullptr;
}

void OutOfEnergyGUI::OnEnable() { isEnabled_ = true; }
void OutOfEnergyGUI::OnDisable() { isEnabled_ = false; }

void OutOfEnergyGUI::show(bool allowedBuyCont, int, int) {
  if (menuGUI) menuGUI->setEnabled(false);
  allowedBuyCont_ = allowedBuyCont;
  // The level's name, or the endless run's result, comes with the caption: by then an ended run
  // has stored its record ("clear_dynamic_level_progress" follows "outOfFuel").
  SetShown(labelLevelFiled, false);
  SetShown(infoDynamicalScore, false);
  gameObject()->SetActive(true);
  StartRoutine(showLabels(allowedBuyCont));
}

engine::Routine OutOfEnergyGUI::showLabels(bool allowedBuyCont) {
  co_await engine::WaitForSeconds(0.25);
  SetShown(label, true);
  const bool endless = LevelManager::CurrentType() == LevelManager::DYNAMICAL;
  SetShown(labelLevelFiled, !endless);
  SetShown(infoDynamicalScore, endless);
  // Readiness is asked after the first wait, so a video that loads during it still counts.
  if (allowedBuyCont && AdManager::IsReady()) {
    SetShown(contGameLabels, true);
    co_await engine::WaitForSeconds(0.1);
  } else {
    SetShown(contGameLabels, false);
  }
  for (engine::GameObject* b : buttons) {
    SetShown(b, true);
    co_await engine::WaitForSeconds(0.1);
  }
  if (menuGUI) menuGUI->setEnabled(true);
}

void OutOfEnergyGUI::buyContinousGame() {
  // The first two outcomes resume the run; the third only takes the offer away and leaves the ways
  // out.
  AdManager::ShowAd(AdManager::REWARDED_ADDITIONAL_ENERGY, {this, &OutOfEnergyGUI::continousGame},
                    {this, &OutOfEnergyGUI::continousGame}, {this, &OutOfEnergyGUI::HideButtonCont});
}

// A skipped video grants the continue as a watched one does.
void OutOfEnergyGUI::continousGame() {
  EventManager::DispatchEvent(GameEvents::CONTINIOUS_GAME);
  // show() doesn't hide the caption or the buttons, so without this a second show would open with
  // them already visible.
  SetShown(label, false);
  for (engine::GameObject* b : buttons) SetShown(b, false);
  gameObject()->SetActive(false);
  HideButtonCont();
  AchievementsGame::AchievementsManager::RegisterAction("VOLATILE");
}

void OutOfEnergyGUI::HideButtonCont() { SetShown(contGameLabels, false); }
