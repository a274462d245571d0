// The pause screen and the start label on a real level: close before and after the first move,
// the four buttons by pointer, touch and key, what they leave behind, and the help that follows
// the input in use.
#include "engine/render/Renderer2D.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/GameEvents.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "level/flow/CounterToGamePlay.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/flow/PauseScreen.h"
#include "level/flow/StartGameLabel.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using engine::UIProbe;

const std::string kStuck = Lawn({"__....", "......"}, {".T....", "......"}, 0, 0);

class Pause : public LevelPlayFixture {
 protected:
  void SetUp() override {
    LevelPlayFixture::SetUp();
    engine::Renderer2D::Instance().SetScreenSize({1280, 720});
    engine::CanvasSystem::Instance().Reset();
    engine::CanvasSystem::Attach(world_);
  }
  void TearDown() override {
    NeighbourState::windowMessageOpened = nullptr;
    NeighbourState::windowNewRankOpened = nullptr;
    LevelPlayFixture::TearDown();
  }
  static bool Shown(const char* node) { return UIProbe::Find(node) != nullptr; }
  // The scene the preloader was last asked for.
  static int Asked() { return PreloaderGame::NumScene; }
};

TEST_F(Pause, BeforeTheFirstMoveCloseOpensItAndASecondCloseGoesOnAtOnce) {
  Open(kStuck);
  EXPECT_TRUE(Shown("StartGameGUI/ButtonsPC"));
  EXPECT_FALSE(Shown("PauseScreen"));
  Command(Cmd::close);
  EXPECT_TRUE(PauseScreen::OpenState());
  EXPECT_FALSE(PauseGame::Paused());  // time still runs: nothing has started
  EXPECT_EQ(engine::Time::timeScale(), 1);
  Frame();
  EXPECT_TRUE(Shown("PauseScreen/Panel/Title"));
  EXPECT_EQ(UIProbe::Find("PauseScreen/Panel/Title")->GetComponent<engine::Text>()->text(), "PAUSE");
  for (const char* part : {"StartGameGUI", "TimeInfo", "PauseButton"}) EXPECT_FALSE(Shown(part)) << part;
  // A direction does nothing while it is open.
  Command(Cmd::right);
  EXPECT_FALSE(Game::Started);
  Command(Cmd::close);
  EXPECT_FALSE(PauseScreen::OpenState());
  EXPECT_FALSE(CounterToGamePlay::Opened());
  Frame();
  EXPECT_TRUE(Shown("StartGameGUI/ButtonsPC"));
  EXPECT_TRUE(Shown("TimeInfo"));
}

TEST_F(Pause, DuringPlayCloseGoesOnThroughTheCountdownAndTheStartHelpStaysAway) {
  Open(kStuck);
  Command(Cmd::right);
  Steps(5);
  EXPECT_FALSE(StartGameLabel::root()->gameObject()->activeSelf());  // hidden by the start on a desktop
  Command(Cmd::close);
  EXPECT_TRUE(PauseGame::Paused());
  EXPECT_TRUE(PauseScreen::OpenState());
  Command(Cmd::close);
  EXPECT_TRUE(CounterToGamePlay::Opened());
  EXPECT_FALSE(PauseScreen::OpenState());
  Frame();
  EXPECT_FALSE(Shown("StartGameGUI"));
  EXPECT_TRUE(Shown("TimeInfo"));
  Run(3.1);
  EXPECT_FALSE(PauseGame::Paused());
}

TEST_F(Pause, ThePauseButtonAndTheContinueButtonTakePointerAndTouch) {
  Open(kStuck);
  Command(Cmd::right);
  Frame();
  ASSERT_TRUE(UIProbe::Click("PauseButton", true));
  EXPECT_TRUE(PauseGame::Paused());
  Frame();
  ASSERT_TRUE(UIProbe::Click("PauseScreen/Panel/Continue"));
  EXPECT_TRUE(CounterToGamePlay::Opened());
  Run(3.1);
  EventManager::DispatchEvent(GameEvents::GAME_OVER);
  Frame();
  UIProbe::Click("PauseButton");  // after the end the button pauses nothing
  EXPECT_FALSE(PauseGame::Paused());
}

TEST_F(Pause, LeavingRestoresTheTimeScaleAndGoesWhereTheSetBelongs) {
  struct Case {
    const char* type;
    int level;
    int rights;  // from Continue along the row: Levels is two to the right, Home three
    int scene;
  };
  const Case cases[] = {
      {"Normal", 1, 2, ScenesList::SELECTED_LEVEL},
      {"Dynamical", 0, 2, ScenesList::SELECTED_LEVEL},
      {"Terminator", 1, 2, ScenesList::SUPER_LEVELS},
      {"Normal", 1, 3, ScenesList::MAIN_SCENE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.rights));
    Open(kStuck, c.level, c.type);
    Command(Cmd::right);
    Command(Cmd::close);
    ASSERT_EQ(engine::Time::timeScale(), 0);
    events_.clear();
    for (int i = 0; i < c.rights; ++i) Command(Cmd::right);  // the screen's menu
    Command(Cmd::use);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Count("clear_dynamic_level_progress"), 1);
    EXPECT_EQ(Asked(), c.scene);
    ASSERT_TRUE(RunUntil([] { return PreloaderGame::LoadComplete; }, 10));  // the scene changes
  }
}

TEST_F(Pause, ReplayOpensTheLevelAgainAndOneThatCannotChangesNothing) {
  Open(kStuck);
  Command(Cmd::right);
  Command(Cmd::close);
  events_.clear();
  Command(Cmd::left);  // from Continue the row wraps round: Home, Levels, then Replay
  Command(Cmd::left);
  Command(Cmd::left);
  Command(Cmd::use);
  EXPECT_EQ(Only({"clear_dynamic_level_progress", "gameOver"}),
            (std::vector<std::string>{"clear_dynamic_level_progress", "gameOver"}));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Asked(), ScenesList::GAME_SCENE);
  // The level is already loading: a second replay is refused and sends nothing.
  ASSERT_FALSE(PreloaderGame::LoadComplete);
  engine::Time::setTimeScale(0);
  events_.clear();
  UIProbe::Click("PauseScreen/Panel/Replay");
  EXPECT_EQ(Count("gameOver"), 0);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(Pause, TheStartLabelOpensItUnlessTwoWindowsAreUp) {
  Open(kStuck);
  NeighbourState::windowMessageOpened = [] { return true; };
  Command(Cmd::close);
  EXPECT_TRUE(PauseScreen::OpenState());  // one window alone does not stop it
  Command(Cmd::close);
  NeighbourState::windowNewRankOpened = [] { return true; };
  Command(Cmd::close);
  EXPECT_FALSE(PauseScreen::OpenState());
}

TEST_F(Pause, TheHelpFollowsTheInputInUseAlsoWhileHidden) {
  Open(kStuck);
  Controls::ControlManager* bus = Controls::ControlManager::instance();
  ASSERT_NE(bus, nullptr);
  StartGameLabel* label = StartGameLabel::root();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->buttonsPC->activeSelf());
  EXPECT_FALSE(label->joystickPC->activeSelf());
  bus->DispatchCommand(Cmd::anyKey, true);  // the first pad command
  EXPECT_FALSE(label->buttonsPC->activeSelf());
  EXPECT_TRUE(label->joystickPC->activeSelf());
  Command(Cmd::close);   // hides the label with the rest of the display
  Command(Cmd::anyKey);  // back to the keys meanwhile
  Command(Cmd::close);
  EXPECT_TRUE(label->buttonsPC->activeSelf());
  EXPECT_FALSE(label->joystickPC->activeSelf());
}

}  // namespace
