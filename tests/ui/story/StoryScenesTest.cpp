// The story's staged parts: the president's call, the dog's lines and the slow-motion moment.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/ScenesList.h"
#include "text/Phrase.h"
#include "ui/MenuSceneFixture.h"
#include "ui/story/Commics.h"
#include "ui/story/CommicsDog.h"
#include "ui/story/ControllerObjectsOnStpesCommics.h"
#include "ui/story/ScenariousMiniGame.h"
#include "ui/story/Phone.h"
#include "ui/story/SpikePhrases.h"
#include "ui/story/TextCommics.h"
#include "ui/story/TimeFreezerCommics.h"

namespace {

// The time scale after each physics step, as the steps come.
class StepLog : public engine::Component {
 public:
  // Tests clear this before a phase they want to measure, so index 0 is the first physics step of
  // that phase and index 44 the 45th.
  std::vector<float> scales;
  void FixedUpdate() override { scales.push_back(engine::Time::timeScale()); }
};

class StoryScenesTest : public MenuSceneFixture {
 protected:
  // Needs a loaded scene that has a phone, because front() on an empty list is undefined.
  static Phone* ThePhone() { return engine::GameObject::FindObjectsOfType<Phone>().front(); }
};

TEST_F(StoryScenesTest, TheCallRingsAfterASecondAndDeclineStopsItForTheGoodbye) {
  Load(ScenesList::COMMICS_BEFORE_LEVEL_018);
  EXPECT_FALSE(Shown("Accept"));
  EXPECT_TRUE(Shown("ScreenDisabled"));
  Run(1.1);
  EXPECT_TRUE(ThePhone()->ringing());
  EXPECT_TRUE(Shown("ScreenIncomingCall"));
  ASSERT_TRUE(Press("Decline"));
  EXPECT_FALSE(ThePhone()->ringing());
  // Declining only asks for the scene. The change itself comes some frames later, which is why the
  // test then runs until the scene is there.
  EXPECT_EQ(Requested(), ScenesList::SCENE_GAME_OVER);
  ASSERT_TRUE(RunUntilScene(ScenesList::SCENE_GAME_OVER));
  EXPECT_TRUE(Shown("Goodbye"));
  ASSERT_TRUE(Press("BackToCall"));
  EXPECT_EQ(Requested(), ScenesList::COMMICS_BEFORE_LEVEL_018);
}

TEST_F(StoryScenesTest, AcceptingShowsTheSpeechAndHidesTheButtons) {
  Load(ScenesList::COMMICS_BEFORE_LEVEL_018);
  Run(1.1);
  ASSERT_TRUE(Press("Accept"));
  EXPECT_FALSE(ThePhone()->ringing());
  EXPECT_FALSE(Shown("Accept"));
  EXPECT_TRUE(Shown("ScreenCallAccept"));
  // The comic holds its first panel back for 1.5 s after the call is accepted, so its index turns
  // from -1 to 0 just before this ends.
  Run(1.6);
  Commics* c = ThePhone()->commics.get();
  ASSERT_EQ(c->current, 0);
  EXPECT_EQ(c->idPhrases, (std::vector<int>{162, 163, 164, 165, 166}));
}

TEST_F(StoryScenesTest, AnsweringTwiceOpensTheLevelOnce) {
  Load(ScenesList::COMMICS_BEFORE_LEVEL_018);
  Phone* p = ThePhone();
  // Makes answering open a level directly instead of going on to the speech. Both fields are set
  // before the phone rings, so they are in place when the call is answered.
  p->autoloadingLevelAfterAnswer = true;
  p->acceptFinalStep = false;
  Run(1.1);
  p->pressButtonAccept();
  p->pressButtonAccept();
  // The level opens two seconds after the answer: at 1.9 s there is no request yet, and at 2.1 s
  // there is. Counting one game played shows that the second press started no second opening.
  Run(1.9);
  EXPECT_EQ(Requested(), -1);
  Run(0.2);
  EXPECT_EQ(Requested(), ScenesList::GAME_SCENE) << "level 1 opens with its comic skipped";
  EXPECT_EQ(LevelData::GetCountGamingLevel(1, LevelManager::NORMAL_TYPE), 1);
}

TEST_F(StoryScenesTest, TheDogsLinesGoRoundFrom124To156) {
  EXPECT_EQ(SpikePhrases::GetPhrase(), Phrase::GetPhrase(124));
  EXPECT_EQ(SpikePhrases::CurrentPhrase(), 125);
  // 156 is the last line, so after it has been read the current one goes back to 124. That is also
  // the line the bubble types further down.
  engine::Storage::Current().SetInt(SpikePhrases::ID_PHRASE_SPIKE, 156);
  EXPECT_EQ(SpikePhrases::GetPhrase(), Phrase::GetPhrase(156));
  EXPECT_EQ(SpikePhrases::CurrentPhrase(), 124);
  // Spike's bubble on his comic panel types the line a real second after it is asked.
  Load(ScenesList::COMMICS_BEFORE_LEVEL_026);
  // The search includes inactive objects, because the bubble is hidden until its panel comes. It
  // has to be switched on by hand before it can type.
  SpikePhrases* spike = engine::GameObject::FindObjectsOfType<SpikePhrases>(true).front();
  spike->gameObject()->SetActive(true);
  TextCommics* typed = spike->labelCommics.get();
  spike->showPhrase();
  Run(0.95);
  EXPECT_EQ(typed->text(), "");
  // The 0.1 takes the time from 0.95 s past the one-second wait, and 0.02 * 10 leaves another 0.2
  // s for typing.
  Run(0.1 + 0.02 * 10);
  EXPECT_EQ(typed->text(), Phrase::GetPhrase(124));
}

TEST_F(StoryScenesTest, SlowMotionGlidesDownIn45StepsHoldsAndComesBack) {
  engine::GameObject* g = engine::GameObject::Create("TimeFreezer");
  auto* f = g->AddComponent<TimeFreezerCommics>();
  // Far longer than the test runs, so that slow motion starts only through the calls made here.
  f->delayToEnable = 100;
  f->timeFreeze = 2;
  auto* log = engine::GameObject::Create("Steps")->AddComponent<StepLog>();
  Frame(0.02);
  f->EnableSlowMo();
  log->scales.clear();
  // 45 physics steps of 0.02 s make 0.9 s. Going from 1.0 to 0.1 in that many equal steps takes
  // off 0.02 each time, so the 44th, at index 43, is still at about 0.12.
  Run(0.9);
  ASSERT_GE(log->scales.size(), 45u);
  EXPECT_GT(log->scales[43], 0.1f + 1e-3f);
  EXPECT_NEAR(log->scales[44], 0.1f, 1e-4) << "the 45th step";
  Run(0.1);
  EXPECT_NEAR(engine::Time::timeScale(), 0.1f, 1e-4) << "held for the freeze's real seconds";
  log->scales.clear();
  Run(1.0 + 0.2 + 0.02 * 46);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // The way back: 45 steps from 0.1 up to 1.0.
  size_t first = 0;
  while (first < log->scales.size() && log->scales[first] < 0.1f + 1e-3f) ++first;
  // Goes from the first step above 0.1 to the first that reaches 1.0. Both ends belong to the
  // glide, hence the + 1 in the count: from index 10 to 54 would be 45 steps.
  size_t last = first;
  while (last < log->scales.size() && log->scales[last] < 1.0f - 1e-4f) ++last;
  EXPECT_EQ(last - first + 1, 45u);
  // Leaving a slowed scene gives the normal time back.
  f->EnableSlowMo();
  // Stops about a third of the way down, so the object is destroyed in the middle of the glide and
  // not while the scale is held.
  Run(0.3);
  EXPECT_LT(engine::Time::timeScale(), 1.0f);
  engine::GameObject::Destroy(g);
  Frame(0.02);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // The length of a physics step has to be normal again too, not just the time scale, or later
  // scenes would run their physics at another rate.
  EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.02f, 1e-6);
}

}  // namespace

namespace {

class CelebrationTest : public StoryScenesTest {};

TEST_F(CelebrationTest, ThreeStepsOneAPressThenTheMedalAndTheLevelSelection) {
  Load(ScenesList::COMMICS_BEFORE_LEVEL_108_2);
  auto* play = engine::GameObject::FindObjectsOfType<ScenariousMiniGame>().front();
  EXPECT_FALSE(Shown("Tap"));
  Run(2.1);
  ASSERT_TRUE(Press("Tap"));
  EXPECT_EQ(play->playing(), "Step1");
  EXPECT_FALSE(Shown("Tap")) << "the panel hides while a step plays";
  // Called directly, because the hidden panel can no longer be tapped. The step already playing
  // must go on.
  play->LaunchScenarious();
  EXPECT_EQ(play->playing(), "Step1") << "a press during a step is ignored";
  EXPECT_TRUE(Shown("Fright"));
  // Slightly more than the three seconds a step plays, after which the panel can be tapped again.
  Run(3.1);
  ASSERT_TRUE(Press("Tap"));
  EXPECT_EQ(play->playing(), "Step2");
  EXPECT_FALSE(Shown("Fright"));
  EXPECT_TRUE(Shown("DogBubble"));
  Run(3.1);
  ASSERT_TRUE(Press("Tap"));
  Run(3.0);
  EXPECT_TRUE(Shown("FinalLabel"));
  EXPECT_FALSE(Shown("Tap"));
  EXPECT_TRUE(Shown("Confetti"));
  // Together with the 3.0 s above this is 7.3 s after the last tap, still without a request. The
  // next 0.5 s take it to 7.8 s, so the level selection is asked for between the two.
  Run(4.3);
  EXPECT_EQ(Requested(), -1);
  Run(0.5);
  EXPECT_EQ(Requested(), ScenesList::SELECTED_LEVEL);
}

TEST_F(CelebrationTest, TheDogGoesBackToIdleThreeSecondsAfterAReactionUnlessBlocked) {
  Load(ScenesList::COMMICS_BEFORE_LEVEL_108_2);
  auto* dog = engine::GameObject::FindObjectsOfType<CommicsDog>().front();
  dog->HappyAndAfterDefaultState();
  EXPECT_FALSE(dog->defaultState);
  Run(1);
  dog->Sad();
  EXPECT_EQ(dog->trigger(), "Sad");
  // 1 + 2.1 is 3.1 s after the happy reaction but only 2.1 s after the sad one, so a wait
  // restarted by Sad would not be over yet.
  Run(2.1);
  EXPECT_TRUE(dog->defaultState) << "3 s after the first call, whatever came since";
  dog->HappyAndAfterDefaultState();
  Run(1);
  // Comes one second into the wait. Three more seconds pass the moment at which the dog would have
  // gone idle, and it must not.
  dog->ResetStatesAndBlockDefault();
  Run(3);
  EXPECT_FALSE(dog->defaultState);
}

TEST_F(CelebrationTest, StepsShowTheirObjectsAndKeepThoseMarkedToStay) {
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject* b = engine::GameObject::Create("B");
  engine::GameObject* c = engine::GameObject::Create("C");
  b->SetActive(false);  // as its scene leaves it, for its step to show
  auto* steps = engine::GameObject::Create("Steps")->AddComponent<ControllerObjectsOnStpesCommics>();
  steps->gameObjectsOnStep.resize(3);
  steps->gameObjectsOnStep[0].objects = {a};
  steps->gameObjectsOnStep[1].objects = {b};
  // Keeps b visible when the steps move on, while a, without the mark, is hidden as soon as its
  // step is over.
  steps->gameObjectsOnStep[1].ignoreHided = true;
  steps->gameObjectsOnStep[2].objects = {c};
  // The component needs a frame to start, and it then shows the objects of step 0 and hides c,
  // which was created active.
  Frame();
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(c->activeSelf());
  steps->nextStep();
  steps->nextStep();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf()) << "kept from its own step";
  EXPECT_TRUE(c->activeSelf());
  steps->nextStep();
  EXPECT_TRUE(b->activeSelf() && c->activeSelf()) << "past the last step nothing changes";
}

}  // namespace
