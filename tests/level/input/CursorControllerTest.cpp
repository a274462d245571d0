#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "level/input/ControlManager.h"
#include "level/input/CursorController.h"

namespace {

class CursorControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    world_.AddSystem(&input_);
    Controls::ControlManager::Ensure();
    cursor_ = CursorController::instance();
    ASSERT_NE(cursor_, nullptr);  // computers get one with the command bus
    Frame();
  }
  void TearDown() override {
    engine::Time::setTimeScale(1);
    engine::Input::Reset();
  }
  void Frame(double seconds = 1.0 / 60) { world_.Frame(seconds); }
  void MouseTo(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    engine::Input::Inject(e);
    Frame();
  }
  // Real seconds of frames with the pointer left where it is.
  void Still(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
  }

  engine::World world_;
  engine::InputSystem input_;
  CursorController* cursor_ = nullptr;
};

TEST_F(CursorControllerTest, HiddenFromStartShownByAMoveOfMoreThanTenPixelsAnyWay) {
  EXPECT_FALSE(CursorController::visible());
  MouseTo(200, 300);  // records the first position
  MouseTo(210, 300);  // exactly 10 sideways
  MouseTo(206, 308);  // exactly 10 askew
  MouseTo(200, 310);  // exactly 10 down
  EXPECT_FALSE(CursorController::visible());
  MouseTo(200, 289);  // 11 up: a vertical move shows it as well
  EXPECT_TRUE(CursorController::visible());
  cursor_->hideCursor();
  Still(0.5);
  MouseTo(211, 289);
  EXPECT_TRUE(CursorController::visible());
}

TEST_F(CursorControllerTest, HidesAfterThreeStillSecondsInRealTimeAndMovesRestartTheCount) {
  MouseTo(200, 300);
  MouseTo(260, 300);
  ASSERT_TRUE(CursorController::visible());
  engine::Time::setTimeScale(0);  // paused play does not keep it shown
  Still(2.0);
  MouseTo(260, 320);  // a vertical move while shown counts as use
  Still(2.5);
  EXPECT_TRUE(CursorController::visible());
  Still(1.0);
  EXPECT_FALSE(CursorController::visible());
  // Shown again by the next move, and only one check runs.
  MouseTo(300, 320);
  EXPECT_TRUE(CursorController::visible());
}

TEST_F(CursorControllerTest, OriginCountsAsNothingRecorded) {
  MouseTo(0, 0);
  Frame();
  MouseTo(50, 0);  // measured from nothing: records instead
  EXPECT_FALSE(CursorController::visible());
  MouseTo(70, 0);
  EXPECT_TRUE(CursorController::visible());
}

TEST_F(CursorControllerTest, ASecondControllerRemovesItself) {
  engine::GameObject* other = engine::GameObject::Create("Cursor");
  other->AddComponent<CursorController>();
  EXPECT_FALSE(other->alive());
  EXPECT_EQ(CursorController::instance(), cursor_);
}

}  // namespace
