// The message window's queue, doctors and callback, and the countdown label.
#include <map>

#include "engine/widgets/Text.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/MessageLink.h"
#include "level/flow/NeighbourState.h"
#include "ui/UiFixture.h"
#include "ui/framework/CounterGUI.h"
#include "ui/framework/WindowMessage.h"

namespace {

// Tests drive the window through its static calls, while the fixture's pointer to the built window
// serves for reading its label, doctor and sprite.
class MessageWindowTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    window = WindowMessage::Build(canvas->gameObject());
    // Hidden from the start, so a text reported by Shown() was opened by the test itself.
    window->gameObject()->SetActive(false);
  }
  // Opened() is asked first, so a text left in the label of a hidden window does not pass for a
  // shown one.
  std::string Shown() { return WindowMessage::Opened() ? window->label->text() : "closed"; }
  WindowMessage* window = nullptr;
};

}  // namespace

TEST_F(MessageWindowTest, QueuedTextsFollowOneAnotherAndTheCallbackRunsOnceAtTheEnd) {
  int done = 0;
  WindowMessage::ShowMessage("FIRST", Utils::Delegates::Callback([&done] { ++done; }));
  // The three texts replace FIRST but pass no callback, so the one stored with FIRST stays and
  // waits for the end of the new queue.
  WindowMessage::ShowMessages({"ONE", "TWO", "THREE"});
  // Sampled before the first close, so three closes give four entries: ONE, TWO, THREE, closed.
  std::vector<std::string> seen{Shown()};
  for (int i = 0; i < 3; ++i) {
    Command(Cmd::close);
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"ONE", "TWO", "THREE", "closed"}));
  EXPECT_EQ(done, 1) << "the stored callback runs after the very last text";
  WindowMessage::ShowMessage("AGAIN", {});
  Command(Cmd::close);
  EXPECT_EQ(done, 1) << "it runs only once";
}

TEST_F(MessageWindowTest, ALaterMessageReplacesTheEarlierAndItsCallback) {
  int first = 0, second = 0;
  WindowMessage::ShowMessage("A", Utils::Delegates::Callback([&first] { ++first; }));
  // B takes A's place while A is still open. A's callback is dropped without running, and a single
  // close ends it all, so A was not queued either.
  WindowMessage::ShowMessage("B", Utils::Delegates::Callback([&second] { ++second; }));
  EXPECT_EQ(Shown(), "B");
  Command(Cmd::close);
  EXPECT_EQ(Shown(), "closed");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // No texts at all: nothing happens.
  WindowMessage::ShowMessages({});
  EXPECT_EQ(Shown(), "closed");
}

TEST_F(MessageWindowTest, TheOkButtonDismissesAndTheLevelSeesTheWindowOpen) {
  MessageLink::ShowMessage("NOT ENOUGH COINS");
  EXPECT_TRUE(NeighbourState::WindowMessageOpened());
  EXPECT_EQ(Shown(), "NOT ENOUGH COINS") << "stored-progress code reaches the window through its link";
  // An assertion, because without a real press the check after it would say nothing about the
  // button.
  ASSERT_TRUE(engine::UIProbe::Click("WindowMessage/Panel/Ok"));
  EXPECT_FALSE(NeighbourState::WindowMessageOpened());
}

TEST_F(MessageWindowTest, HalfTheTextsAreDrVarnoteksAndAQuarterEachTheOthers) {
  // A fixed seed makes the 4000 draws the same on each run, so the tolerances below cannot fail by
  // chance.
  WindowMessage::SeedDoctors(11);
  std::map<std::string, int> names;
  for (int i = 0; i < 4000; ++i) {
    WindowMessage::ShowMessage("HELLO", {});
    ++names[window->doctorLabel->text()];
    // Picture and index must come from the same draw.
    EXPECT_EQ(window->doctor->sprite, window->spritesDoctors[window->doctorIndex()]);
  }
  // Half of 4000 is 2000 with a standard deviation of about 32, so 150 is wide for chance yet far
  // too narrow for equal thirds, which would give about 1333.
  EXPECT_NEAR(names["DR. VARNOTEK"], 2000, 150);
  EXPECT_NEAR(names["DR. TORVE"], 1000, 120);
  EXPECT_NEAR(names["DR. OLMANE"], 1000, 120);
}

TEST_F(MessageWindowTest, WithoutAWindowNothingShowsAndTheCallbackNeverRuns) {
  engine::GameObject::Destroy(window->gameObject());
  Frame();
  int done = 0;
  // The fixture's pointer is stale by now, so the checks go through static calls alone.
  WindowMessage::ShowMessage("LOST", Utils::Delegates::Callback([&done] { ++done; }));
  EXPECT_FALSE(WindowMessage::Opened());
  EXPECT_EQ(done, 0);
}

TEST_F(MessageWindowTest, ACounterHoldsItsNumberWhilePaused) {
  engine::GameObject* g =
      engine::ui::Node("Counter", canvas->gameObject(), glm::vec2(100), glm::vec2(0), glm::vec2(0.5f));
  g->SetActive(false);
  auto* counter = g->AddComponent<CounterGUI>();
  counter->label = engine::ui::Label("Digits", g, glm::vec2(100), glm::vec2(0), 40);
  counter->StartCounter();
  std::vector<std::string> shown;
  for (int step = 0; step < 8; ++step) {
    shown.push_back(g->activeSelf() ? counter->label->text() : "hidden");
    // Paused after the sample of step 1, so steps 2 to 4 repeat 02. Time runs again from step 4,
    // which gives 01 at step 5 and a hidden counter, not 00, at step 6.
    if (step == 1) engine::Time::setTimeScale(0);
    if (step == 4) engine::Time::setTimeScale(1);
    Run(1.0);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"03", "02", "02", "02", "02", "01", "hidden", "hidden"}));
  // Started again at 0: it hides at once.
  counter->StartCounter();
  // StartCounter goes on from the number left by the first run; a fresh 3 would have shown the
  // counter again.
  EXPECT_FALSE(g->activeSelf());
}
