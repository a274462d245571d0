/*
 * Checks how Phrase picks its language and texts, and how locale names map to a SystemLanguage.
 * Each fixture test opens its own database file, deleted beforehand, and installs it as the
 * current Storage. Phrase keeps static state, so ResetForTests in the middle of a test stands for
 * a new start of the program while the store lives on. Tests set a fake device language first,
 * then ask for a phrase or choose a language, and look at the text, the language number, the store
 * and the update count.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "text/Phrase.h"

namespace {
int g_updates = 0;
void CountUpdate() { ++g_updates; }

class PhraseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto dir = std::filesystem::path(BM_TEST_OUTPUT_DIR) / "phrase";
    std::filesystem::create_directories(dir);
    path = (dir / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db")).string();
    // A database left by an earlier run could hold a chosen language, which would win over the
    // fake device language.
    std::filesystem::remove(path);
    store.Open(path);
    previous = engine::Storage::SetCurrent(&store);
    engine::GameObject::Create("events")->AddComponent<EventManager>();
    EventManager::AddEventListener(Phrase::UPDATE_LANGUAGE, &CountUpdate);
    g_updates = 0;
    Phrase::ResetForTests();
  }
  void TearDown() override {
    // The store is a member and dies with the fixture, so the current pointer must leave it here.
    engine::Storage::SetCurrent(previous);
    Phrase::SetDeviceLanguageSource([] { return static_cast<int>(DeviceSystemLanguage()); });
    Phrase::ResetForTests();
  }
  void Device(SystemLanguage l) {
    Phrase::SetDeviceLanguageSource([l] { return static_cast<int>(l); });
  }
  static std::string Text(const Localistaion::PhraseTable& t, int id) { return Localistaion::GetPhrases(t).at(id); }
  engine::World world;
  engine::Storage store;
  engine::Storage* previous = nullptr;
  std::string path;
};
}  // namespace

TEST_F(PhraseTest, DeviceLanguageChoosesTheTable) {
  using L = SystemLanguage;
  struct Row {
    L device;
    const Localistaion::PhraseTable& table;
    int language;
  };
  const Row rows[] = {
      {L::Japanese, Localistaion::En(), 10},
      {L::Ukrainian, Localistaion::Ru(), 38},
      {L::Belarusian, Localistaion::Ru(), 3},
      {L::Russian, Localistaion::Ru(), 30},
      {L::Arabic, Localistaion::Arabic(), 1},
      {L::Chinese, Localistaion::Chines(), 6},
      {L::ChineseSimplified, Localistaion::Chines(), 40},
      {L::ChineseTraditional, Localistaion::Chines(), 41},
      {L::German, Localistaion::Deutsch(), 15},
      {L::Spanish, Localistaion::Spanish(), 34},
      {L::French, Localistaion::French(), 14},
      {L::Italian, Localistaion::Italian(), 21},
      {L::Korean, Localistaion::Korean(), 23},
      {L::Turkish, Localistaion::Turkish(), 37},
      {L::Unknown, Localistaion::En(), 10},
  };
  for (const Row& r : rows) {
    Phrase::ResetForTests();
    Device(r.device);
    // The language stays 0 until the first GetPhrase resolves it, so this check must come before
    // the next line. Ukrainian then gives 38 although its texts come from the Russian table, while
    // Japanese becomes 10, English.
    EXPECT_EQ(Phrase::Language(), 0);
    EXPECT_EQ(Phrase::GetPhrase(0), Text(r.table, 0)) << static_cast<int>(r.device);
    EXPECT_EQ(Phrase::Language(), r.language);
    // A language taken from the device is not written to the store; SetNewLanguage does that.
    EXPECT_FALSE(store.HasKey(Phrase::LANGUAGE));
  }
}

TEST_F(PhraseTest, FallsBackToEnglishThenToTheEmptyText) {
  Device(SystemLanguage::German);
  EXPECT_EQ(Phrase::GetPhrase(260), Text(Localistaion::En(), 260));
  // Id 221 ends as an empty text, even after the English fallback that serves 260.
  EXPECT_EQ(Phrase::GetPhrase(221), "");
  EXPECT_EQ(Phrase::GetPhrase(-5), "");
  EXPECT_EQ(Phrase::GetPhrase(5), Text(Localistaion::Deutsch(), 5));
}

TEST_F(PhraseTest, NewChoiceIsStoredUsedAndAnnouncedOnce) {
  Device(SystemLanguage::English);
  Phrase::SetNewLanguage(30);
  EXPECT_EQ(store.GetInt(Phrase::LANGUAGE), 30);
  EXPECT_EQ(g_updates, 1);
  EXPECT_EQ(Phrase::GetPhrase(0), Text(Localistaion::Ru(), 0));
  // A later start reads the stored choice, whatever the device says.
  Phrase::ResetForTests();
  Device(SystemLanguage::Korean);
  EXPECT_EQ(Phrase::GetPhrase(0), Text(Localistaion::Ru(), 0));
}

TEST_F(PhraseTest, ChoiceWithoutATableIsStoredAndServedInEnglish) {
  Device(SystemLanguage::German);
  Phrase::SetNewLanguage(22);
  EXPECT_EQ(store.GetInt(Phrase::LANGUAGE), 22);
  EXPECT_EQ(Phrase::Language(), 10);
  EXPECT_EQ(Phrase::GetPhrase(0), Text(Localistaion::En(), 0));
  Phrase::ResetForTests();
  // After the restart the stored 22 still leads to English; it does not give way to the German
  // device.
  EXPECT_EQ(Phrase::GetPhrase(0), Text(Localistaion::En(), 0));
}

TEST(SystemLanguage, LocaleNames) {
  struct Row {
    const char* locale;
    SystemLanguage value;
  };
  // A suffix such as ".UTF-8" does not matter. For Chinese the part after "zh" decides: CN is
  // simplified, Hant and TW are traditional.
  const Row rows[] = {{"de_DE.UTF-8", SystemLanguage::German},
                      {"zh_CN", SystemLanguage::ChineseSimplified},
                      {"zh-Hant", SystemLanguage::ChineseTraditional},
                      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                      {"pt", SystemLanguage::Portuguese},
                      {"uk_UA", SystemLanguage::Ukrainian},
                      {"xx", SystemLanguage::Unknown},
                      {"", SystemLanguage::Unknown}};
  for (const Row& r : rows) EXPECT_EQ(SystemLanguageFromLocale(r.locale), r.value) << r.locale;
}
