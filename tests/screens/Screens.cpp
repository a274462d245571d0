#include "screens/Screens.h"

#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/SkillsData.h"
#include "foundation/StartsData.h"
#include "level/mower/FuelController.h"
#include "level/mower/Turfer.h"
#include "screens/ScreenWalk.h"
#include "text/SystemLanguage.h"
#include "ui/levelend/GameOverGUI.h"
#include "ui/levelend/WindowGreatScore.h"
#include "ui/ranks/WindowBuyGun.h"
#include "ui/ranks/WindowCurrentRank.h"
#include "ui/ranks/WindowNewSkill.h"
#include "ui/ranks/WindowSkills.h"

namespace {

void Fresh(ScreenWalk&) {}

// The level's tutorial texts read: they would take the first close.
void TutorialRead(ScreenWalk& w, int level, const std::string& set = "Normal") {
  w.store().SetInt("TUTORIAL_MESSAGES" + std::to_string(level) + set, 1);
}

// Levels 1 to `last` of the campaign cleared with three stars, the next one open.
void Cleared(ScreenWalk& w, int last) {
  for (int n = 1; n <= last; ++n) Data::StartsData::SaveNumStarsToLevel(LevelManager::NORMAL_TYPE, n, 3);
  for (int n = 2; n <= last + 1; ++n) LevelData::SetStatus(n, LevelManager::NORMAL_TYPE, LevelData::Status::unblock);
  Data::StartsData::CalcTotalStars();
  TutorialRead(w, last + 1);
}

// A level played through by the autopilot: the first window of the clear's chain is the rank's.
void PlayToRank(ScreenWalk& w, int level) {
  w.OpenLevel(level);
  w.Autopilot();
  w.WaitShown("WindowNewRank/Panel", 60);
}

void Shown(ScreenWalk& w, const std::string& node) {
  w.WaitShown(node);
  w.Settle();
}

// What the rank window's close leads to in the clear's chain.
void AfterRank(ScreenWalk& w, int level, const std::string& node) {
  PlayToRank(w, level);
  w.Input("close");
  Shown(w, node);
}

// A window opened by its own Open over the level (its button's screen is not built yet).
void OverLevel(ScreenWalk& w, int level, void (*open)(), const std::string& window) {
  w.OpenLevel(level);
  if (w.failed()) return;
  open();
  Shown(w, window + "/Panel");
}

GameOverGUI* EndScreens() { return engine::GameObject::FindObjectOfType<GameOverGUI>(); }

}  // namespace

const std::vector<Screen>& Screens() {
  using W = ScreenWalk;
  static const std::vector<Screen> screens = {
      {13, "skills", [](W& w) { TutorialRead(w, 1); }, [](W& w) { OverLevel(w, 1, WindowSkills::Open, "WindowSkills"); }},
      {14, "rank-list", [](W& w) { Cleared(w, 3); },
       [](W& w) { OverLevel(w, 4, WindowCurrentRank::Open, "WindowCurrentRank"); }},
      {15, "drone-gun", [](W& w) { TutorialRead(w, 1); }, [](W& w) { OverLevel(w, 1, WindowBuyGun::Open, "WindowBuyGun"); }},
      {17, "tutorial", Fresh,
       [](W& w) {
         w.OpenLevel(1);
         Shown(w, "WindowMessage/Panel");
       }},
      {18, "level-clear", [](W& w) { TutorialRead(w, 1); },
       [](W& w) { AfterRank(w, 1, "LevelClearGUI/Panel/Buttons/Next"); }},
      {19, "rank-progress", [](W& w) { TutorialRead(w, 1); },
       [](W& w) {
         PlayToRank(w, 1);
         w.Settle();
       }},
      {20, "battery", [](W& w) { Cleared(w, 7); },
       [](W& w) { AfterRank(w, 8, "WindowUnblockBattery/Panel"); }},
      {21, "new-skill", [](W& w) { TutorialRead(w, 1); },
       [](W& w) {
         w.OpenLevel(1);
         if (w.failed()) return;
         WindowNewSkill::Open(Data::SkillsData::TypeSkill::energy, 1, {});
         Shown(w, "WindowNewSkill/Panel");
       }},
      {22, "out-of-fuel", [](W& w) { TutorialRead(w, 1); },
       [](W& w) {
         w.OpenLevel(1);
         if (w.failed()) return;
         Turfer::root()->fuelController()->setNumFuel(0);
         w.Input("right");
         Shown(w, "OutOfEnergyGUI/Panel/Buttons/Replay");
       }},
      {23, "level-failed", [](W& w) { TutorialRead(w, 1); },
       [](W& w) {
         w.OpenLevel(1);
         if (w.failed()) return;
         // A crash ends the level as the game-over dispatcher does.
         EventManager::DispatchEvent(GameEvents::GAME_OVER);
         EventManager::DispatchEvent(GameEvents::LEVEL_FAILED);
         Shown(w, "LevelFiledGUI/Panel/Buttons/Replay");
       }},
      {24, "great-score", Fresh,
       [](W& w) {
         w.OpenLevel(0, LevelManager::DYNAMICAL);
         if (w.failed()) return;
         EndScreens()->windowGreatScore->Show(1200, {});
         Shown(w, "WindowGreatScore/Panel/Ok");
       }},
  };
  return screens;
}

const std::vector<WalkLanguage>& WalkLanguages() {
  using L = SystemLanguage;
  static const std::vector<WalkLanguage> languages = {
      {"en", static_cast<int>(L::English), true},  {"ar", static_cast<int>(L::Arabic), true},
      {"ru", static_cast<int>(L::Russian), true},  {"zh", static_cast<int>(L::Chinese), false},
      {"de", static_cast<int>(L::German), true},   {"fr", static_cast<int>(L::French), true},
      {"it", static_cast<int>(L::Italian), true},  {"ko", static_cast<int>(L::Korean), true},
      {"es", static_cast<int>(L::Spanish), true},  {"tr", static_cast<int>(L::Turkish), true},
  };
  return languages;
}
