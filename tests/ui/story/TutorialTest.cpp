// Tutorial texts on the campaign levels that bring something new: once, 0.1 s into the level.
#include "engine/widgets/Text.h"
#include "text/Phrase.h"
#include "ui/KeptWindows.h"
#include "ui/UiFixture.h"
#include "ui/framework/WindowMessage.h"
#include "ui/story/TutorialController.h"

namespace {

// Plays campaign levels through a fixture and checks which tutorial texts the message window
// shows, when, and what is stored about them. Start() sets the level before it attaches the
// controller, Run() lets the delay pass, and Read() closes one window after another while
// collecting the texts, so tests call them in that order. Expected texts come from the phrase
// table by id, which keeps the checks independent of the language.
class TutorialTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    KeptWindows::MakeNow();
  }
  // The level scene's tutorial for the current level; none when it removed itself.
  TutorialController* Start(int level, const std::string& type = "Normal") {
    AtLevel(level, type);
    // The weak handle reads null once the controller has removed itself during the frame, which is
    // how a test tells a level with nothing to show.
    engine::Weak<TutorialController> t =
        engine::GameObject::Create("TutorialController")->AddComponent<TutorialController>();
    Frame();
    return t.get();
  }
  // Texts shown, one close after another.
  std::vector<std::string> Read() {
    std::vector<std::string> seen;
    // The limit of 10 ends the loop even if a window refuses to close; the overlong list then
    // fails the comparison.
    while (WindowMessage::Opened() && seen.size() < 10) {
      seen.push_back(WindowMessage::instance->label->text());
      Command(Cmd::close);
    }
    return seen;
  }
  static std::vector<std::string> Phrases(std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back(Phrase::GetPhrase(id));
    return out;
  }
};

}  // namespace

TEST_F(TutorialTest, TheFirstLevelExplainsTwiceOnceAndNeverAgain) {
  ASSERT_NE(Start(1), nullptr);
  Run(0.05);
  EXPECT_FALSE(WindowMessage::Opened()) << "not before 0.1 s";
  // Together with the 0.05 s above this makes 0.15 s, past the delay of 0.1 s.
  Run(0.1);
  EXPECT_EQ(Read(), Phrases({202, 203}));
  EXPECT_EQ(store().GetInt("TUTORIAL_MESSAGES1Normal"), 1);
  EXPECT_EQ(Start(1), nullptr) << "a replay shows nothing";
  Run(0.5);
  EXPECT_FALSE(WindowMessage::Opened());
}

TEST_F(TutorialTest, OnlyTheListedCampaignLevelsShowTextsInTheirOrder) {
  struct Case {
    int level;
    const char* type;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {31, "Normal", Phrases({208, 210})},
      {30, "Normal", Phrases({211})},
      {65, "Normal", Phrases({217, 218})},
      {2, "Normal", {}},
      {1, "Christmas", {}},
      {1, "Terminator", {}},
  };
  // The cases share one store without clashing because the key joins level and type, as in
  // TUTORIAL_MESSAGES30Normal.
  for (const Case& c : cases) {
    TutorialController* t = Start(c.level, c.type);
    EXPECT_EQ(t != nullptr, !c.texts.empty()) << c.type << " " << c.level;
    Run(0.2);
    EXPECT_EQ(Read(), c.texts) << c.type << " " << c.level;
    EXPECT_FALSE(store().HasKey("TUTORIAL_MESSAGES" + std::to_string(c.level) + c.type) && c.texts.empty());
  }
  EXPECT_EQ(TutorialController::MESSAGES().size(), 16u);
}

TEST_F(TutorialTest, TheDelayRunsInGameTime) {
  engine::Time::setTimeScale(0);
  Start(6);
  Run(1.0);
  EXPECT_FALSE(WindowMessage::Opened()) << "paused, the 0.1 s does not pass";
  engine::Time::setTimeScale(1);
  Run(0.2);
  EXPECT_EQ(Read(), Phrases({204}));
}

TEST_F(TutorialTest, TextsNoWindowShowedAreNotStoredAsShown) {
  engine::GameObject::Destroy(WindowMessage::instance->gameObject());
  Frame();
  Start(7);
  Run(0.2);
  EXPECT_EQ(store().GetInt("TUTORIAL_MESSAGES7Normal"), 0) << "they show on the next visit";
}
