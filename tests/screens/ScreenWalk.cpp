/*
 * Runs the game's world in fixed steps on a storage folder of its own, sends it input and waits
 * for what the interface shows. The constructor redirects global state to this walk and the
 * destructor puts much of it back, so two walks must not overlap. The first failure is kept in
 * error_ and turns most later steps into no-ops, which lets a caller chain steps and check once at
 * the end. Rendering joins the world only while a shot is taken.
 */
#include "screens/ScreenWalk.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/GameScenes.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/SceneSetup.h"
#include "foundation/ScenesList.h"
#include "foundation/SettingsFile.h"
#include "foundation/StartsData.h"
#include "level/flow/Game.h"
#include "level/flow/LevelScene.h"
#include "level/layout/LevelDynamic.h"
#include "level/sim/Autopilot.h"
#include "services/OutsideServices.h"
#include "text/LabelFontIniter.h"
#include "text/Phrase.h"
#include "ui/MenuScenes.h"
#include "ui/home/StartScene.h"

namespace {
// The runner's step: one physics step a frame.
constexpr double kFrame = 0.02;
}  // namespace

// The window is opened on the first call and shared by later walks. A failed opening is remembered
// too: later calls return null without trying again.
engine::Window* ScreenWalk::SharedWindow() {
  static engine::Window* window = [] {
    auto* w = new engine::Window();
    engine::WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.headless = true;
    o.vsync = false;
    if (!w->Open(o)) return static_cast<engine::Window*>(nullptr);
    return w;
  }();
  return window;
}

ScreenWalk::ScreenWalk(const std::string& dataDir, int language, bool drawing) : drawing_(drawing) {
  world_.emplace();
  std::error_code ec;
  // Progress left by an earlier run would change which screens open, so the folder is emptied
  // before the store opens it.
  std::filesystem::remove_all(dataDir, ec);
  std::filesystem::create_directories(dataDir, ec);
  engine::Input::Init();
  engine::Input::Reset();
  if (!store_.OpenDataDir(dataDir)) Fail("cannot open the data folder " + dataDir);
  // The store must be current, and hold the language, before the resets and services below, which
  // work from stored values.
  previousStore_ = engine::Storage::SetCurrent(&store_);
  store_.SetInt(Phrase::LANGUAGE, language);
  // Each screen's texts and fonts are chosen anew, from the stored language.
  Phrase::ResetForTests();
  LabelFontIniter::ResetForTests();
  OutsideServices::Start(SettingsFile::Load());
  LevelManager::ResetState();
  LevelDynamic::ResetRun();
  Data::StartsData::CalcTotalStars();

  world_->AddSystem(&input_);
  engine::CanvasSystem::Attach(*world_);
  engine::SceneManager::RegisterScene(ScenesList::GAME_SCENE, "GameScene", BuildLevelScene);
  // Home's start-up runs again for each walk, as at each launch.
  StartScene::GameInited = false;
  PreloaderGame::LoadComplete = true;
  RegisterMenuScenes();
  RegisterGameScenes();
  if (drawing_) {
    engine::Window* w = SharedWindow();
    if (!w || !render_.Attach(w)) {
      Fail("no GL to draw the screens");
      drawing_ = false;
    } else {
      // Frames are read back for shots, never presented, so no swap is needed.
      render_.swapBuffers = false;
    }
  }
}

ScreenWalk::~ScreenWalk() {
  // The world goes first, while this walk's store is still current; only then is the previous
  // store put back. The systems are members of this object, so they are taken out of the world
  // before it is destroyed.
  world_->RemoveSystem(&render_);
  world_->RemoveSystem(&input_);
  render_.Detach();
  world_.reset();
  SetPersistentServices(nullptr);
  engine::Storage::SetCurrent(previousStore_);
  engine::Time::setTimeScale(1);
  engine::Input::Reset();
  LevelManager::ResetState();
}

void ScreenWalk::Fail(const std::string& why) {
  // Later failures tend to follow from the first, so they don't replace it.
  if (error_.empty()) error_ = why;
}

void ScreenWalk::Input(const std::string& lines) {
  std::string timeline;
  for (size_t a = 0; a < lines.size();) {
    size_t b = lines.find('\n', a);
    if (b == std::string::npos) b = lines.size();
    // The parser expects a time before each command, so "close\nuse" becomes "0 close\n0 use\n".
    // The time carries no meaning here: the loop below sends one line per frame.
    timeline += "0 " + lines.substr(a, b - a) + "\n";
    a = b + 1;
  }
  std::vector<HeadlessRun::TimedInput> in;
  std::string problem;
  // The whole text is parsed before anything is sent, so one malformed line means none of them is
  // played.
  if (!HeadlessRun::ParseInput(timeline, in, problem)) return Fail("input \"" + lines + "\": " + problem);
  for (const HeadlessRun::TimedInput& line : in) {
    if (failed()) return;
    if (!player_.Send(line)) return Fail("nothing named \"" + line.name + "\" is shown to press; shown:\n" +
                                         engine::UIProbe::Dump());
    Frame();
  }
}

void ScreenWalk::OpenLevel(int number, const std::string& set) {
  if (failed()) return;
  // When a level is already running, its Game would satisfy the wait at once. The weak reference
  // turns null when that Game is gone, so only the new one counts.
  const engine::Weak<Game> old = Game::Instance();
  const bool hadOne = Game::Instance() != nullptr;
  LevelManager::OpenLevelNum(number, set);
  WaitUntil(
      [&] {
        return engine::SceneManager::ActiveSceneIndex() == ScenesList::GAME_SCENE && Game::Instance() &&
               (!hadOne || !old);
      },
      set + " " + std::to_string(number) + " open", 30);
  Frame();
}

void ScreenWalk::LoadScene(int index) {
  if (failed()) return;
  if (!world_->LoadSceneNow(index)) Fail("scene " + std::to_string(index) + " did not load");
  Frame();
}

void ScreenWalk::Home() {
  LoadScene(ScenesList::MAIN_SCENE);
  WaitShown("MainMenu/Play");
}

void ScreenWalk::Autopilot() {
  if (failed()) return;
  // The leading :: is needed: inside this class the plain name means the method.
  engine::GameObject::Create("Autopilot")->AddComponent<::Autopilot>();
}

void ScreenWalk::Frame() {
  player_.Release();
  world_->Frame(kFrame);
}

void ScreenWalk::WaitUntil(const std::function<bool()>& done, const std::string& what, double limit) {
  if (failed()) return;
  // The condition is tested before each frame, so one that already holds costs no game time, and
  // once more after the last frame. The limit counts game seconds: 10 is about 500 frames, however
  // long they really take.
  for (double t = 0; t < limit; t += kFrame) {
    if (done()) return;
    Frame();
  }
  if (!done()) Fail(what + " not within " + std::to_string(static_cast<int>(limit)) + " s; shown:\n" +
                    engine::UIProbe::Dump());
}

void ScreenWalk::WaitShown(const std::string& node, double limit) {
  WaitUntil([&] { return engine::UIProbe::Find(node) != nullptr; }, "\"" + node + "\" shown", limit);
}

void ScreenWalk::Settle(double limit) {
  if (failed()) return;
  std::string last = engine::UIProbe::Dump();
  double same = 0;
  for (double t = 0; t < limit && same < 0.5; t += kFrame) {
    Frame();
    std::string now = engine::UIProbe::Dump();
    // One differing dump starts the count again; about 25 equal ones in a row end the wait.
    // Running into the limit is not a failure.
    same = now == last ? same + kFrame : 0;
    last = std::move(now);
  }
}

void ScreenWalk::Run(double seconds) {
  for (double t = 0; t < seconds && !failed(); t += kFrame) Frame();
}

engine::Image ScreenWalk::Shot() {
  engine::Image img;
  if (!drawing_ || failed()) return img;
  // Added for the shot alone, so the other frames cost no drawing. The game moves on 0.06 s during
  // the three frames.
  world_->AddSystem(&render_);
  // A few frames drawn first: what is drawn once (rasters, meshes) settles.
  for (int i = 0; i < 3; ++i) Frame();
  if (!render_.CaptureNow(img)) Fail("the frame could not be read back");
  world_->RemoveSystem(&render_);
  return img;
}
