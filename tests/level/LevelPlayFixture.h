#pragma once
// A level scene of the real game on a small lawn given in the level-file format, driven by the
// engine's own clock: each test opens its lawn as a campaign level and plays it with commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "foundation/GameScenes.h"
#include "foundation/LevelManager.h"
#include "foundation/StartsData.h"
#include "level/flow/Game.h"
#include "level/flow/LevelScene.h"
#include "level/input/ControlManager.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"
#include "level/mower/FuelController.h"
#include "level/mower/MoveControllerTurf.h"
#include "level/mower/Turfer.h"

class LevelPlayFixture : public ::testing::Test {
 protected:
  using Cmd = Controls::ControlManager::CommandType;

  void SetUp() override {
    engine::Input::Reset();
    previous_ = engine::Storage::SetCurrent(&store_);
    LevelManager::ResetState();
    Data::StartsData::CalcTotalStars();  // the star total of this test's fresh progress
    world_.AddSystem(&input_);
    world_.RegisterScene(3, "Level", [this](engine::Scene& s) {
      BuildLevelScene(s);
      // The test's lawn stands in for the campaign's file of that number.
      const std::string path = Game::LayoutPath(LevelManager::CurrentType(), LevelManager::CurrentLevel());
      const std::string json = lawn_;
      engine::Resources::RegisterPrefab(path, [json, path](engine::GameObject& root) {
        LevelFile file;
        std::vector<LevelProblem> problems;
        ASSERT_TRUE(LevelFile::Read(json, path + ".json", file, problems))
            << (problems.empty() ? "" : problems[0].ToString());
        LevelLoader::Build(root, file);
      });
    });
    // The rest of the game's scenes: levels open through the preloader, as in play.
    RegisterGameScenes();
    EventManager::SetDispatchObserver([this](const std::string& e) {
      events_.push_back(e);
      eventTimes_.push_back(engine::Time::realtimeSinceStartup());
    });
  }

  void TearDown() override {
    EventManager::SetDispatchObserver(nullptr);
    engine::Storage::SetCurrent(previous_);
    engine::Time::setTimeScale(1);
    engine::Input::Reset();
  }

  // Opens the lawn as level `number` of `type` and runs until its scene is live.
  void Open(const std::string& lawn, int number = 1, const std::string& type = "Normal") {
    lawn_ = lawn;
    // The level's tutorial texts count as read: they would take the first close.
    if (!showTutorial) store_.SetInt("TUTORIAL_MESSAGES" + std::to_string(number) + type, 1);
    // By its life, not its address: the new level's Game may be made where the old one was.
    const engine::Weak<Game> old = Game::Instance();
    const bool hadOne = Game::Instance() != nullptr;
    ASSERT_TRUE(LevelManager::OpenLevelNum(number, type));
    auto live = [&] { return Game::Instance() && (!hadOne || !old); };
    for (int i = 0; i < 60 * 10 && !live(); ++i) Frame();
    ASSERT_TRUE(live());
    Frame();  // the first frame: starts run, the mower stands on its start cell
    ASSERT_NE(Turfer::root(), nullptr);
    events_.clear();
    eventTimes_.clear();
  }

  void Frame(double seconds = 1.0 / 60.0) { world_.Frame(seconds); }
  void Run(double seconds) { world_.RunFor(seconds, 1.0 / 60.0); }
  // Runs one frame per physics step (0.02 s of real time each).
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world_.Frame(0.02);
  }
  void Command(Cmd c) { Controls::ControlManager::DispatchCommand(c); }
  // A key pressed for one frame and let go the next.
  void Press(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    engine::Input::Inject(e);
    Frame();
    e.type = SDL_KEYUP;
    engine::Input::Inject(e);
    Frame();
  }
  // Runs until the predicate holds or `limit` real seconds have passed; true when it held.
  template <class P>
  bool RunUntil(P p, double limit) {
    const double end = engine::Time::realtimeSinceStartup() + limit;
    while (!p() && engine::Time::realtimeSinceStartup() < end) Frame();
    return p();
  }

  // Runs until a new level scene's Game stands where the given one was: by its life, not its
  // address, which the new one may take over.
  bool RunUntilReplaced(const engine::Weak<Game>& old, double limit = 10) {
    return RunUntil([&] { return Game::Instance() && !old; }, limit);
  }

  Turfer& Mower() { return *Turfer::root(); }
  Turfers::Controllers::MoveControllerTurf& Move() { return *Mower().moveController(); }
  Turfers::Controllers::FuelController& Fuel() { return *Mower().fuelController(); }
  glm::vec3 Position() { return Mower().transform().position(); }
  float Yaw() { return Move().bodyForRotate()->eulerAngles().y; }
  // Real time of the first dispatch of the event, or -1.
  double TimeOf(const std::string& e) const {
    for (size_t i = 0; i < events_.size(); ++i)
      if (events_[i] == e) return eventTimes_[i];
    return -1;
  }
  int Count(const std::string& e) const {
    int n = 0;
    for (const auto& x : events_) n += x == e;
    return n;
  }
  // The events dispatched so far that are in `names`, in order.
  std::vector<std::string> Only(std::initializer_list<const char*> names) const {
    std::vector<std::string> out;
    for (const auto& e : events_)
      for (const char* n : names)
        if (e == n) out.push_back(e);
    return out;
  }

  bool showTutorial = false;
  engine::Storage store_;
  engine::Storage* previous_ = nullptr;
  engine::World world_;
  engine::InputSystem input_;
  std::string lawn_;
  std::vector<std::string> events_;
  std::vector<double> eventTimes_;
};

// A lawn of rows in the level-file format. The grid's borders grow from the cell (-6, 5), so
// lawns hang from that corner: column c, row r is the cell (-6 + c, 5 - r). The start is given
// as column and row; `objects` are the entries of "objects", comma-separated.
constexpr int kLeft = -6;
constexpr int kTop = 5;
inline std::string Lawn(const std::vector<std::string>& ground, const std::vector<std::string>& blocks, int startCol,
                        int startRow, const std::string& settings = "", const std::string& objects = "") {
  auto rows = [](const std::vector<std::string>& r) {
    std::string s = "[";
    for (size_t i = 0; i < r.size(); ++i) s += (i ? ", \"" : "\"") + r[i] + "\"";
    return s + "]";
  };
  return std::string("{\"version\": 1, \"settings\": {") +
         (settings.empty() ? "\"minXBorder\": -4, \"maxXBorder\": -3, \"minZBorder\": -2, \"maxZBorder\": -1"
                           : settings) +
         "}, \"start\": [" + std::to_string(kLeft + startCol) + ", " + std::to_string(kTop - startRow) +
         "], \"origin\": [-6, 5], \"ground\": " + rows(ground) + ", \"blocks\": " + rows(blocks) + ", \"objects\": [" +
         objects + "]}";
}
