#pragma once
// The real game headless, one screen at a time: a fresh data folder in one language, the game's
// scenes, the interface laid out each frame and drawn only for a shot. Input goes in as bm-sim's
// timeline lines ("close", "key escape", "press Window/Panel/Ok"); waits are on conditions, in
// game frames of the runner's own step.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Storage.h"
#include "level/sim/HeadlessRun.h"

namespace engine {
class Window;
}

class ScreenWalk {
 public:
  // language: a stored language value (10 English, 1 Arabic ...). drawing needs GL.
  ScreenWalk(const std::string& dataDir, int language, bool drawing);
  ~ScreenWalk();
  ScreenWalk(const ScreenWalk&) = delete;
  ScreenWalk& operator=(const ScreenWalk&) = delete;

  engine::Storage& store() { return store_; }

  // Timeline lines without their time ("close", "key escape", "press Panel/Ok"), one a line;
  // a press of a node not shown is an error.
  void Input(const std::string& lines);
  // The level as home's play button opens it, live.
  void OpenLevel(int number, const std::string& set = "Normal");
  void LoadScene(int index);
  // Home as the preloader leaves it after the splash, its menu shown.
  void Home();
  // Steers the mower toward the grass until the level ends.
  void Autopilot();

  void Frame();
  // Runs until the condition holds, at most `limit` seconds: an error naming `what` and the
  // interface shown when it does not.
  void WaitUntil(const std::function<bool()>& done, const std::string& what, double limit = 10);
  void WaitShown(const std::string& node, double limit = 10);
  // Until what is shown (nodes, texts, places) stays the same for half a second, or `limit`
  // seconds pass: the reveal is over.
  void Settle(double limit = 6);
  void Run(double seconds);

  // One drawn frame, 1280 x 720; empty without GL.
  engine::Image Shot();

  // The first failure of the walk, empty while all went well.
  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }

  static engine::Window* SharedWindow();

 private:
  void Fail(const std::string& why);

  engine::Storage store_;
  engine::Storage* previousStore_ = nullptr;
  std::optional<engine::World> world_;
  engine::InputSystem input_;
  engine::RenderSystem render_;
  HeadlessRun::InputPlayer player_;
  bool drawing_ = false;
  std::string error_;
};
