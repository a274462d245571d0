/*
 * Checks the small helpers that other code leans on: grid points, number and time texts,
 * distances, a real-time wait, the time scale, platform detection and two tiny components. Most
 * tests are tables of inputs and expected results run through one function. Those that need
 * objects or frames create their own world first. Time settings and platform fields are static, so
 * the tests that depend on them put them into a known state before they check anything.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "foundation/DifficultyController.h"
#include "foundation/LocalAnimatorSwitcher.h"
#include "foundation/Mathem.h"
#include "foundation/NumbersToString.h"
#include "foundation/Point.h"
#include "foundation/SelfDestoryer.h"
#include "foundation/StateItemForPlatform.h"
#include "foundation/TimeConverter.h"
#include "foundation/WaitForSecondsRealtime.h"

using Modules::Point;
using Utils::NumbersToString;
using Utils::TimeConverter;

TEST(Point, RoundsHalvesToEvenAndDropsTheHeight) {
  struct Case {
    float x, y, z;
    int px, pz;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 but 1.5 gives 2 as well, and -3.5 gives -4.
  // Anything else goes to the nearest whole number: -2.51 gives -3 and 4.4999 gives 4. The large y
  // values would show up if height leaked into the result.
  const Case cases[] = {
      {2.5f, 7, -3.5f, 2, -4},  {0.49f, 0, 0.51f, 0, 1},    {0.5f, 0, 1.5f, 0, 2},
      {-0.5f, 0, -1.5f, 0, -2}, {3.0f, 99, -12.0f, 3, -12}, {-2.51f, 0, 4.4999f, -3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.z));
    const Point p = Point::GetPoint(c.x, c.y, c.z);
    EXPECT_EQ(p.x, c.px);
    EXPECT_EQ(p.z, c.pz);
    EXPECT_EQ(Point::GetPoint(glm::vec3(c.x, c.y, c.z)), p);
  }
}

TEST(Point, TextFormArithmeticAndAbsentAwareEquality) {
  EXPECT_EQ(Point(3, 12).ToString(), "x=3; z=12");
  EXPECT_EQ(Point(-2, 5).ToString(), "x=-2; z=5");
  EXPECT_EQ(Point(-1, 0).ToString(), "x=-1; z=0");
  EXPECT_EQ(Point(3, 4) - Point(1, 6), Point(2, -2));
  EXPECT_EQ(Point(3, 4) + Point(1, 6), Point(4, 10));

  // Two empty optionals are equal, and an empty one differs from any point whichever side it
  // stands on.
  const std::optional<Point> a = Point(1, 2), b = Point(1, 2), none, none2;
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == none);
  EXPECT_FALSE(none == a);
  EXPECT_TRUE(none == none2);
  EXPECT_FALSE(Point(1, 2) == Point(2, 1));
}

TEST(Point, OfATransformUsesItsWorldPosition) {
  engine::World world;
  auto* parent = engine::GameObject::Create("parent");
  parent->transform().setPosition({10, 0, 10});
  auto* child = engine::GameObject::Create("child", &parent->transform());
  // The offset moves the child off whole cells. Taking the local position by mistake would give
  // (0, 0) instead of (10, 10).
  child->transform().setLocalPosition({0.5f, 3, -0.5f});
  EXPECT_EQ(Point::GetPoint(child->transform()), Point(10, 10));  // 10.5 -> 10, 9.5 -> 10
}

TEST(NumbersAndTimeTexts, PadAfterTheSign) {
  struct Case {
    std::string got, want;
  };
  // The width counts digits and not the sign, so -5 becomes -05 and -10 stays as it is. The
  // uint8_t row guards against printing a small integer type as a character. Minutes are not
  // wrapped into hours, so 3600 s reads 60:00, negative seconds read as zero, and 3723 s is 1 h, 2
  // min and 3 s.
  const Case cases[] = {
      {NumbersToString::Min2Symbols(5), "05"},
      {NumbersToString::Min2Symbols(10), "10"},
      {NumbersToString::Min2Symbols(uint8_t{7}), "07"},
      {NumbersToString::Min2Symbols(9u), "09"},
      {NumbersToString::Min2Symbols(-5), "-05"},
      {NumbersToString::Min2Symbols(-10), "-10"},
      {NumbersToString::Min3Symbols(7), "007"},
      {NumbersToString::Min3Symbols(42), "042"},
      {NumbersToString::Min3Symbols(100), "100"},
      {NumbersToString::Min3Symbols(-7), "-007"},
      {TimeConverter::GetDoubleNum(-3), "-03"},
      {TimeConverter::SecondToMinSecPoints(0), "00:00"},
      {TimeConverter::SecondToMinSecPoints(-5), "00:00"},
      {TimeConverter::SecondToMinSecPoints(59), "00:59"},
      {TimeConverter::SecondToMinSecPoints(61), "01:01"},
      {TimeConverter::SecondToMinSecPoints(3600), "60:00"},
      {TimeConverter::SecondToMinSecPoints(6000), "100:00"},
      // Beyond what single precision holds exactly: whole-number minutes stay right.
      {TimeConverter::SecondToMinSecPoints(16777217L * 60 + 59), "16777217:59"},
      {TimeConverter::SecondToHourMinSec(3723), "01:02:03"},
      {TimeConverter::SecondToHourMinSec(0), "00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(NumbersAndTimeTexts, SecondsSince2001) {
  EXPECT_EQ(Utils::DataTimeNow::SecondsSince2001(2001, 1, 1, 0, 0, 0), 0);
  EXPECT_EQ(Utils::DataTimeNow::SecondsSince2001(2001, 1, 2, 0, 0, 1), 86401);
  // Four years with one leap day in 2004 make 1461 days; January and February 2005 add 59. That is
  // 1520 days of 86400 s.
  EXPECT_EQ(Utils::DataTimeNow::SecondsSince2001(2005, 3, 1, 0, 0, 0), (365 * 4 + 1 + 31 + 28) * 86400L);
  // The current time can't be compared exactly, so it is checked against a date that has surely
  // passed.
  EXPECT_GT(Utils::DataTimeNow::GetSeconds(), Utils::DataTimeNow::SecondsSince2001(2020, 1, 1, 0, 0, 0));
}

TEST(Mathem, DistancesIgnoreHeight) {
  // Across the ground this is a 3-4-5 triangle. With the height difference of 12 the result would
  // be 13.
  EXPECT_FLOAT_EQ(Utils::Mathem::GetDistance(glm::vec3(0, 5, 0), glm::vec3(3, -7, 4)), 5.0f);
  EXPECT_FLOAT_EQ(Utils::Mathem::GetDistance(1, 1, 4, 5), 5.0f);
  // Two coordinates on one axis, 2 and -3, lie 5 apart.
  EXPECT_FLOAT_EQ(Utils::Mathem::GetDistanceOneSystem(2, -3), 5.0f);
}

namespace {
// Keeps the wait as a member, so that one wait object serves several routines. Its second counts
// from construction or from the last Reset, not from the moment a routine awaits it.
struct RealWaiter : engine::Component {
  WaitForSecondsRealtime wait{1.0f};
  // Stays negative until the routine has got past its wait, so a test can tell waiting from
  // resumed.
  double resumedAt = -1;
  bool reset = false;
  engine::Routine Run(RealWaiter* self) {
    if (self->reset) self->wait.Reset();
    co_await self->wait;
    self->resumedAt = engine::Time::realtimeSinceStartup();
  }
};
}  // namespace

TEST(WaitForSecondsRealtime, RunsOutUnlessResetAndIgnoresTheTimeScale) {
  engine::World world;
  auto* w = engine::GameObject::Create("w")->AddComponent<RealWaiter>();
  // Two seconds use up the one-second wait before any routine awaits it.
  world.RunFor(2.0, 0.1);
  EXPECT_FALSE(w->wait.keepWaiting());

  // Not reset: it has run out and holds only until the next frame.
  w->StartRoutine(w->Run(w));
  world.Frame(0.1);
  EXPECT_NEAR(w->resumedAt, 2.1, 1e-9);

  // Reset: a full second again, with the game paused.
  engine::Time::setTimeScale(0);
  w->reset = true;
  w->resumedAt = -1;
  w->StartRoutine(w->Run(w));
  // True right after StartRoutine, so the routine has already run up to its first co_await and
  // done the Reset.
  EXPECT_TRUE(w->wait.keepWaiting());
  // Reset came at 2.1 s, so the wait ends at 3.1 s. This run stops at 3.0 s, still waiting; the
  // next passes 3.1 s.
  world.RunFor(0.9, 0.1);
  EXPECT_LT(w->resumedAt, 0);
  world.RunFor(0.2, 0.1);
  EXPECT_NEAR(w->resumedAt, 3.1, 1e-9);
}

TEST(DifficultyController, SetsTheScaleAndThePhysicsStep) {
  engine::World world;
  // Odd starting values, so the checks can't pass on settings that were already right.
  engine::Time::setTimeScale(0.1f);
  engine::Time::setFixedDeltaTime(0.5f);
  DifficultyController::SetTimeScale();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(StateItemForPlatform::TIME_SCALE, 1.0f);
}

TEST(StateItemForPlatform, DesktopIsPcTheEditorSwitchIsMobileAndTheAnswerIsCached) {
  struct Case {
    const char* platform;
    bool editor;
    bool mobile;
  };
  const Case cases[] = {{"Linux", false, false},
                        {"Windows", false, false},
                        {"Linux", true, true},
                        {"Android", false, true},
                        {"iOS", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + (c.editor ? " editor" : ""));
    // Clears the cached answer, so that this row's platform and editor switch are examined afresh.
    StateItemForPlatform::PlatformInited = false;
    StateItemForPlatform::PlatformName = c.platform;
    StateItemForPlatform::EditorMode = c.editor;
    EXPECT_EQ(StateItemForPlatform::IsMobile(), c.mobile);
    EXPECT_EQ(StateItemForPlatform::IsPC(), !c.mobile);
    // Examined once: later changes do not count for this run.
    StateItemForPlatform::PlatformName = c.mobile ? "Linux" : "Android";
    // In the first row plain Linux turns into Android with the editor switch on. Examined again
    // that would be mobile, but the cached answer stays PC.
    StateItemForPlatform::EditorMode = !c.editor;
    EXPECT_EQ(StateItemForPlatform::IsMobile(), c.mobile);
  }
  // These statics outlive the test; without the reset, later code in the same process would keep
  // the last row's answer.
  StateItemForPlatform::PlatformInited = false;
  StateItemForPlatform::PlatformName.clear();
  StateItemForPlatform::EditorMode = false;
}

TEST(SmallComponents, AnimatorSwitchAndSelfDestroyer) {
  engine::World world;
  auto* g = engine::GameObject::Create("story");
  auto* animator = g->AddComponent<engine::Animator>();
  auto* sw = g->AddComponent<LocalAnimatorSwitcher>();
  sw->DisableAnimation();
  EXPECT_FALSE(animator->enabled());
  sw->EnableAnimation();
  EXPECT_TRUE(animator->enabled());

  auto* bare = engine::GameObject::Create("bare")->AddComponent<LocalAnimatorSwitcher>();
  bare->EnableAnimation();  // no animator: nothing to switch

  g->AddComponent<SelfDestoryer>()->DestroyObj();
  // The object counts as dead straight after the call, with no frame in between.
  EXPECT_FALSE(g->alive());
}
