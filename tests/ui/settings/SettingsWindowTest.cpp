// The settings and language windows of the real home: reached by the gear, volume rows stepped
// by the row the player is on, a language chosen, stored and shown at once.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "foundation/ScenesList.h"
#include "foundation/VolumeManager.h"
#include "text/Phrase.h"
#include "ui/MenuSceneFixture.h"
#include "ui/framework/ProgressbarSegment.h"
#include "ui/settings/VolumeControllerGUI.h"
#include "ui/settings/WindowSelectLanguage.h"
#include "ui/settings/WindowSetting.h"

namespace {

using Volume = VolumeManager::TypeVolume;
// Marks a table row whose key is left out of the store. A case that needs a real negative level
// must use another number, as the one with -3 does.
constexpr float kNothingStored = -1;

class SettingsWindowTest : public MenuSceneFixture {
 protected:
  // Loads home afresh on each call, so that each table case gets windows built after its own
  // values were stored.
  void OpenSettings() {
    Load(ScenesList::MAIN_SCENE);
    ASSERT_TRUE(Press("Settings"));
    ASSERT_TRUE(Shown("WindowSettings"));
  }
  // Finds the row by the volume it controls and not by its node name, so a test can select one row
  // and look at another. Gives null when there is no such row.
  static VolumeControllerGUI* Row(Volume type) {
    for (auto* row : engine::GameObject::FindObjectsOfType<VolumeControllerGUI>())
      if (row->typeVolume == type) return row;
    return nullptr;
  }
  // A missing node and a node without text both give the same marker, so a failed comparison
  // prints something readable instead of ending on a null pointer.
  static std::string TextOf(const std::string& node) {
    engine::GameObject* g = engine::UIProbe::Find(node);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "(not shown)";
  }
  // Returns string literals, so callers compare the contents with EXPECT_STREQ and not the
  // addresses.
  static const char* IconShown(VolumeControllerGUI* row) {
    if (row->icoFullVolume->activeSelf()) return "full";
    if (row->icoNoVolume->activeSelf()) return "none";
    return row->icoMiddleVolume->activeSelf() ? "middle" : "no icon";
  }
};

TEST_F(SettingsWindowTest, TheGearOpensSettingsAndCloseGoesBackToTheMenu) {
  OpenSettings();
  EXPECT_FALSE(Shown("Play")) << "the menu gives way";
  EXPECT_TRUE(WindowSetting::Opened());
  Command(Cmd::close);
  Frames(2);
  EXPECT_TRUE(Shown("Play"));
  EXPECT_FALSE(Shown("WindowSettings"));
  EXPECT_FALSE(WindowSetting::Opened());
  // And the window's own button does the same.
  ASSERT_TRUE(Press("Settings"));
  ASSERT_TRUE(Press("Close"));
  EXPECT_TRUE(Shown("Play"));
}

TEST_F(SettingsWindowTest, VolumeRowsStepOnlyWhileTheirIconIsSelected) {
  const struct {
    const char* what;
    Volume type;
    float stored;
    const char* row;
    std::vector<Cmd> presses;
    float after;
    int bar;
    const char* icon;
    bool sample;
  } cases[] = {
      {"music starts at 0.8", Volume::MUSIC, kNothingStored, "MusicRow", {}, 0.8f, 80, "full", false},
      {"two steps down", Volume::MUSIC, kNothingStored, "MusicRow", {Cmd::left, Cmd::left}, 0.6f, 60, "middle", true},
      {"nothing past the top", Volume::SOUND, kNothingStored, "SoundRow", {Cmd::right}, 1.0f, 100, "full", false},
      {"down to silence", Volume::SOUND, 0.1f, "SoundRow", {Cmd::left}, 0.0f, 0, "none", true},
      {"another row's icon selected", Volume::SOUND, 0.5f, "MusicRow", {Cmd::left}, 0.5f, 50, "middle", false},
      {"a stored level out of range", Volume::SOUND, 7.5f, "SoundRow", {}, 1.0f, 100, "full", false},
      {"a stored level below zero", Volume::MUSIC, -3.0f, "MusicRow", {Cmd::right}, 0.9f, 90, "full", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    store().DeleteAll();
    if (c.stored != kNothingStored) store().SetFloat(VolumeManager::types().at(c.type), c.stored);
    OpenSettings();
    ASSERT_TRUE(Press(c.row));  // a click on the icon only selects the row
    VolumeControllerGUI* row = Row(c.type);
    ASSERT_NE(row, nullptr);
    for (Cmd p : c.presses) {
      Command(p);
      Frame();
    }
    // Repeated steps of 0.1 do not add up exactly in binary, so the level is compared with a
    // tolerance, while the bar's whole number can be compared exactly.
    EXPECT_FLOAT_EQ(VolumeManager::GetVolume(c.type), c.after);
    EXPECT_EQ(row->progressbar->currentProgress, c.bar);
    EXPECT_STREQ(IconShown(row), c.icon);
    EXPECT_EQ(row->audioSource->isPlaying(), c.sample);
  }
}

TEST_F(SettingsWindowTest, FrenchIsStoredShownAtOnceAndSettingsComeBackInIt) {
  OpenSettings();
  ASSERT_TRUE(Press("Language"));
  EXPECT_FALSE(Shown("WindowSettings"));
  EXPECT_TRUE(WindowSelectLanguage::Opened());
  EXPECT_TRUE(Shown("English/Current"));
  EXPECT_FALSE(Shown("French/Current"));
  EXPECT_EQ(TextOf("Arabic/Name"), "العربية");

  ASSERT_TRUE(Press("French"));
  // The choice is stored by the press itself, before the window is closed.
  EXPECT_EQ(store().GetInt(Phrase::LANGUAGE, -1), 14);
  EXPECT_TRUE(Shown("French/Current"));
  EXPECT_FALSE(Shown("English/Current"));
  EXPECT_EQ(TextOf("WindowSettingsLanguage/Panel/Title"), Phrase::GetPhrase(0)) << "the window's title re-laid";
  // The title check above compares with a lookup in the current language and would also pass if
  // nothing had changed. This one fails if the phrase is still the English word.
  EXPECT_NE(Phrase::GetPhrase(0), "LANGUAGE");

  // One close shuts the language window only; the settings come back in French.
  Command(Cmd::close);
  Frames(2);
  EXPECT_FALSE(WindowSelectLanguage::Opened());
  // The first close must be used up by the language window. If it reached the settings too, the
  // menu would be showing here already.
  ASSERT_TRUE(Shown("WindowSettings"));
  EXPECT_EQ(TextOf("Language/Caption"), Phrase::GetPhrase(0));
  Command(Cmd::close);
  Frames(2);
  EXPECT_TRUE(Shown("Play"));
}

TEST_F(SettingsWindowTest, TheLanguageWindowReturnsToTheVariantThatOpenedIt) {
  // Set before home is loaded, so that the gear leads to the mobile settings window. The language
  // window must then return to that one and not to the desktop variant.
  StateItemForPlatform::IsMobilePlatform = true;
  Load(ScenesList::MAIN_SCENE);
  ASSERT_TRUE(Press("Settings"));
  ASSERT_TRUE(Shown("WindowSettingsMobile"));
  ASSERT_TRUE(Press("Language"));
  ASSERT_TRUE(Press("Close"));
  EXPECT_TRUE(Shown("WindowSettingsMobile"));
  EXPECT_FALSE(Shown("WindowSettings"));
}

}  // namespace
