#include "foundation/GameScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "foundation/Autoquit.h"
#include "foundation/DifficultyController.h"
#include "foundation/GameSounds.h"
#include "foundation/MusicController.h"
#include "foundation/MusicTrackReminder.h"
#include "foundation/PreloaderGUI.h"
#include "foundation/ResetGame.h"
#include "foundation/SceneSetup.h"
#include "foundation/SceneSwitcher.h"
#include "foundation/ScenesList.h"
#include "foundation/StartsData.h"
#include "foundation/VersionLabel.h"
#include "foundation/WaitForSecondsRealtime.h"

namespace {

// The maker's splash shows for a moment, then hands over to its switcher's scene.
class SplashScreen : public engine::Component {
 public:
  void Start() override { StartRoutine(Show()); }

 private:
  engine::Routine Show() {
    co_await engine::WaitRealSeconds(1.0);
    if (auto* switcher = GetComponent<SceneSwitcher>()) switcher->LoadNextScene();
  }
};

// The home scene's start-up work of this folder, once per process.
class HomeStartup : public engine::Component {
 public:
  static inline bool GameInited = false;
  void Awake() override {
    if (GameInited) return;
    GameInited = true;
    DifficultyController::SetTimeScale();
    Data::StartsData::CalcTotalStars();
  }
};

// The quit scene ends the application as soon as it is shown.
class QuitOnStart : public engine::Component {
 public:
  void Start() override {
    if (auto* quit = GetComponent<Autoquit>()) quit->Quit();
  }
};

engine::GameObject* MakeCanvas(const char* name) {
  engine::GameObject* g = engine::GameObject::Create(name);
  g->AddComponent<engine::Canvas>();
  g->AddComponent<engine::RectTransform>();
  return g;
}

engine::Text* MakeLabel(engine::GameObject* canvas, const char* name, glm::vec2 anchor, int fontSize) {
  engine::GameObject* g = engine::GameObject::Create(name, &canvas->transform());
  auto* rect = g->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->sizeDelta = {600, 80};
  auto* text = g->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->alignment = engine::TextAnchor::MiddleCenter;
  return text;
}

void BuildSplash(engine::Scene&) {
  SetUpScene();
  engine::GameObject* g = engine::GameObject::Create("Splash");
  g->AddComponent<SceneSwitcher>()->indexScene = ScenesList::MAIN_SCENE;
  g->AddComponent<SplashScreen>();
}

void BuildHome(engine::Scene&) {
  SetUpScene();
  engine::GameObject::Create("StartScene")->AddComponent<HomeStartup>();
  // The menu playlist goes on from the track after the one last started, run after run.
  engine::GameObject* music = engine::GameObject::Create("MenuMusic");
  music->AddComponent<MusicTrackReminder>();
  auto* menu = music->AddComponent<MusicController>();
  menu->audioClips = GameSounds::MenuTracks();
  menu->loop = true;
  engine::GameObject* canvas = MakeCanvas("Canvas");
  engine::Text* version = MakeLabel(canvas, "VersionLabel", {0.5f, 0.05f}, 16);
  version->gameObject()->AddComponent<VersionLabel>();
}

void BuildPreloader(engine::Scene&) {
  SetUpScene();
  engine::GameObject* canvas = MakeCanvas("Canvas");
  engine::Text* label = MakeLabel(canvas, "LabelProgress", {0.5f, 0.5f}, 32);
  auto* gui = canvas->AddComponent<PreloaderGUI>();
  gui->labelProgress = label;
}

void BuildReset(engine::Scene&) {
  SetUpScene();
  engine::GameObject::Create("ResetGame")->AddComponent<ResetGame>();
}

void BuildQuit(engine::Scene&) {
  SetUpScene();
  engine::GameObject* g = engine::GameObject::Create("Autoquit");
  g->AddComponent<Autoquit>();
  g->AddComponent<QuitOnStart>();
}

void BuildBare(engine::Scene&) { SetUpScene(); }

}  // namespace

void BuildHomeScene(engine::Scene& scene) { BuildHome(scene); }

namespace {
// Builders registered by the folders that own a scene's screens win, whichever registers first.
void Register(int index, const char* name, void (*build)(engine::Scene&)) {
  if (!engine::SceneManager::HasScene(index)) engine::SceneManager::RegisterScene(index, name, build);
}
}  // namespace

void RegisterGameScenes() {
  Register(ScenesList::SPLASH_SCREEN_KELVO, "SplashScreenKelvo", BuildSplash);
  Register(ScenesList::MAIN_SCENE, "MainScene", BuildHome);
  Register(ScenesList::SELECTED_LEVEL, "SelectedLevel", BuildBare);
  Register(ScenesList::GAME_SCENE, "GameScene", BuildBare);
  Register(ScenesList::SCENE_GAME_OVER, "SceneGameOver", BuildBare);
  Register(ScenesList::PRELOADER, "Preloader", BuildPreloader);
  Register(ScenesList::RESET_GAME, "ResetGame", BuildReset);
  const char* comics[] = {"CommicsLevel018", "CommicsLevel026", "CommicsLevel049",       "CommicsLevel065",
                          "CommicsLevel083", "CommicsLevel108", "CommicsLevel108Medal03"};
  for (int i = 0; i < 7; ++i) Register(ScenesList::COMMICS_BEFORE_LEVEL_018 + i, comics[i], BuildBare);
  Register(ScenesList::QUIT_SCENE, "QuitScene", BuildQuit);
  Register(ScenesList::SUPER_LEVELS, "SuperLevels", BuildBare);
}
