// Slow motion in a real level scene: the ramps of 0.02 a physics step, the count in real
// seconds, further uses, pauses and the end of play.
#include "combat/powerups/FreezeTimeController.h"
#include "combat/powerups/FreezeTimeGUI.h"
#include "engine/widgets/Text.h"
#include "ui/framework/Label.h"
#include "engine/core/Scene.h"
#include "foundation/GameEvents.h"
#include "level/flow/PauseGame.h"
#include "level/flow/TimeController.h"
#include "level/mower/MoveControllerEvents.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

// A lane to a tree, with grass left beside it so the level goes on.
const std::string kLane =
    Lawn({"_.............._", "................"}, {"...............T", "................"}, 0, 0,
         "\"minXBorder\": -4, \"maxXBorder\": 8, \"minZBorder\": -2, \"maxZBorder\": -1");

class SlowMotionUse : public LevelPlayFixture {
 protected:
  void SetUp() override {
    LevelPlayFixture::SetUp();
    Open(kLane);
    Command(Cmd::right);
    Run(0.5);
    events_.clear();
    eventTimes_.clear();
  }
  FreezeTimeController* Controller() {
    engine::GameObject* g = engine::GameObject::Find("FreezeTimeController");
    return g ? g->GetComponent<FreezeTimeController>() : nullptr;
  }
  std::string Shown() {
    auto* gui = engine::GameObject::FindObjectOfType<FreezeTimeGUI>(true);
    if (!gui || !gui->gameObject()->activeInHierarchy()) return "";
    return gui->labelProgress ? gui->labelProgress->textUI->text() : "?";
  }
  // Runs until the scale reaches the target, the physics step checked on the way; gives the
  // changes of the scale, one "update_velocity" each.
  int RampSteps(float target) {
    const int before = Count(MoveControllerEvents::UPDATE_VELOCITY);
    for (int n = 0; engine::Time::timeScale() != target && n < 100; ++n) {
      Steps(1);
      EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.02f * engine::Time::timeScale(), 1e-6);
    }
    return Count(MoveControllerEvents::UPDATE_VELOCITY) - before;
  }
};

TEST_F(SlowMotionUse, RampsDownCountsTenRealSecondsAndRampsBack) {
  ASSERT_NE(Controller(), nullptr);
  const int startSeconds = TimeController::Seconds();
  const float x00 = Position().x;
  Run(0.5);
  const float pace = (Position().x - x00) / 0.5f;
  Command(Cmd::useFreezeTime);
  EXPECT_TRUE(FreezeTimeController::FreezeMode);
  EXPECT_EQ(Count(FreezeTimeController::ENABLE_SOUND), 0);  // a clip, not an event
  const int down = RampSteps(FreezeTimeController::MIN_TIME_SCALE);
  EXPECT_EQ(down, 46);
  Frame();
  EXPECT_EQ(Shown(), "10");
  // The mower keeps its real-time pace.
  const float x0 = Position().x;
  Run(1);
  EXPECT_NEAR(Position().x - x0, pace, 0.1f * pace);
  Run(4.5);
  EXPECT_EQ(Shown(), "5");
  Run(6);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(FreezeTimeController::FreezeMode);
  EXPECT_TRUE(Controller()->boostTime() || engine::Time::timeScale() == 1);
  ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 1; }, 2));
  EXPECT_NEAR(Count(MoveControllerEvents::UPDATE_VELOCITY), 92, 2);
  // The level timer got its eleven slow seconds from the count, none twice.
  EXPECT_NEAR(TimeController::Seconds() - startSeconds, 13, 1);
}

TEST_F(SlowMotionUse, ASecondUseAtFourRaisesTheCountToFourteen) {
  Command(Cmd::useFreezeTime);
  Run(1);
  ASSERT_TRUE(RunUntil([this] { return Shown() == "4"; }, 8));
  Command(Cmd::useFreezeTime);
  EXPECT_EQ(Shown(), "14");
  EXPECT_EQ(Controller()->curTimeToNormalState(), 14);
  Run(1.5);
  EXPECT_EQ(Shown(), "13");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
}

TEST_F(SlowMotionUse, APauseHoldsTheCountAndResumesSlow) {
  Command(Cmd::useFreezeTime);
  Run(1.5);
  ASSERT_EQ(Shown(), "10");
  const int seconds = TimeController::Seconds();
  PauseGame::Pause();
  Command(Cmd::useFreezeTime);  // ignored while paused
  Run(5);
  EXPECT_EQ(Controller()->curTimeToNormalState(), 10);
  EXPECT_EQ(TimeController::Seconds(), seconds);
  PauseGame::Play();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  Run(1.2);
  EXPECT_EQ(Shown(), "9");
}

TEST_F(SlowMotionUse, GameOverRestoresTheScaleAndAContinueRampsDownAgain) {
  Command(Cmd::useFreezeTime);
  Run(2);
  EventManager::DispatchEvent(GameEvents::GAME_OVER);  // as a fall out of fuel sends it
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(FreezeTimeController::FreezeMode);
  const int left = Controller()->curTimeToNormalState();
  Command(Cmd::useFreezeTime);  // no listener after the end
  Run(2);
  EXPECT_EQ(Controller()->curTimeToNormalState(), left);
  Game::Instance()->StartGame();  // as a continue does
  EXPECT_GE(RampSteps(FreezeTimeController::MIN_TIME_SCALE), 45);
  Run(1.2);
  EXPECT_EQ(Controller()->curTimeToNormalState(), left - 1);
}

TEST_F(SlowMotionUse, DestroyingTheControllerEndsSlowMotion) {
  Command(Cmd::useFreezeTime);
  Run(2);
  engine::GameObject::Destroy(Controller()->gameObject());
  Frame();
  EXPECT_FALSE(FreezeTimeController::FreezeMode);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Controls::ControlManager::ListenerCount(Cmd::useFreezeTime), 0);
}

}  // namespace
