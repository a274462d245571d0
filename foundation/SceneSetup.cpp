/*
 * Makes the objects a scene needs before its own content: a new event manager on each call, and
 * persistent objects only where their static instance is still empty. SetUpScene runs the steps in
 * order: event manager, loader with canvas and camera, sound, then the optional services hook.
 */
#include "foundation/SceneSetup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "foundation/CanvasForever.h"
#include "foundation/EventManager.h"
#include "foundation/GameSounds.h"
#include "foundation/GuiAudio.h"
#include "foundation/GuiCamera.h"
#include "foundation/MusicController.h"
#include "foundation/MusicPlayer.h"
#include "foundation/MusicSelectorInGameScene.h"
#include "foundation/PreloaderGame.h"

engine::GameObject* CreateSceneEventManager() {
  engine::GameObject* g = engine::GameObject::Create("EventManager");
  g->AddComponent<EventManager>();
  return g;
}

void CreatePersistentShell() {
  // Each check reads the instance of its own type, so one missing object is made without touching
  // the others.
  if (!PreloaderGame::Instance) engine::GameObject::Create("PreloaderGame")->AddComponent<PreloaderGame>();
  if (!CanvasForever::instance) {
    engine::GameObject* g = engine::GameObject::Create("CanvasForever");
    g->AddComponent<engine::Canvas>()->sortingOrder = engine::Canvas::kPersistentOrder;
    g->AddComponent<CanvasForever>();
  }
  if (!GuiCamera::instance()) {
    engine::GameObject* g = engine::GameObject::Create("GuiCamera");
    // Kept for mapping screen points; the canvases draw themselves, so it renders nothing.
    auto* camera = g->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->clearFlags = engine::CameraClear::Nothing;
    camera->setEnabled(false);
    g->AddComponent<GuiCamera>();
  }
}

namespace {
// A level playlist on the selector: silent until the level hooks it to "startGame".
MusicController* LevelMusic(engine::GameObject* selector, const char* name, const std::vector<std::string>& tracks) {
  // Parenting to the selector ties the playlist's lifetime to the selector's object.
  engine::GameObject* g = engine::GameObject::Create(name, &selector->transform());
  g->SetActive(false);  // settings first, then it wakes
  auto* c = g->AddComponent<MusicController>();
  c->typeStart = MusicController::TypeStartMusic::startGame;
  c->audioClips = tracks;
  c->loop = true;
  g->SetActive(true);
  return c;
}
}  // namespace

void CreatePersistentSound() {
  if (!GuiAudio::instance()) engine::GameObject::Create("GuiAudio")->AddComponent<GuiAudio>();
  if (!MusicPlayer::instance()) engine::GameObject::Create("MusicPlayer")->AddComponent<MusicPlayer>();
  if (!MusicSelectorInGameScene::instance()) {
    engine::GameObject* g = engine::GameObject::Create("MusicSelectorInGameScene");
    auto* selector = g->AddComponent<MusicSelectorInGameScene>();
    // Both playlists are made under the selector's own check, so they come into being together
    // with it and are not made again while it exists.
    selector->allLevels = LevelMusic(g, "AllLevels", GameSounds::LevelTracks());
    selector->finalLevel = LevelMusic(g, "FinalLevel", GameSounds::BossLevelTracks());
  }
}

namespace {
// A single slot, null until SetPersistentServices fills it; a later call replaces the earlier
// function.
void (*g_services)() = nullptr;
}

void SetPersistentServices(void (*create)()) { g_services = create; }

void SetUpScene() {
  CreateSceneEventManager();
  CreatePersistentShell();
  CreatePersistentSound();
  // Comes last, so the hook can count on the objects made above. It runs on every SetUpScene call
  // with no instance check here, so the hook itself must cope with being called again.
  if (g_services) g_services();
}
