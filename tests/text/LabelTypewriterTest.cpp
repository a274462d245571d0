// The typewriter: one character at a time in real time, whole characters of any script, and a
// text hidden mid-typing shown whole when it comes back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/widgets/TextMesh.h"
#include "engine/widgets/TextShaper.h"
#include "text/Phrase.h"
#include "text/TextMeshWriter.h"

namespace {

using engine::GameObject;

// Notes every text the mesh shows, after the frame's routines have run, and lays it out as
// drawing would.
class Watcher : public engine::Component {
 public:
  // Must be set before the first frame, as LateUpdate uses it unchecked; Writer does so before the
  // object wakes.
  engine::TextMesh* mesh = nullptr;
  // The real time of a frame and the text that was new in it. Frames that repeat the last text add
  // nothing, so typing three characters gives three entries.
  std::vector<std::pair<double, std::string>> seen;
  void LateUpdate() override {
    mesh->layout();
    // An empty mesh is not noted until a first text has been seen; after that, a clearing counts
    // as a change like the others.
    if (seen.empty() ? !mesh->text().empty() : seen.back().second != mesh->text())
      seen.emplace_back(engine::Time::realtimeSinceStartup(), mesh->text());
  }
};

class LabelTypewriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Phrase::ResetForTests();
    Phrase::SetDeviceLanguageSource([] { return static_cast<int>(SystemLanguage::English); });
  }
  void TearDown() override {
    Phrase::SetDeviceLanguageSource([] { return static_cast<int>(DeviceSystemLanguage()); });
    Phrase::ResetForTests();
  }
  // Builds a caption and points mesh and watcher at it, so after a second call both fields mean
  // the newer caption. The mesh starts with a leftover text to show that waking clears it.
  TextMeshWriter* Writer(const std::string& phrase, float delay = 0, int id = 0, bool play = true) {
    world.BeginBuild();
    GameObject* g = GameObject::Create("Caption");
    mesh = g->AddComponent<engine::TextMesh>();
    mesh->setText("left over from the scene");
    TextMeshWriter* w = g->AddComponent<TextMeshWriter>();
    w->phrase = phrase;
    w->delayToShow = delay;
    w->idPhrase = id;
    w->playOnAwake = play;
    watcher = g->AddComponent<Watcher>();
    watcher->mesh = mesh;
    world.EndBuild();
    return w;
  }
  // Steps of 0.01 s are finer than the 0.05 s between characters, so the Watcher sees each prefix
  // in a frame of its own.
  void Run(double seconds) { world.RunFor(seconds, 0.01); }

  engine::World world;
  engine::TextMesh* mesh = nullptr;
  Watcher* watcher = nullptr;
};

}  // namespace

TEST_F(LabelTypewriterTest, TypesAfterItsDelayInRealTimeEvenWhilePaused) {
  engine::Time::setTimeScale(0);
  TextMeshWriter* w = Writer("ABC", 1.0f);
  EXPECT_EQ(mesh->text(), "") << "the scene's text is cleared at once";
  // After the 1 s delay the characters come at 1.00, 1.05 and 1.10 s and typing ends at 1.15 s, so
  // 1.2 s covers the whole run.
  Run(1.2);
  ASSERT_EQ(watcher->seen.size(), 3u);
  const char* texts[] = {"A", "AB", "ABC"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(watcher->seen[i].second, texts[i]);
    EXPECT_NEAR(watcher->seen[i].first, 1.0 + 0.05 * static_cast<double>(i), 1e-6);
  }
  EXPECT_FALSE(w->typing()) << "done 0.05 s after the last character";
  // The time scale is static and would otherwise stay at zero for the tests that follow.
  engine::Time::setTimeScale(1);
}

TEST_F(LabelTypewriterTest, StepsByCharacterInEveryScript) {
  struct Case {
    const char* text;
    size_t characters;
  };
  // Characters and UTF-8 bytes differ in these texts: the two Chinese characters take six bytes,
  // MÄH takes four.
  const Case cases[] = {{"سلام", 4}, {"草坪", 2}, {"ЁЖИК", 4}, {"MÄH", 3}};
  for (const Case& c : cases) {
    TextMeshWriter* w = Writer(c.text);
    // Enough for one step per character and a little over. For the Chinese text that is 0.12 s,
    // while stepping through its six bytes would take 0.30 s and still be typing.
    Run(0.05 * static_cast<double>(c.characters) + 0.02);
    EXPECT_FALSE(w->typing()) << c.text << ": as many steps as characters, not bytes";
    ASSERT_EQ(watcher->seen.size(), c.characters) << c.text;
    for (size_t i = 0; i < c.characters; ++i) {
      const std::string& shown = watcher->seen[i].second;
      EXPECT_EQ(shown, engine::TextShaper::PrefixCharacters(c.text, i + 1));
      // A prefix cut inside a character would decode to the replacement character.
      EXPECT_EQ(engine::TextShaper::Decode(shown).find(U'\uFFFD'), std::u32string::npos) << "never half a character";
    }
    // Each prefix is laid out again, so a growing Arabic word joins as it grows.
    engine::TextStyle style;
    style.pixelSize = mesh->fontSize;
    EXPECT_EQ(mesh->layout().width, engine::TextShaper::Layout(c.text, style).width);
    EXPECT_GE(mesh->rasterRenders(), static_cast<int>(c.characters));
    GameObject::Destroy(w->gameObject());
  }
}

TEST_F(LabelTypewriterTest, HiddenMidTextShowsTheWholeTextWhenShownAgain) {
  TextMeshWriter* w = Writer("MOW THE LAWN");
  // M shows at 0 s, MO at 0.05 s and MOW at 0.10 s; the next character would be due at 0.15 s.
  Run(0.12);
  ASSERT_EQ(mesh->text(), "MOW");
  w->gameObject()->SetActive(false);
  Run(1);
  EXPECT_EQ(mesh->text(), "MOW") << "typing stops while hidden";
  w->gameObject()->SetActive(true);
  EXPECT_EQ(mesh->text(), "MOW THE LAWN");
  Run(1);
  EXPECT_EQ(mesh->text(), "MOW THE LAWN") << "and does not start over";
  // Shown again after it had finished: nothing changes either.
  w->gameObject()->SetActive(false);
  w->gameObject()->SetActive(true);
  EXPECT_EQ(mesh->text(), "MOW THE LAWN");
}

TEST_F(LabelTypewriterTest, FixedTextWinsOverThePhraseAndRestartsFromEmpty) {
  TextMeshWriter* w = Writer("XYZ", 0, /*id=*/183);
  EXPECT_EQ(w->phrase, "XYZ") << "the phrase id is not looked up";
  // The table pointer is null after the reset in SetUp, so it shows whether a lookup has happened
  // since.
  EXPECT_EQ(Phrase::Phrases(), nullptr) << "no lookup happened at all";
  // X shows at 0 s and XY at 0.05 s, so the Z due at 0.10 s is still to come when showLabel breaks
  // in.
  Run(0.07);
  ASSERT_EQ(mesh->text(), "XY");
  w->showLabel("12");
  EXPECT_EQ(mesh->text(), "");
  // Long enough for the old run's Z to turn up if that run were still going beside the new one.
  Run(0.2);
  EXPECT_EQ(mesh->text(), "12");
  EXPECT_FALSE(w->typing());

  // From here on mesh is the second caption's. Its phrase is filled in although it does not play.
  TextMeshWriter* looked = Writer("", 0, /*id=*/161, /*play=*/false);
  EXPECT_EQ(looked->phrase, Phrase::GetPhrase(161)) << "an empty phrase takes its id's text";
  Run(0.5);
  EXPECT_EQ(mesh->text(), "") << "without play on awake nothing is typed";
}
