// Translated labels: the phrase of the current language at every enabling, and the font that
// suits the table shown (the Cyrillic face for the Russian table, whoever reads it).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Text.h"
#include "foundation/EventManager.h"
#include "text/LabelFontIniter.h"
#include "text/LabelTranslator.h"
#include "text/LocalisationForText.h"
#include "text/Phrase.h"

namespace {

using engine::GameObject;

// Gives a test its own storage file, a canvas to hang labels on and a device language it can pick.
// The language state and the two faces are static, so they are reset on the way in and on the way
// out; otherwise the choice made in one test would decide what the next one sees.
class LabelTranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto dir = std::filesystem::path(BM_TEST_OUTPUT_DIR) / "labels";
    std::filesystem::create_directories(dir);
    path = (dir / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db")).string();
    // A file left by an earlier run could still hold a stored language, which wins over the
    // device's.
    std::filesystem::remove(path);
    store.Open(path);
    // The store dies with the fixture, so TearDown must put the previous one back before the
    // current pointer is left dangling.
    previous = engine::Storage::SetCurrent(&store);
    GameObject::Create("events")->AddComponent<EventManager>();
    Phrase::ResetForTests();
    LabelFontIniter::ResetForTests();
    Device(SystemLanguage::English);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    engine::Storage::SetCurrent(previous);
    // The source set by Device outlives the test, so the real lookup goes back in here.
    Phrase::SetDeviceLanguageSource([] { return static_cast<int>(DeviceSystemLanguage()); });
    Phrase::ResetForTests();
    LabelFontIniter::ResetForTests();
  }
  void Device(SystemLanguage l) {
    Phrase::SetDeviceLanguageSource([l] { return static_cast<int>(l); });
  }
  // A label object whose translating component is set up before it wakes, as a scene gives it.
  template <class T>
  GameObject* Label(int id, bool initFont = true) {
    world.BeginBuild();
    GameObject* g = GameObject::Create("Label", &canvas->transform());
    g->AddComponent<engine::RectTransform>();
    g->AddComponent<engine::Text>();
    T* t = g->AddComponent<T>();
    t->idPhrase = id;
    // The branch is dropped at compile time for another T, so that type needs no initFont member;
    // the argument then has no effect.
    if constexpr (std::is_same_v<T, LabelTranslator>) t->initFont = initFont;
    world.EndBuild();
    return g;
  }
  static std::string Text(GameObject* g) { return g->GetComponent<engine::Text>()->text(); }
  // at() throws for an id the table lacks, so a wrong id ends the test instead of comparing with
  // an empty text.
  static std::string In(const Localistaion::PhraseTable& t, int id) { return Localistaion::GetPhrases(t).at(id); }

  engine::World world;
  engine::Storage store;
  engine::Storage* previous = nullptr;
  std::string path;
  GameObject* canvas = nullptr;
};

}  // namespace

// Both label components go through the same steps: German from the device, a switch to French that
// must not touch a shown label, then off and on, which runs the enabling again and fetches the
// French text.
TEST_F(LabelTranslatorTest, ShowsTheLanguageOfItsLastEnabling) {
  Device(SystemLanguage::German);
  GameObject* a = Label<LabelTranslator>(0);
  GameObject* b = Label<Utils::GUI::LocalisationForText>(0);
  for (GameObject* g : {a, b}) EXPECT_EQ(Text(g), In(Localistaion::Deutsch(), 0));
  Phrase::SetNewLanguage(static_cast<int>(SystemLanguage::French));
  for (GameObject* g : {a, b}) EXPECT_EQ(Text(g), In(Localistaion::Deutsch(), 0)) << "no change while shown";
  for (GameObject* g : {a, b}) {
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_EQ(Text(g), In(Localistaion::French(), 0)) << "the new language when shown again";
  }
}

TEST_F(LabelTranslatorTest, PhraseMissingFromEveryTableLeavesTheLabelEmpty) {
  // 221 lies in a gap of the id list, between 220 and 222.
  GameObject* g = Label<LabelTranslator>(221);
  EXPECT_EQ(Text(g), "");
}

TEST_F(LabelTranslatorTest, CyrillicFontWheneverTheRussianTableIsShown) {
  using L = SystemLanguage;
  struct Case {
    const char* what;
    L device;
    int stored;  // -1: nothing stored
    bool cyrillic;
  };
  // A stored language beats the device's: in the first row the device says English, but the stored
  // 30 selects the Russian table and with it the Cyrillic face. Ukrainian and Belarusian readers
  // are served from the Russian table too.
  const Case cases[] = {
      {"stored Russian, before any lookup", L::English, 30, true},
      {"device Russian", L::Russian, -1, true},
      {"device Ukrainian", L::Ukrainian, -1, true},
      {"device Belarusian", L::Belarusian, -1, true},
      {"stored Ukrainian", L::German, 38, true},
      {"German", L::German, -1, false},
      {"Japanese, served in English", L::Japanese, -1, false},
      {"Arabic", L::Arabic, -1, false},
  };
  for (const Case& c : cases) {
    // What the row before looked up and loaded must be forgotten before this row sets its
    // language, since the label made below has to do the first lookup itself.
    Phrase::ResetForTests();
    LabelFontIniter::ResetForTests();
    store.DeleteAll();
    if (c.stored >= 0) store.SetInt(Phrase::LANGUAGE, c.stored);
    Device(c.device);
    // The first label of the run, made before anything was looked up.
    GameObject* g = Label<LabelTranslator>(0);
    const auto& font = g->GetComponent<engine::Text>()->font();
    // Both faces are loaded whichever one the label uses. Without this check two null fonts would
    // compare equal below.
    ASSERT_TRUE(LabelFontIniter::CyrilicFont && LabelFontIniter::NormalFont);
    EXPECT_EQ(font, c.cyrillic ? LabelFontIniter::CyrilicFont : LabelFontIniter::NormalFont) << c.what;
    if (c.cyrillic) {
      EXPECT_EQ(Text(g), In(Localistaion::Ru(), 0)) << c.what;
    }
  }
}

TEST_F(LabelTranslatorTest, FontsAreTheTwoPixelFacesLoadedOnce) {
  GameObject* a = Label<LabelTranslator>(0);
  const auto cyr = LabelFontIniter::CyrilicFont;
  const auto normal = LabelFontIniter::NormalFont;
  ASSERT_TRUE(cyr && normal);
  EXPECT_EQ(normal->family(), "Unifont");
  // Either family will do; what counts is that the face can draw Russian letters, which the next
  // check tries with one of them.
  EXPECT_TRUE(cyr->family().starts_with("Terminus") || cyr->family() == "Unifont") << cyr->family();
  EXPECT_TRUE(cyr->HasGlyph(U'Я'));
  // A label of the other component kind must find the faces already there; a second load would
  // change the pointer.
  Label<Utils::GUI::LocalisationForText>(1);
  EXPECT_EQ(LabelFontIniter::CyrilicFont, cyr) << "shared, not loaded per label";
  EXPECT_EQ(a->GetComponent<engine::Text>()->font(), normal);
  // A language change reaches the font the next time the label is shown.
  Phrase::SetNewLanguage(static_cast<int>(SystemLanguage::Russian));
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(a->GetComponent<engine::Text>()->font(), cyr);
}

TEST_F(LabelTranslatorTest, OneFontComponentPerLabel) {
  GameObject* g = Label<LabelTranslator>(0);
  world.BeginBuild();
  g->AddComponent<LabelTranslator>();
  // Both translators want a font component on the same object and have to share the one the first
  // label added.
  g->AddComponent<Utils::GUI::LocalisationForText>();
  world.EndBuild();
  EXPECT_EQ(g->GetComponents<LabelFontIniter>().size(), 1u);
  // Turning initFont off leaves out the font component, yet the text is still translated.
  GameObject* plain = Label<LabelTranslator>(0, /*initFont=*/false);
  EXPECT_TRUE(plain->GetComponents<LabelFontIniter>().empty());
  EXPECT_EQ(Text(plain), In(Localistaion::En(), 0));
}
