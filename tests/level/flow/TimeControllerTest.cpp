// The level timer: real seconds of play as "MM:SS", a pause stops it and slow motion does not
// slow it, the best time beside it and stored on a clear; none on the endless set.
#include "engine/widgets/Text.h"
#include "foundation/GameEvents.h"
#include "foundation/RecordManager.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/flow/TimeController.h"
#include "services/achievements/AchievementsData.h"
#include "tests/level/LevelPlayFixture.h"
#include "ui/framework/Label.h"

namespace {

// The mower drives into a tree at once and stands there: the lawn is never cleared.
const std::string kStuck = Lawn({"__....", "......"}, {".T....", "......"}, 0, 0);

class LevelTimer : public LevelPlayFixture {
 protected:
  static std::string Shown(const char* label) {
    auto* g = engine::GameObject::Find(label);
    return g ? g->GetComponent<engine::Text>()->text() : "(none)";
  }
};

TEST_F(LevelTimer, SeventyFiveSecondsWithTenPausedClearAt0105AndAreTheBest) {
  // Level 9 and on: a tank lasts 75 s, enough for the run.
  Open(kStuck, 9);
  EXPECT_EQ(Shown("Time"), "00:00");
  EXPECT_EQ(Shown("Best"), "00:00");  // never cleared
  Command(Cmd::right);
  Run(20.5);
  EXPECT_EQ(TimeController::Seconds(), 20);
  EXPECT_EQ(Shown("Time"), "00:20");
  Command(Cmd::close);
  Run(7);
  Command(Cmd::close);  // the 3-2-1 countdown is paused time too
  ASSERT_TRUE(RunUntil([] { return !PauseGame::Paused(); }, 4));
  EXPECT_EQ(TimeController::Seconds(), 20);
  // Slow motion does not slow the clock.
  engine::Time::setTimeScale(0.1f);
  Run(10);
  engine::Time::setTimeScale(1);
  Run(35);
  EventManager::DispatchEvent(GameEvents::GAME_OVER);
  Run(3);  // stopped: no second after the end
  EventManager::DispatchEvent(GameEvents::LEVEL_CLEAR);
  EXPECT_EQ(TimeController::Seconds(), 65);
  // The clear screen hides the in-level display; the timer's label holds the final time.
  auto* timer = engine::GameObject::FindObjectOfType<TimeController>(true);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->labelsTimer[0]->textUI->text(), "01:05");
  EXPECT_EQ(RecordManager::GetRecord(9, "Normal"), 65);
  EXPECT_EQ(AchievementsGame::AchievementsData::GetCurrentNumAction("RECORD_HOLDER"), 1);
}

TEST_F(LevelTimer, TheFreezeModeAddsNoSecondsOfItsOwnAndAContinueCountsOn) {
  Open(kStuck);
  Command(Cmd::right);
  Run(3.5);
  NeighbourState::freezeTimeFreezeMode = [] { return true; };
  Run(4);
  NeighbourState::freezeTimeFreezeMode = nullptr;
  EXPECT_EQ(TimeController::Seconds(), 3);
  auto* timer = engine::GameObject::Find("TimeController")->GetComponent<TimeController>();
  timer->addSeconds(4);  // the slow-motion ability's own count
  EXPECT_EQ(Shown("Time"), "00:07");
  EventManager::DispatchEvent(GameEvents::GAME_OVER);
  EXPECT_FALSE(timer->counting());
  // A continue starts play again: one count runs on from where it stood.
  EventManager::DispatchEvent(GameEvents::START_GAME);
  EventManager::DispatchEvent(GameEvents::START_GAME);
  Run(2.5);
  EXPECT_EQ(TimeController::Seconds(), 9);
}

TEST_F(LevelTimer, TheBestTimeShowsAndAWorseTimeIsNoRecord) {
  store_.SetInt("time9", 42);
  Open(kStuck, 9);
  EXPECT_EQ(Shown("Best"), "00:42");
  Command(Cmd::right);
  Run(50);
  EventManager::DispatchEvent(GameEvents::GAME_OVER);
  EventManager::DispatchEvent(GameEvents::LEVEL_CLEAR);
  EXPECT_EQ(RecordManager::GetRecord(9, "Normal"), 42);
  EXPECT_EQ(AchievementsGame::AchievementsData::GetCurrentNumAction("RECORD_HOLDER"), 0);
}

TEST_F(LevelTimer, TheEndlessSetHasNone) {
  Open(kStuck, 0, "Dynamical");
  EXPECT_EQ(engine::GameObject::Find("TimeInfo"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("TimeController"), nullptr);
  Command(Cmd::right);
  Run(3);
  EXPECT_EQ(Shown("Time"), "(none)");
}

}  // namespace
