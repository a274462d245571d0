#include "screens/Screens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/Balance.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/PrizeData.h"
#include "foundation/ScenesList.h"
#include "foundation/SkillsData.h"
#include "foundation/StartsData.h"
#include "level/mower/FuelController.h"
#include "level/mower/Turfer.h"
#include "screens/ScreenWalk.h"
#include "text/SystemLanguage.h"
#include "ui/levelend/GameOverGUI.h"
#include "ui/levelend/WindowGreatScore.h"
#include "ui/ranks/WindowBuyGun.h"
#include "ui/ranks/WindowConsumables.h"
#include "ui/ranks/WindowCurrentRank.h"
#include "ui/ranks/WindowNewSkill.h"
#include "ui/ranks/WindowSkills.h"
#include "ui/shop/ConveyorHand.h"
#include "ui/story/Commics.h"
#include "ui/story/TextCommics.h"

namespace {

void Fresh(ScreenWalk&) {}

// The level's tutorial texts read: they would take the first close.
void TutorialRead(ScreenWalk& w, int level, const std::string& set = "Normal") {
  w.store().SetInt("TUTORIAL_MESSAGES" + std::to_string(level) + set, 1);
}

// Levels 1 to `last` of the campaign cleared with three stars, the next one open.
void Cleared(ScreenWalk& w, int last) {
  for (int n = 1; n <= last; ++n) {
    Data::StartsData::SaveNumStarsToLevel(LevelManager::NORMAL_TYPE, n, 3);
    LevelData::SetTimeLevelComplete(n, 30 + n, LevelManager::NORMAL_TYPE);
  }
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

// Presses from home, one a line, until `node` shows and its reveal is over.
void FromHome(ScreenWalk& w, const std::string& presses, const std::string& node) {
  w.Home();
  if (!presses.empty()) w.Input(presses);
  Shown(w, node);
}

// A window no button opens yet, shown over home by its own Open.
void OverHome(ScreenWalk& w, void (*open)(), const std::string& window) {
  w.Home();
  if (w.failed()) return;
  open();
  Shown(w, window + "/Panel");
}

// A purchase in the shop's first pack, then the claw lowered with `use`.
void DrawPrize(ScreenWalk& w) {
  FromHome(w, "press MainMenu/Shop", "WindowShopCharacter/Panel/ScreenPack/Buy");
  w.Input("press WindowShopCharacter/Panel/ScreenPack/Buy");
  w.WaitShown("Inside/Floor/Claw");
  w.Run(0.5);
  w.Input("use");
}

void Coins(ScreenWalk&) { Balance::SetNumCoins(600); }

// The comic's first panel with its caption fully typed; a ringing call is answered first.
void FirstPanel(ScreenWalk& w) {
  const auto typed = [] {
    for (Commics* c : engine::GameObject::FindObjectsOfType<Commics>()) {
      TextCommics* caption = c->labelCommics.get();
      if (c->current == 0 && caption && caption->completeShowLabel()) return true;
    }
    return false;
  };
  w.WaitUntil([&] { return typed() || engine::UIProbe::Find("Accept"); }, "the comic or its call", 15);
  if (!typed() && !w.failed()) w.Input("press Accept");
  w.WaitUntil(typed, "the comic's first caption typed", 15);
  w.Settle();
}

// The comic before `level`, from the level selection's cell as a player opens it.
void ComicFromCell(ScreenWalk& w, int level) {
  FromHome(w, "press MainMenu/Play", "NormalPage/Levels/Strip/" + std::to_string(level));
  w.Input("press NormalPage/Levels/Strip/" + std::to_string(level));
  FirstPanel(w);
}

// The celebration's page: its tap shown and every caption on it typed.
void Celebration(ScreenWalk& w) {
  w.LoadScene(ScenesList::COMMICS_BEFORE_LEVEL_108_2);
  w.WaitShown("ScenarioPanel/Tap");
  w.WaitUntil(
      [] {
        for (TextCommics* t : engine::GameObject::FindObjectsOfType<TextCommics>())
          if (!t->completeShowLabel()) return false;
        return true;
      },
      "the celebration's captions typed");
  w.Settle();
}

// A comic whose level is not laid out yet: its scene as the preloader leaves it.
void ComicScene(ScreenWalk& w, int scene) {
  w.LoadScene(scene);
  FirstPanel(w);
}

GameOverGUI* EndScreens() { return engine::GameObject::FindObjectOfType<GameOverGUI>(); }

}  // namespace

const std::vector<Screen>& Screens() {
  using W = ScreenWalk;
  static const std::vector<Screen> screens = {
      {1, "home", Fresh, [](W& w) { FromHome(w, "", "MainMenu/Play"); }},
      {2, "reset-confirm", Fresh, [](W& w) { FromHome(w, "press MainMenu/Reset", "Dialog/Panel/No"); }},
      {3, "settings", Fresh, [](W& w) { FromHome(w, "press MainMenu/Settings", "WindowSettings/Panel"); }},
      {4, "language", Fresh,
       [](W& w) {
         FromHome(w, "press MainMenu/Settings", "WindowSettings/Panel");
         w.Input("press WindowSettings/Panel/Language");
         Shown(w, "WindowSettingsLanguage/Panel");
       }},
      {5, "shop", Fresh, [](W& w) { FromHome(w, "press MainMenu/Shop", "WindowShopCharacter/Panel/ScreenPack/Buy"); }},
      {6, "prize-draw", Coins,
       [](W& w) {
         DrawPrize(w);
         w.WaitUntil(
             [] {
               auto* claw = engine::GameObject::FindObjectOfType<ConveyorHand>();
               return claw && claw->grabbed;
             },
             "the claw holding a box");
       }},
      {7, "prize", Coins,
       [](W& w) {
         DrawPrize(w);
         Shown(w, "PresentScreen");
       }},
      // The endless page's first showing: its notice comes a second later.
      {8, "master-pack", [](W& w) { Cleared(w, 1); },
       [](W& w) {
         FromHome(w, "press MainMenu/Play", "TabEndless");
         w.Input("press TabEndless");
         Shown(w, "WundowUnblock/Panel/Ok");
       }},
      {9, "select-normal", [](W& w) { Cleared(w, 13); },
       [](W& w) { FromHome(w, "press MainMenu/Play", "NormalPage/Levels/Strip/14"); }},
      {10, "select-christmas", Fresh,
       [](W& w) {
         FromHome(w, "press MainMenu/Christmas", "TabChristmas");
         w.Input("press TabChristmas");
         Shown(w, "ChristmasPage/Christmas1");
       }},
      {11, "select-endless",
       [](W& w) {
         Cleared(w, 1);
         Data::PrizeData::SetPrizeStateGiving(Data::PrizeData::MASTER_PACK);
       },
       [](W& w) {
         FromHome(w, "press MainMenu/Play", "TabEndless");
         w.Input("press TabEndless");
         Shown(w, "EndlessPage/Panel/PlayEndless");
       }},
      {12, "bonus-sets", Fresh, [](W& w) { FromHome(w, "press MainMenu/BonusSets", "SuperLevels"); }},
      {13, "skills", Fresh, [](W& w) { FromHome(w, "press MainMenu/Skills", "WindowSkills/Panel"); }},
      {14, "rank-list", [](W& w) { Cleared(w, 3); },
       [](W& w) { FromHome(w, "press RankBadge", "WindowCurrentRank/Panel"); }},
      {15, "drone-gun", Fresh, [](W& w) { OverHome(w, WindowBuyGun::Open, "WindowBuyGun"); }},
      {16, "consumables", Fresh,
       [](W& w) {
         // No scene holds this window yet: home's canvas gets one.
         w.Home();
         engine::GameObject* canvas = engine::GameObject::Find("HomeCanvas");
         if (!canvas) return w.WaitShown("HomeCanvas");  // fails, naming what is shown
         WindowConsumables::Build(canvas)->gameObject()->SetActive(false);
         WindowConsumables::Open();
         Shown(w, "WindowConsumables/Panel");
       }},
      // A new player's play button opens level 1 at once.
      {17, "tutorial", Fresh, [](W& w) { FromHome(w, "press MainMenu/Play", "WindowMessage/Panel"); }},
      {18, "level-clear", [](W& w) { TutorialRead(w, 1); },
       [](W& w) { AfterRank(w, 1, "LevelClearGUI/Panel/Buttons/Next"); }},
      {19, "rank-progress", [](W& w) { TutorialRead(w, 1); },
       [](W& w) {
         PlayToRank(w, 1);
         Shown(w, "WindowNewRank/Panel/NewRankCaption");  // the new badge has popped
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
      {25, "comic-07", [](W& w) { Cleared(w, 17); }, [](W& w) { ComicFromCell(w, 18); }},
      {26, "comic-08", [](W& w) { Cleared(w, 25); }, [](W& w) { ComicFromCell(w, 26); }},
      {27, "comic-09", [](W& w) { Cleared(w, 48); }, [](W& w) { ComicFromCell(w, 49); }},
      {28, "comic-10", [](W& w) { Cleared(w, 64); },
       [](W& w) { ComicScene(w, ScenesList::COMMICS_BEFORE_LEVEL_065); }},
      {29, "comic-11", [](W& w) { Cleared(w, 82); },
       [](W& w) { ComicScene(w, ScenesList::COMMICS_BEFORE_LEVEL_083); }},
      {30, "comic-12", [](W& w) { Cleared(w, 108); },
       [](W& w) { ComicScene(w, ScenesList::COMMICS_BEFORE_LEVEL_108); }},
      {31, "comic-13", [](W& w) { Cleared(w, 108); },
       Celebration},
      // The president's call declined.
      {32, "game-over", [](W& w) { Cleared(w, 17); },
       [](W& w) {
         FromHome(w, "press MainMenu/Play", "NormalPage/Levels/Strip/18");
         w.Input("press NormalPage/Levels/Strip/18");
         w.WaitShown("Decline");
         w.Input("press Decline");
         Shown(w, "SceneGameOver/Goodbye");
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
