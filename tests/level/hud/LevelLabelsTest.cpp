// The level's small displays: the balance labels, the flying "+N", the health bar over a hit
// object, and the endless run's grass, score and record labels.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Text.h"
#include "foundation/Balance.h"
#include "foundation/EventManager.h"
#include "foundation/LevelManager.h"
#include "level/hud/CointInfoOnLevel.h"
#include "level/hud/GrassDynamicInfo.h"
#include "level/hud/HealthIndicator.h"
#include "level/hud/InfoDynamicalScore.h"
#include "level/hud/LabelDynamicRecord.h"
#include "level/hud/LabelFly.h"
#include "level/hud/LabelFlyManager.h"
#include "level/layout/LevelDynamic.h"
#include "ui/framework/Label.h"
#include "ui/framework/ProgressbarStrip.h"

namespace {

// Drives the level's HUD widgets through static calls, events and world frames, then reads back
// their text, active flags and transforms. The fixture makes an empty store current before the
// world is built and puts an EventManager into that world, so widgets have events to listen to and
// no saved values from outside. Run advances the world in steps of a sixtieth of a second. The
// level type and the current storage outlive a test, so the destructor resets the one and puts
// back the other. Widgets that read their labels on start-up must have them assigned before they
// are added or activated.
struct LevelLabels : ::testing::Test {
  engine::Storage store;
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  engine::World world;

  LevelLabels() { engine::GameObject::Create("events")->AddComponent<EventManager>(); }
  ~LevelLabels() override {
    LevelManager::ResetState();
    engine::Storage::SetCurrent(previous);
  }
  void Run(double seconds) { world.RunFor(seconds, 1.0 / 60.0); }
  static engine::Text* Text(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
  }
};

TEST_F(LevelLabels, TheBalanceShowsTwoDigitsAndTheOneBefore) {
  auto* g = engine::GameObject::Create("CoinsOnLevel");
  auto* info = g->AddComponent<CointInfoOnLevel>();
  info->label = Text("Balance");
  info->oldCoinLabel = Text("Before");
  EXPECT_FALSE(g->activeSelf());  // hidden until the balance first changes
  // Balances are padded to two digits and the second label shows one less: 5 gives "05" and "04".
  // 123 is longer than the padding and is shown whole, with "122" beside it.
  const std::tuple<int, const char*, const char*> cases[] = {{5, "05", "04"}, {123, "123", "122"}};
  for (const auto& [balance, shown, before] : cases) {
    Balance::SetNumCoins(balance);
    // No frame runs between the dispatch and the checks, so the object must be shown and both
    // texts rewritten by the time the dispatch returns.
    EventManager::DispatchEvent(Balance::UPDATE_NUM_COINS);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(info->label->text(), shown);
    EXPECT_EQ(info->oldCoinLabel->text(), before);
  }
}

TEST_F(LevelLabels, AFlyingLabelStartsAtOneAndAHalfWhateverTheMowerStandsOn) {
  engine::GameObject::Create("LabelFlyManager")->AddComponent<LabelFlyManager>();
  LabelFlyManager::ShowLabel("+3", glm::vec3(2, 3.7f, -4), LabelFlyManager::COLOR_WHITE, 64, false);
  // The label is looked up by its active state, because idle labels of the pool are inactive and
  // must not be picked.
  LabelFly* fly = nullptr;
  for (LabelFly* l : engine::GameObject::FindObjectsOfType<LabelFly>())
    if (l->gameObject()->activeInHierarchy()) fly = l;
  ASSERT_NE(fly, nullptr);
  // The height passed in, 3.7, is replaced by 1.5, while x and z are kept.
  EXPECT_EQ(fly->transform().position(), glm::vec3(2, 1.5f, -4));
  Run(1.1);  // up 3 units in a second, then back to the pool
  EXPECT_FALSE(fly->gameObject()->activeInHierarchy());
}

TEST_F(LevelLabels, TheHealthBarStaysTwoSecondsAfterTheLastHit) {
  auto* owner = engine::GameObject::Create("Box");
  // The owner stands at height 0, so the bar's expected height is ABOVE itself, over the owner's x
  // and z.
  owner->transform().setPosition(glm::vec3(3, 0, 2));
  HealthIndicator* bar = HealthIndicator::Attach(*owner);
  engine::GameObject* g = bar->gameObject();
  EXPECT_FALSE(g->activeSelf());
  EXPECT_EQ(g->transform().position(), glm::vec3(3, HealthIndicator::ABOVE, 2));
  // Three hits a second apart: shown until 2 s after the third, in real time.
  engine::Time::setTimeScale(0);
  // Time scale is 0 here, so a timer on scaled time would never run out. The last hit comes at
  // second 2 and the loop ends at second 3. One frame and 0.9 s later about 1.92 s have passed
  // since that hit and the bar is still on; another 0.2 s makes about 2.12 s and it is off. A
  // timer counted from the first hit would have hidden it long before.
  for (int hp : {7, 4, 1}) {
    bar->ShowHealth(static_cast<int8_t>(hp), 10);
    EXPECT_TRUE(g->activeSelf());
    Run(1);
  }
  // The strip holds a share of full health: 1 of 10 is 0.1.
  EXPECT_FLOAT_EQ(bar->progressbarStrip->shown(), 0.1f);
  world.Frame(1.0 / 60);
  EXPECT_NEAR(bar->fill->localScale().x, 0.1f * HealthIndicator::WIDTH, 1e-6);
  // On a bar of length 1 running from -0.5 to 0.5, a fill of length 0.1 centred at -0.45 covers
  // -0.5 to -0.4, so its left edge stays put as health drops.
  EXPECT_NEAR(bar->fill->localPosition().x, -0.45f, 1e-6);  // grows from the left
  Run(0.9);
  EXPECT_TRUE(g->activeSelf());
  Run(0.2);
  EXPECT_FALSE(g->activeSelf());
  // The scale is global, so it goes back to 1 before later tests run on it.
  engine::Time::setTimeScale(1);
  // Resetting refills the strip to 1 but does not bring a hidden bar back.
  bar->ResetVisualPart();
  EXPECT_FLOAT_EQ(bar->progressbarStrip->shown(), 1.0f);
  EXPECT_FALSE(g->activeSelf());
}

TEST_F(LevelLabels, ABarThatAlwaysShowsStaysAndOneOnAHiddenOwnerDrawsNothing) {
  // The second argument keeps the bar on from the start, after the two-second wait and after a
  // reset.
  auto* shown = HealthIndicator::Attach(*engine::GameObject::Create("Boss"), true);
  EXPECT_TRUE(shown->gameObject()->activeSelf());
  shown->ShowHealth(5, 10);
  Run(2.5);
  EXPECT_TRUE(shown->gameObject()->activeSelf());
  shown->ResetVisualPart();
  EXPECT_TRUE(shown->gameObject()->activeSelf());

  auto* owner = engine::GameObject::Create("Hidden");
  HealthIndicator* bar = HealthIndicator::Attach(*owner);
  // The owner goes inactive before the hit. Two of ten would put the strip at 0.2, so the 1.0
  // checked below shows that the hit never reached it.
  owner->SetActive(false);
  bar->ShowHealth(2, 10);
  // Its own object is left on, the strip untouched.
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->progressbarStrip->shown(), 1.0f);
}

TEST_F(LevelLabels, TheEndlessLabelsReadTheRunAndItsRecord) {
  engine::LogCapture log;  // a lawn without its generator says so
  LevelManager::SetLevelType(LevelManager::DYNAMICAL);
  // A run left over by another test ends first.
  auto* lawn = engine::GameObject::Create("LevelDynamic")->AddComponent<LevelDynamic>();
  // The old run is ended by its event while its lawn still exists to hear it; the lawn is
  // destroyed after that, and a frame passes before a new one is made.
  EventManager::DispatchEvent(LevelDynamic::CLEAR_PROGRESS);
  engine::GameObject::Destroy(lawn->gameObject());
  world.Frame(0.02);
  // The store is emptied after the old run has ended, so nothing saved by that ending can replace
  // the record of 57 set next.
  store.DeleteAll();
  store.SetInt(LevelDynamic::RECORD, 57);
  lawn = engine::GameObject::Create("LevelDynamic")->AddComponent<LevelDynamic>();
  // Twelve grass events make the run's result 12, which the score label reads further down.
  for (int i = 0; i < 12; ++i) EventManager::DispatchEvent(LevelDynamic::ADD_GRASS);

  auto* grassObject = engine::GameObject::Create("GrassInfo");
  // Built by hand so that its labels can be set before AddComponent takes ownership. The record
  // text is checked right after that call, with no frame in between, so it is filled in while the
  // component is being added.
  auto* grass = new GrassDynamicInfo();
  grass->label = grassObject->AddComponent<Label>();
  grass->label->textUI = grassObject->AddComponent<engine::Text>();
  grass->labelRecord = Text("GrassRecord");
  grassObject->AddComponent(std::unique_ptr<engine::Component>(grass));
  EXPECT_EQ(grass->labelRecord->text(), "0057");
  // Counts are padded to four digits: 7 becomes "0007", and 12345 has five and is shown uncut. The
  // numbers come from the call, not from the run's own 12.
  const std::pair<int, const char*> counts[] = {{7, "0007"}, {12, "0012"}, {12345, "12345"}};
  for (const auto& [n, shown] : counts) {
    GrassDynamicInfo::UpdateInfo(n);
    EXPECT_EQ(grass->label->textUI->text(), shown);
  }

  auto* scoreObject = engine::GameObject::Create("Score");
  // Adding the component to an inactive object holds back its start-up, which leaves time to
  // assign the label; switching the object on then fills the text.
  scoreObject->SetActive(false);
  auto* score = scoreObject->AddComponent<InfoDynamicalScore>();
  score->label = Text("ScoreText");
  scoreObject->SetActive(true);
  EXPECT_EQ(score->label->text(), std::to_string(LevelDynamic::CurrentResult()));
  EXPECT_EQ(score->label->text(), "12");

  auto* recordObject = engine::GameObject::Create("Record");
  recordObject->SetActive(false);
  recordObject->AddComponent<engine::Text>();
  // The test does not assign this label, so the component has to find the Text added to the same
  // object just before it.
  auto* record = recordObject->AddComponent<LabelDynamicRecord>();
  recordObject->SetActive(true);
  EXPECT_EQ(record->label->text(), "RECORD: 57");
  EventManager::DispatchEvent(LevelDynamic::CLEAR_PROGRESS);  // the run ends: 12 is no record
  engine::GameObject::Destroy(lawn->gameObject());
}

TEST_F(LevelLabels, OnOtherSetsTheEndlessCountersRemoveThemselves) {
  LevelManager::SetLevelType(LevelManager::NORMAL_TYPE);
  auto* grass = engine::GameObject::Create("GrassInfo")->AddComponent<GrassDynamicInfo>();
  auto* score = engine::GameObject::Create("Score")->AddComponent<InfoDynamicalScore>();
  // No frame has run since the components were added, so both objects must be gone as soon as
  // AddComponent returns.
  EXPECT_FALSE(grass->gameObject()->alive());
  EXPECT_FALSE(score->gameObject()->alive());
  EXPECT_EQ(GrassDynamicInfo::instance(), nullptr);
  // With no instance left the static call has to do nothing; getting past this line is the check.
  GrassDynamicInfo::UpdateInfo(3);  // nothing to show it on
}

}  // namespace
