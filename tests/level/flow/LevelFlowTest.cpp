// The level from the first command to its end: start on the first direction, the end events in
// their order, what a clear stores, pausing and the countdown.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/widgets/Text.h"
#include "foundation/LevelData.h"
#include "foundation/ScenesList.h"
#include "foundation/StartsData.h"
#include "level/flow/CounterToGamePlay.h"
#include "level/flow/GameOverDispatcher.h"
#include "level/flow/LayoutProblemLine.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/grid/GrassController.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using V = std::vector<std::string>;

// One row of grass from the start eastwards: the mower cuts it driving right.
const std::string kRow = Lawn({"_....."}, {"......"}, 0, 0);

class LevelFlow : public LevelPlayFixture {};

TEST_F(LevelFlow, NothingStartsBeforeTheFirstDirection) {
  Open(kRow);
  Run(5);
  EXPECT_FALSE(Game::Started);
  EXPECT_EQ(Count("startGame"), 0);
  EXPECT_FLOAT_EQ(Position().x, kLeft);
  EXPECT_FLOAT_EQ(Fuel().numFuel(), 1.0f);
}

TEST_F(LevelFlow, TheFirstDirectionStartsAndTurnsLaterOnesOnlyTurn) {
  const std::string lawn = Lawn({"....", "....", "...."}, {"....", "....", "...."}, 0, 0);
  Open(lawn);
  Command(Cmd::up);
  EXPECT_TRUE(Game::Started);
  EXPECT_TRUE(Game::PlayState());
  EXPECT_EQ(Only({"startGame", "start_move", "rotateUp"}), (V{"startGame", "start_move", "rotateUp"}));
  Steps(10);
  Command(Cmd::right);
  Command(Cmd::right);  // the same direction again: its event goes out, the mower does nothing
  EXPECT_EQ(Count("startGame"), 1);
  EXPECT_EQ(Count("rotateRight"), 2);
}

TEST_F(LevelFlow, LastTileSendsTheEndEventsInOrderAndTheClearIsStored) {
  Open(kRow);
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([] { return !Game::PlayState(); }, 10));
  const V end = Only({"add_grass_dynamic_level", "gameOver", "levelClear"});
  ASSERT_GE(end.size(), 3u);
  EXPECT_EQ(V(end.end() - 3, end.end()), (V{"add_grass_dynamic_level", "gameOver", "levelClear"}));
  EXPECT_EQ(Count("add_grass_dynamic_level"), 5);
  EXPECT_EQ(GameControllers::GrassController::instance()->percent(), 100);
  EXPECT_EQ(Count("outOfFuel"), 0);
  // A short run: plenty of fuel, three stars, the next level open, a record of at least 1 s.
  EXPECT_EQ(store_.GetInt("NUM_STARS_Normal_1", 0), 3);
  EXPECT_EQ(store_.GetInt("status2", 0), 1);
  EXPECT_GE(store_.GetInt("time1", 0), 1);
  // Play is over: later commands neither move nor turn the mower.
  const glm::vec3 at = Position();
  Command(Cmd::up);
  Steps(20);
  EXPECT_EQ(Position(), at);
}

TEST_F(LevelFlow, PauseHoldsTimeAndTheResumeWaitsThreeRealSeconds) {
  Open(Lawn({"..........."}, {"..........."}, 0, 0));
  Command(Cmd::right);
  Steps(10);
  Command(Cmd::close);
  ASSERT_TRUE(PauseGame::Paused());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(Count("PAUSE_DISPATCH"), 1);
  const float x = Position().x;
  Run(30);
  EXPECT_EQ(Position().x, x);
  // Close again goes on through the countdown, in real time while time stands still.
  Command(Cmd::close);
  EXPECT_TRUE(CounterToGamePlay::Opened());
  Run(2.9);
  EXPECT_TRUE(PauseGame::Paused());
  EXPECT_EQ(Position().x, x);
  Command(Cmd::close);  // close during the countdown does not pause again
  EXPECT_EQ(Count("PAUSE_DISPATCH"), 1);
  Run(0.2);
  EXPECT_FALSE(PauseGame::Paused());
  EXPECT_FALSE(CounterToGamePlay::Opened());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Only({"PAUSE_CANCEL_DISPATCH", "update_velocity"}), (V{"PAUSE_CANCEL_DISPATCH", "update_velocity"}));
  Steps(10);
  EXPECT_GT(Position().x, x + 0.5f);
}

TEST_F(LevelFlow, ADirectionWhilePausedNeitherStartsNorTurns) {
  Open(kRow);
  PauseGame::Pause();
  Command(Cmd::up);
  EXPECT_FALSE(Game::Started);
  EXPECT_EQ(Count("rotateUp"), 0);
}

TEST_F(LevelFlow, ResumingInSlowMotionRunsAtATenthWithTheStepScaled) {
  Open(kRow);
  NeighbourState::freezeTimeFreezeMode = [] { return true; };
  PauseGame::Pause();
  PauseGame::Play();
  NeighbourState::freezeTimeFreezeMode = nullptr;
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.002f, 1e-6);
}

TEST_F(LevelFlow, ClearingLevelOneOpensLevelsOneAndTwoOnce) {
  Open(kRow);
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([] { return !Game::PlayState(); }, 10));
  EXPECT_EQ(LevelData::GetStatus(1, "Normal"), LevelData::Status::unblock);
  EXPECT_EQ(store_.GetInt("status1", 0), 1);
  // A second clear in the same scene changes nothing in the level flow.
  store_.DeleteKey("status2");
  EventManager::DispatchEvent("levelClear");
  EXPECT_FALSE(store_.HasKey("status2"));
}

TEST_F(LevelFlow, AfterTheEndTheScreensGoOnOrPlayAgain) {
  Open(kRow);
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([] { return !Game::PlayState(); }, 10));
  const engine::Weak<Game> cleared = Game::Instance();
  // The clear screen reveals the result, then the first stars open the rank window over it.
  ASSERT_TRUE(RunUntil([] { return NeighbourState::WindowNewRankOpened(); }, 10));
  Command(Cmd::use);  // the rank window's OK
  EXPECT_FALSE(NeighbourState::WindowNewRankOpened());
  EXPECT_TRUE(cleared);
  Command(Cmd::use);  // Next, selected
  ASSERT_TRUE(RunUntilReplaced(cleared));
  EXPECT_EQ(LevelManager::CurrentLevel(), 2);
  // Running dry: the same level again.
  Command(Cmd::up);
  ASSERT_TRUE(RunUntil([this] { return Count("outOfFuel") > 0; }, 40));
  const engine::Weak<Game> failed = Game::Instance();
  Command(Cmd::use);  // too soon: the screen's menu waits until its buttons show
  Run(1.0);
  EXPECT_TRUE(failed);
  Command(Cmd::use);  // Replay, selected
  ASSERT_TRUE(RunUntilReplaced(failed));
  EXPECT_EQ(LevelManager::CurrentLevel(), 2);
}

TEST_F(LevelFlow, ALevelFileThatCannotBeReadSaysWhyAndGoesHome) {
  const std::filesystem::path root = std::filesystem::path(BM_TEST_OUTPUT_DIR) / "bad-level-root";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Levels/Normal");
  std::ofstream(root / "Levels/Normal/Level001.json") << R"({"version":1,"settings":{},"start":[0,0],"ground":[" "]})";
  const std::string previousRoot = engine::Resources::Root();
  engine::Resources::SetRoot(root.string());
  world_.RegisterScene(3, "Level", BuildLevelScene);  // the file itself, through the loader
  engine::LogCapture log;
  ASSERT_TRUE(LevelManager::OpenLevelNum(1, "Normal"));
  const bool opened = RunUntil([] { return Game::Instance() != nullptr; }, 10);
  Frame();
  const LayoutProblemLine* end = Game::Instance() ? Game::Instance()->GetComponent<LayoutProblemLine>() : nullptr;
  const std::string line = end && end->text ? end->text->text() : "";
  Run(1.1);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  engine::Input::Inject(e);
  const bool home = RunUntil([] { return engine::SceneManager::ActiveSceneIndex() == ScenesList::MAIN_SCENE; }, 10);
  engine::Resources::SetRoot(previousRoot);
  ASSERT_TRUE(opened);
  EXPECT_EQ(line,
            "This level cannot be played: Levels/Normal/Level001.json:1: the lawn has no cells: every row is "
            "empty. Any key: home");
  EXPECT_TRUE(home);
}

// The mower drives into a tree at once and stands there.
const std::string kStuck = Lawn({"__....", "......"}, {".T....", "......"}, 0, 0);

TEST_F(LevelFlow, ALostLevelAnnouncedByTheDispatcher) {
  Open(kStuck);
  Command(Cmd::right);
  {
    engine::LogCapture log;
    GameOverDispatcher::DispatchGameOver(0);
    EXPECT_TRUE(log.Contains("Add GameOverDispatcher On Scene CYKA!"));
    EXPECT_EQ(Count("gameOver"), 0);
  }
  engine::GameObject::Create("GameOverDispatcher")->AddComponent<GameOverDispatcher>();
  GameOverDispatcher::DispatchGameOver(1.5f);
  PauseGame::Pause();  // game time: the delay waits while paused
  Run(3);
  EXPECT_EQ(Count("gameOver"), 0);
  PauseGame::Play();
  Run(1.6);
  EXPECT_EQ(Only({"gameOver", "levelFiled", "clear_dynamic_level_progress"}), (V{"gameOver", "levelFiled"}));
  EXPECT_FALSE(Game::PlayState());
}

TEST_F(LevelFlow, DestroyedMonstersClearTheLevelASecondLater) {
  Open(kStuck);
  Command(Cmd::right);
  EventManager::DispatchEvent("DESTOROY_MONSTER_3STARS");
  PauseGame::Pause();  // real time
  Run(0.9);
  EXPECT_EQ(Count("levelClear"), 0);
  Run(0.2);
  EXPECT_EQ(Count("levelClear"), 1);
  EXPECT_EQ(Count("gameOver"), 0);
  EXPECT_EQ(store_.GetInt("status2", 0), 1);
  // Once the level is cleared it does not clear again.
  EventManager::DispatchEvent("DESTOROY_MONSTER_3STARS");
  Run(1.5);
  EXPECT_EQ(Count("levelClear"), 1);
}

}  // namespace
