#include "level/flow/LevelScene.h"

#include <glm/vec3.hpp>

#include "combat/animals/Kinds.h"
#include "combat/monsters/Kinds.h"
#include "combat/powerups/Arsenal.h"
#include "combat/powerups/Kinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Text.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/SceneSetup.h"
#include "combat/abilities/Kinds.h"
#include "combat/hazards/Kinds.h"
#include "combat/weapons/Kinds.h"
#include "level/flow/CameraController.h"
#include "level/flow/ContinuousGameController.h"
#include "level/flow/CounterToGamePlay.h"
#include "level/flow/Game.h"
#include "level/flow/LayoutProblemLine.h"
#include "level/flow/PauseGame.h"
#include "level/flow/PauseScreen.h"
#include "level/flow/SlowMoving.h"
#include "level/flow/StartGameLabel.h"
#include "level/flow/TimeController.h"
#include "level/grid/GrassController.h"
#include "level/grid/Kinds.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/LevelSetting.h"
#include "level/hud/FuelGUI.h"
#include "level/hud/LevelHints.h"
#include "level/hud/LevelHud.h"
#include "level/input/ControlManager.h"
#include "level/input/TouchControlsHud.h"
#include "level/layout/Kinds.h"
#include "level/layout/LevelLoader.h"
#include "level/layout/LevelLook.h"
#include "level/layout/SetLook.h"
#include "level/mower/CharacterSelector.h"
#include "level/mower/MinusEnergyEffectController.h"
#include "level/mower/MoveController.h"
#include "level/mower/MowerModels.h"
#include "level/mower/Turfer.h"
#include "level/pickups/Pickups.h"
#include "level/scenery/Kinds.h"
#include "level/scenery/SeasonBackdrop.h"
#include "ui/KeptWindows.h"
#include "ui/levelend/LevelEndScreens.h"
#include "ui/settings/MyAntialiasingController.h"
#include "ui/story/TutorialController.h"

namespace {

using glm::vec3;

// The effects a level draws when the player's settings have them on (shadows by the quality
// level, smoothing and glow by their switches). On a software renderer shadows alone keep a
// level at 60 frames a second; smoothing or glow on top take it below.
constexpr bool kLevelShadows = true;
constexpr bool kLevelSmoothing = false;
constexpr bool kLevelGlow = false;

// A short jolt of the camera's own offset, back to rest at the end.
engine::AnimationClip ShakeClip(const char* name, float size, float length) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.length = length;
  engine::TransformTrack track;
  const int n = 6;
  for (int i = 0; i <= n; ++i) {
    const float t = length * static_cast<float>(i) / n;
    const float a = (i == 0 || i == n) ? 0.0f : size * (1.0f - static_cast<float>(i) / n) * (i % 2 ? 1.0f : -1.0f);
    track.position.push_back({t, vec3(a, a * 0.6f, 0)});
  }
  clip.tracks.push_back(track);
  return clip;
}

engine::Animator* AddShakes(engine::GameObject& camera) {
  auto* a = camera.AddComponent<engine::Animator>();
  engine::AnimationClip idle;
  idle.name = "Idle";
  idle.loop = true;
  a->AddClip(idle);
  a->AddState({"Idle", "Idle", "", 1, ""});
  const std::pair<const char*, engine::AnimationClip> shakes[] = {
      {"Shake", ShakeClip("Shake", 0.18f, 0.3f)},
      {"ShakeHalf", ShakeClip("ShakeHalf", 0.08f, 0.2f)},
      {"ShakeBossMongrass", ShakeClip("ShakeBossMongrass", 0.35f, 0.6f)},
  };
  for (const auto& [trigger, clip] : shakes) {
    a->AddClip(clip);
    a->AddState({clip.name, clip.name, "", 1, "Idle"});
    a->AddTransition("", trigger, clip.name);
  }
  return a;
}

void CameraRig() {
  engine::GameObject* rig = engine::GameObject::Create("CameraRig");
  // Behind and above the mower's start, looking down on the lawn.
  rig->transform().setPosition(vec3(0, 11, -6.35f));
  engine::GameObject* cam = engine::GameObject::Create("Main Camera", &rig->transform());
  cam->setTag("MainCamera");
  cam->transform().setLocalEulerAngles(vec3(60, 0, 0));
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  // The fields around the lawn: everything the camera sees beyond it is ground.
  camera->backgroundColor = SetLook::Of(LevelManager::CurrentType()).fields;
  auto* effects = new MyAntialiasingController();
  effects->smoothing = kLevelSmoothing;
  effects->glow = kLevelGlow;
  cam->AddComponent(std::unique_ptr<engine::Component>(effects));
  auto* follow = rig->AddComponent<GameControllers::CameraController>();
  follow->animator = AddShakes(*cam);
}

void Lights() {
  engine::GameObject* sun = engine::GameObject::Create("Sun");
  sun->transform().setEulerAngles(vec3(55, 30, 0));
  auto* light = sun->AddComponent<engine::Light>();
  light->type = engine::LightType::Directional;
  light->intensity = 0.9f;
  light->color = glm::vec4(1, 0.97f, 0.9f, 1);
  light->shadows = kLevelShadows;  // drawn when the quality level has them
  auto& rs = engine::RenderSettings::Current();
  rs.Reset();
  rs.ambientSkyColor = glm::vec4(0.55f, 0.6f, 0.7f, 1);
  rs.ambientEquatorColor = glm::vec4(0.45f, 0.48f, 0.45f, 1);
  rs.ambientGroundColor = glm::vec4(0.25f, 0.3f, 0.2f, 1);
}

// A night lawn: the sun becomes a low blue moon and the sky and fields go dark, so the mower's
// lamp is what shows the cells around it.
void Night() {
  if (engine::GameObject* sun = engine::GameObject::Find("Sun"))
    if (auto* light = sun->GetComponent<engine::Light>()) {
      light->intensity = 0.35f;
      light->color = glm::vec4(0.55f, 0.65f, 1, 1);
    }
  auto& rs = engine::RenderSettings::Current();
  rs.ambientSkyColor = glm::vec4(0.16f, 0.18f, 0.32f, 1);
  rs.ambientEquatorColor = glm::vec4(0.1f, 0.11f, 0.18f, 1);
  rs.ambientGroundColor = glm::vec4(0.05f, 0.06f, 0.08f, 1);
  if (engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera"))
    if (auto* camera = cam->GetComponent<engine::Camera>()) camera->backgroundColor = glm::vec4(0.06f, 0.09f, 0.1f, 1);
}

engine::GameObject* Arrow() {
  engine::GameObject* arrow = engine::GameObject::Create("Arrow");
  arrow->transform().setPosition(vec3(0, 1.6f, 0));
  engine::GameObject* tip = engine::GameObject::Create("Tip", &arrow->transform());
  tip->transform().setLocalEulerAngles(vec3(180, 0, 0));
  tip->AddComponent<engine::MeshRenderer>(engine::Mesh::Cone(0.25f, 0.6f, 12),
                                          engine::Material::Create(glm::vec4(1, 0.85f, 0.1f, 1), "Arrow"));
  arrow->SetActive(false);
  return arrow;
}

}  // namespace

void RegisterLevelKinds() {
  RegisterGridKinds();
  RegisterLayoutKinds();
  RegisterSceneryKinds();
  RegisterHazardKinds();
  RegisterAbilityKinds();
  RegisterWeaponKinds();
  RegisterMonsterKinds();
  RegisterAnimalKinds();
  RegisterPowerupKinds();
}

void BuildLevelScene(engine::Scene&) {
  CreateSceneEventManager();
  Controls::ControlManager::Ensure();
  LevelLook::Register();
  RegisterLevelKinds();
  MowerModels::Register();
  LevelLoader::RegisterLevelPrefabs();
  LevelSetting::onNight = [] {
    Turfer::AddLamp();
    Night();
  };

  engine::GameObject::Create("LevelDataController")->AddComponent<LevelDataController>();
  Lights();
  CameraRig();
  auto* grass = engine::GameObject::Create("GrassController")->AddComponent<GameControllers::GrassController>();
  grass->arrow = Arrow();
  engine::GameObject::Create("MinusEnergyEffectController")->AddComponent<MinusEnergyEffectController>();

  LevelHud hud = LevelHud::Build();
  BuildLevelHints(hud.canvas);
  BuildPickups(hud.canvas);
  engine::Text* counterText = hud.counterText;
  hud.counter->onLabel =
      engine::Delegate<void(const std::string&)>([counterText](const std::string& s) { counterText->setText(s); });

  engine::GameObject* flow = engine::GameObject::Create("Game");
  flow->AddComponent<PauseGame>();
  // The timer wakes with its labels set; on the endless set it removes its panel and itself. It
  // sits apart from the panel, which the pause screen hides while the count waits.
  auto* timer = new TimeController();
  timer->timeInfoGUI = {hud.timer};
  timer->labelsTimer = {hud.timerLabel};
  timer->labelsRecordTime = {hud.recordLabel};
  engine::GameObject::Create("TimeController")->AddComponent(std::unique_ptr<engine::Component>(timer));
  BuildArsenal(hud.canvas, timer);
  flow->AddComponent<LayoutProblemLine>()->text = hud.endText;
  // After the timer: on a clear it stores the time first, so a first clear is a record.
  LevelEndScreens::Build({{hud.canvas}, grass});
  KeptWindows::Ensure();
  engine::GameObject::Create("TutorialController")->AddComponent<TutorialController>();
  auto* moves = flow->AddComponent<MoveController>();
  // The layout is created while Game wakes, so its listeners come first.
  auto* game = flow->AddComponent<Game>();
  game->StartGameGUI = hud.startLabel;
  engine::GameObject* pauseButton = PauseScreen::BuildPauseButton(hud.canvas);
  engine::Transform* coinLabel = hud.canvas->transform().Find("CoinInfoOnLevel");
  engine::GameObject* coins = coinLabel ? coinLabel->gameObject() : nullptr;
  PauseScreen* pauseScreen = PauseScreen::Build(
      hud.canvas, hud.counter, {hud.fuel->gameObject(), coins, hud.timer, hud.startLabel, pauseButton});
  flow->GetComponent<PauseGame>()->showPause = {pauseScreen, &PauseScreen::showPause};
  AddSeasonBackdrop(pauseScreen->gameObject());
  StartGameLabel::Build(*hud.startLabel, pauseScreen);
  flow->AddComponent<ContinuousGameController>()->gameController = game;
  flow->AddComponent<SlowMoving>();  // for whatever wants a burst; nothing asks yet
  moves->game = game;
  TouchControlsHud::Build(hud.canvas, moves);
  engine::GameObject::Create("CharacterSelector")->AddComponent<CharacterSelector>();
}

int FirstOpenLevel() {
  const char* normal = LevelManager::NORMAL_TYPE;
  int lastOpen = 1;
  for (int n = 1; n <= LevelData::NUM_LEVELS; ++n) {
    const bool open = n == 1 || LevelData::LevelComplete(n - 1, normal) ||
                      LevelData::GetStatus(n, normal) == LevelData::Status::unblock;
    if (!open) break;
    lastOpen = n;
    if (!LevelData::LevelComplete(n, normal)) return n;
  }
  return lastOpen;
}

bool OpenFirstOpenLevel() { return LevelManager::OpenLevel(FirstOpenLevel(), LevelManager::NORMAL_TYPE, false); }
