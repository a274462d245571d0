/*
 * Drives the game's clock without a network or a real wall clock: a settable device time stands in
 * for the machine's, and a scripted HTTP client answers the fetches. The usual path is to script
 * an answer, set the address, create the clock and then step world frames, since answers are
 * delivered during frames. From the first good answer on, the reported time is that answer plus
 * the real time since it arrived; until then it is the device's. The address and the device clock
 * are statics, so each test sets them up anew and clears them afterwards. The last two tests need
 * no clock object: they cover the time format and the stored prize flags.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/FakeHttpClient.h"
#include "foundation/PrizeData.h"
#include "foundation/TimeManager.h"
#include "support/ProgressFixture.h"

using Bonus::TimeManager;
using namespace std::chrono_literals;

namespace {

const char* kUrl = "https://clock.test/now";

class TimeManagerTest : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    device = *TimeManager::ParseTime("2024-03-10T12:00:00Z");
    // The lambda reads the member on each call, so a test moves device time by changing device. It
    // captures this, which is why TearDown has to take it out again before the fixture dies.
    TimeManager::SetDeviceClock([this] { return device; });
    fake = std::make_shared<engine::FakeHttpClient>();
    engine::Http::SetClient(fake);
  }
  void TearDown() override {
    TimeManager::SetDeviceClock(nullptr);
    // The address is static and would make clocks of later tests send requests.
    TimeManager::URL_TIME.clear();
    ProgressFixture::TearDown();
  }
  TimeManager* MakeClock() { return engine::GameObject::Create("Clock")->AddComponent<TimeManager>(); }
  static TimeManager::TimePoint At(const char* text) { return *TimeManager::ParseTime(text); }
  // Frames of half a second of real time; each frame delivers the answers that are in.
  void Run(double seconds) {
    // The small tolerance keeps rounding from adding a frame: Run(0.5) is exactly one frame,
    // Run(12) is 24.
    for (double t = 0; t < seconds - 1e-9; t += 0.5) world().Frame(0.5);
  }

  TimeManager::TimePoint device;
  std::shared_ptr<engine::FakeHttpClient> fake;
};

}  // namespace

TEST_F(TimeManagerTest, WithoutAnAddressTheClockIsTheDevicesUtcTime) {
  EXPECT_EQ(TimeManager::instance(), nullptr);
  EXPECT_EQ(TimeManager::GetCurrentTime(), device);  // no clock at all
  MakeClock();
  EXPECT_TRUE(TimeManager::TimeInited());
  EXPECT_EQ(*TimeManager::dateTime(), "2024-03-10T12:00:00Z");
  EXPECT_TRUE(fake->Requests().empty());
  device += 90s;
  EXPECT_EQ(TimeManager::GetCurrentTime(), device);
}

TEST_F(TimeManagerTest, AnswersOfTheClockService) {
  struct Case {
    const char* name;
    engine::FakeHttpResponse answer;
    // Real time from creating the clock to the frame that applies the answer. An undelayed answer
    // comes with the first frame, at 500 ms; one held back six more frames comes with the seventh,
    // at 3500 ms.
    int arrivesAfterMs;  // -1: never applied
  };
  auto slow = [](double seconds) {
    engine::FakeHttpResponse a{200, "2031-01-02T03:04:05Z", "", 0, false};
    // Delay in seconds, unlike the frame count in the braces. An answer due at 2.9 s is picked up
    // by the frame that ends at 3.0 s, hence 3000 in the table.
    a.delaySeconds = seconds;
    return a;
  };
  const std::vector<Case> cases = {
      {"good answer", {200, "2031-01-02T03:04:05Z", "", 0, false}, 500},
      {"good answer with a line break", {200, "2031-01-02T03:04:05Z\r\n", "", 0, false}, 500},
      {"garbage", {200, "<html>it is teatime</html>", "", 0, false}, -1},
      {"another date format", {200, "01/02/2031 03:04:05", "", 0, false}, -1},
      {"impossible date", {200, "2031-02-30T03:04:05Z", "", 0, false}, -1},
      {"huge body", {200, "2031-01-02T03:04:05Z" + std::string(400, ' '), "", 0, false}, -1},
      {"server error", {500, "2031-01-02T03:04:05Z", "", 0, false}, -1},
      {"network failure", {200, "", "could not resolve host", 0, false}, -1},
      {"slow answer, a few frames late", {200, "2031-01-02T03:04:05Z", "", 6, false}, 3500},
      {"slow answer within the timeout", slow(2.9), 3000},
      {"answer slower than the timeout", slow(30), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before MakeClock, because the clock sends its first request while it is being
    // created.
    fake->Respond(kUrl, c.answer);
    TimeManager::URL_TIME = kUrl;
    engine::LogCapture log;
    TimeManager* clock = MakeClock();
    ASSERT_EQ(TimeManager::instance(), clock);
    EXPECT_EQ(TimeManager::GetCurrentTime(), device);  // until an answer is in
    // Longer than the 10 s ceiling checked below for the timeout, so the 30 s answer has already
    // been given up and logged as not used when the run ends.
    Run(12);
    if (c.arrivesAfterMs >= 0) {
      // The clock has been running since the answer arrived. For 500 ms that is 11.5 s, so
      // 03:04:05 has become 03:04:16.5.
      EXPECT_EQ(TimeManager::GetCurrentTime(),
                At("2031-01-02T03:04:05Z") + std::chrono::milliseconds(12000 - c.arrivesAfterMs));
      EXPECT_TRUE(log.Has(engine::LogLevel::Info, "dateTime 2031-01-02T03:04:05Z"));
    } else {
      EXPECT_EQ(TimeManager::GetCurrentTime(), device);
      EXPECT_TRUE(log.Contains("clock answer not used"));
      EXPECT_FALSE(log.Contains("teatime"));  // bodies never reach the log
    }
    // The old clock has to be gone before the next case: a second one would destroy itself and
    // instance() would still be the first. The short frame lets the destruction finish.
    engine::GameObject::Destroy(clock->gameObject());
    world().Frame(0.01);
  }
  // Every fetch asked for HTTPS only, a short timeout and a small answer.
  ASSERT_FALSE(fake->Requests().empty());
  // Covers the requests of all the cases above, since the same fake client collected them.
  for (const auto& r : fake->Requests()) {
    EXPECT_TRUE(r.options.httpsOnly);
    EXPECT_EQ(r.options.maxBodyBytes, TimeManager::MAX_ANSWER_BYTES);
    EXPECT_LE(r.options.timeoutSeconds, 10.0);
  }
}

TEST_F(TimeManagerTest, TheClockRunsOnRealTimeWhilePlayIsPaused) {
  fake->Respond(kUrl, {200, "2031-01-02T03:04:05Z", "", 0, false});
  TimeManager::URL_TIME = kUrl;
  MakeClock();
  // One frame, enough to bring in the answer. The 10 s that follow pass at time scale 0, and the
  // clock still goes from 03:04:05 to 03:04:15.
  Run(0.5);
  engine::Time::setTimeScale(0);
  Run(10);
  device += 1h;  // the device's own clock is not consulted any more
  EXPECT_EQ(TimeManager::GetCurrentTime(), At("2031-01-02T03:04:15Z"));
  engine::Time::setTimeScale(1);
}

TEST_F(TimeManagerTest, AnOlderFetchNeverOverridesANewerOne) {
  // The last field holds the answer back until Release, so the first request can be overtaken by
  // the second.
  fake->Respond(kUrl, {200, "2031-01-01T00:00:00Z", "", 0, true});
  TimeManager::URL_TIME = kUrl;
  MakeClock();  // first fetch, held
  fake->Respond(kUrl, {200, "2031-06-01T00:00:00Z", "", 0, false});
  world().SendFocus(true);  // second fetch, answered at once
  Run(0.5);
  EXPECT_EQ(TimeManager::GetCurrentTime(), At("2031-06-01T00:00:00Z"));
  // Exactly one answer was held, the January one. Had it been applied, the next check would read
  // January instead of one second past the June answer.
  EXPECT_EQ(fake->Release(), 1);
  Run(1);
  EXPECT_EQ(TimeManager::GetCurrentTime(), At("2031-06-01T00:00:01Z"));

  // A failed later fetch keeps the clock running on the last good answer.
  fake->Respond(kUrl, {200, "", "timed out", 0, false});
  world().SendFocus(true);
  Run(1);
  EXPECT_EQ(TimeManager::GetCurrentTime(), At("2031-06-01T00:00:02Z"));
}

TEST_F(TimeManagerTest, ASecondClockDestroysItselfAndAGoneClockIgnoresLateAnswers) {
  fake->Respond(kUrl, {200, "2031-01-01T00:00:00Z", "", 0, true});
  TimeManager::URL_TIME = kUrl;
  TimeManager* first = MakeClock();
  TimeManager* second = MakeClock();
  EXPECT_FALSE(second->gameObject()->alive());
  EXPECT_EQ(TimeManager::instance(), first);
  // The duplicate removed itself without sending a request of its own.
  EXPECT_EQ(fake->Requests().size(), 1u);

  engine::GameObject::Destroy(first->gameObject());
  world().Frame(0.01);
  EXPECT_EQ(TimeManager::instance(), nullptr);
  // The held answer arrives after its clock was destroyed. It must neither touch the dead object
  // nor set a time, so the device time is reported again.
  fake->Release();
  Run(1);
  EXPECT_EQ(TimeManager::GetCurrentTime(), device);
}

TEST_F(TimeManagerTest, OneStrictTimeFormat) {
  struct Case {
    const char* text;
    bool ok;
  };
  // Each rejected text breaks one thing: a day, month, hour or minute out of range, the T or the Z
  // missing, an offset, a leading space, a time before 1970, or no text at all. 2024 is a leap
  // year and 2023 is not, which decides the two 29 February rows.
  for (const Case& c : std::vector<Case>{{"2024-02-29T23:59:59Z", true},
                                         {"1970-01-01T00:00:00Z", true},
                                         {"2023-02-29T00:00:00Z", false},
                                         {"2024-13-01T00:00:00Z", false},
                                         {"2024-01-01T24:00:00Z", false},
                                         {"2024-01-01T00:60:00Z", false},
                                         {"2024-01-01 00:00:00Z", false},
                                         {"2024-01-01T00:00:00", false},
                                         {"2024-01-01T00:00:00+02:00", false},
                                         {" 2024-01-01T00:00:00Z", false},
                                         {"1969-12-31T23:59:59Z", false},
                                         {"", false}}) {
    auto t = TimeManager::ParseTime(c.text);
    EXPECT_EQ(t.has_value(), c.ok) << c.text;
    if (t) {
      // Formatting an accepted text gives back the same characters, so the two functions are exact
      // inverses for these values.
      EXPECT_EQ(TimeManager::FormatTime(*t), c.text);
    }
  }
}

TEST_F(TimeManagerTest, PrizesAreGivenOnce) {
  EXPECT_FALSE(Data::PrizeData::PrizeGiving("prize_master_pack_opened"));
  Data::PrizeData::SetPrizeStateGiving("prize_master_pack_opened");
  EXPECT_TRUE(Data::PrizeData::PrizeGiving("prize_master_pack_opened"));
  // The given state is an integer 1 stored under the prize's own name, so renaming a prize would
  // make it count as not given.
  EXPECT_EQ(store().GetInt("prize_master_pack_opened"), 1);
  EXPECT_FALSE(Data::PrizeData::PrizeGiving("prize_super_pack_opened"));
  EXPECT_EQ(Data::PrizeData::GetPrizes("prize_super_pack_opened").at("uran"), 5);
}
