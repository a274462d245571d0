// The screen rows of the computer's settings window and the first launch, on made-up displays:
// what the platform lists, what is stored, where the screen goes.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/Window.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"
#include "foundation/ScenesList.h"
#include "ui/MenuSceneFixture.h"
#include "ui/settings/MonitorSelectorGUI.h"
#include "ui/settings/ScreenResolutionsController.h"
#include "ui/settings/WindowModeController.h"

namespace {

using engine::DisplayInfo;
using engine::Resolution;
using engine::Screen;

// With no modes given the list holds the native size alone, so Monitor({1920, 1080, 60}) offers
// exactly one resolution. A display without usable sizes therefore has to be asked for with an
// explicit {0, 0, 0} entry, since an empty list would be filled in here.
DisplayInfo Monitor(Resolution native, std::vector<Resolution> modes = {}) {
  DisplayInfo d;
  d.name = "Fake";
  d.native = native;
  d.modes = modes.empty() ? std::vector<Resolution>{native} : modes;
  return d;
}

class ScreenRowsTest : public MenuSceneFixture {
 protected:
  // These settings are static and outlive the fixture, so a test that turned the first-launch
  // switch on or faked its displays would otherwise change the next one. The fakes go before the
  // screen is reset, so the reset runs without them.
  void TearDown() override {
    ScreenResolutionsController::SwitchOnFirstLaunch = false;
    engine::Display::ClearFakeDisplays();
    Screen::ResetForTests();
    MenuSceneFixture::TearDown();
  }
  // The list is swapped first and the screen reset after it, so that the screen starts over on the
  // new displays. Tables call this once per case, and without the reset a case would begin at the
  // size the previous one chose.
  void Displays(std::vector<DisplayInfo> d) {
    engine::Display::SetFakeDisplays(std::move(d));
    Screen::ResetForTests();
  }
  // Home, its settings, the row's icon selected, then the presses.
  void OnRow(const char* item, std::initializer_list<Cmd> presses = {}) {
    Load(ScenesList::MAIN_SCENE);
    // A failed ASSERT in a helper leaves only the helper, not the test that called it. Callers
    // that go on to use the row therefore check it for null themselves.
    ASSERT_TRUE(Press("Settings"));
    ASSERT_TRUE(Press(item));
    for (Cmd c : presses) {
      Command(c);
      // A frame after each command lets the row handle one press before the next comes, so two
      // rights count as two steps.
      Frame();
    }
  }
  static ScreenResolutionsController* Row() {
    return engine::GameObject::FindObjectOfType<ScreenResolutionsController>();
  }
  // Returns -1 for a key that was never written, which keeps it apart from a stored 0, the value
  // FIRST_LAUNCH has once the launch is done.
  int Stored(const char* key) { return store().GetInt(key, -1); }
  std::string Label() { return Row()->labelResolution->text(); }
};

TEST_F(ScreenRowsTest, TheFirstLaunchTakesTheFirstDisplaysOwnSizeInFullScreenOnce) {
  // The two displays differ in size, so taking the second one would show up as 1920x1080.
  Displays({Monitor({2560, 1440, 60}), Monitor({1920, 1080, 60})});
  ScreenResolutionsController::SwitchOnFirstLaunch = true;
  Load(ScenesList::MAIN_SCENE);
  EXPECT_TRUE(Screen::fullScreen());
  EXPECT_EQ(Screen::width(), 2560);
  EXPECT_EQ(Screen::height(), 1440);
  EXPECT_EQ(Stored(ScreenResolutionsController::RESOLUTION_WIDTH), 2560);
  EXPECT_EQ(Stored(ScreenResolutionsController::RESOLUTION_HEIGHT), 1440);
  EXPECT_EQ(Stored(ScreenResolutionsController::FIRST_LAUNCH), 0);

  // The player goes back to a window; the next launch leaves it so.
  Screen::SetResolution(1280, 720, false);
  // Clearing the flag makes the next load count as a new start of the game. SwitchOnFirstLaunch is
  // still true here, so only the 0 stored under FIRST_LAUNCH keeps the window from being turned to
  // full screen again.
  StartScene::GameInited = false;
  Load(ScenesList::MAIN_SCENE);
  EXPECT_FALSE(Screen::fullScreen());
  EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(ScreenRowsTest, TheResolutionRowStepsThroughThePlatformsListWithoutRepeats) {
  // 1920x1080 at 60 stands here twice and must be listed once, while the same size at 144 stays a
  // separate entry. The row then has three entries: index 0 is 1280x720, 1 is 1920x1080 at 60 and
  // 2 is 1920x1080 at 144.
  const std::vector<Resolution> modes{{1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 60}, {1920, 1080, 144}};
  const struct {
    const char* what;
    std::vector<Resolution> modes;
    int storedWidth;  // 0: the stored size is not in the list
    std::initializer_list<Cmd> presses;
    size_t listed;
    int current;
    Resolution screen;  // where the screen is after the presses
    const char* label;
  } cases[] = {
      {"the stored size found", modes, 1920, {}, 3, 1, {2560, 1440, 60}, "1920x1080"},
      {"right: the other refresh rate", modes, 1920, {Cmd::right}, 3, 2, {1920, 1080, 144}, "1920x1080"},
      {"right again wraps", modes, 1920, {Cmd::right, Cmd::right}, 3, 0, {1280, 720, 60}, "1280x720"},
      {"a size not listed: right takes the first", modes, 0, {Cmd::right}, 3, 0, {1280, 720, 60}, "1280x720"},
      {"a size not listed: left takes the last", modes, 0, {Cmd::left}, 3, 2, {1920, 1080, 144}, "1920x1080"},
      {"no sizes at all", {{0, 0, 0}}, 1920, {Cmd::right, Cmd::left}, 0, -1, {2560, 1440, 60}, "1920x1080"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    store().DeleteAll();
    Displays({Monitor({2560, 1440, 60}, c.modes)});
    // A storedWidth of 0 puts 800x600 in the store, a well-formed size that no case lists.
    // Otherwise the pair is 1920x1080.
    store().SetInt(ScreenResolutionsController::RESOLUTION_WIDTH, c.storedWidth ? c.storedWidth : 800);
    store().SetInt(ScreenResolutionsController::RESOLUTION_HEIGHT, c.storedWidth ? 1080 : 600);
    OnRow("ResolutionRow", c.presses);
    ASSERT_NE(Row(), nullptr);
    EXPECT_EQ(Row()->resolutions.size(), c.listed);
    EXPECT_EQ(Row()->currentRes, c.current);
    // The comparison takes in the refresh rate, which the label does not show: 60 and 144 both
    // read "1920x1080".
    EXPECT_EQ(Screen::currentResolution(), c.screen);
    EXPECT_EQ(Label(), c.label);
    // The click sounds only when a press really changed the size, so it stays silent without
    // presses and also when there is nothing to step through.
    EXPECT_EQ(Row()->audioSource->isPlaying(), c.presses.size() > 0 && c.listed > 0);
  }
}

TEST_F(ScreenRowsTest, ABrokenStoredSizeShowsTheScreensOwn) {
  Displays({Monitor({1920, 1080, 60})});
  // One side is negative and the other far too large. Neither is used: the label falls back to the
  // screen's 1920x1080, which is also the only listed size and so index 0.
  store().SetInt(ScreenResolutionsController::RESOLUTION_WIDTH, -5);
  store().SetInt(ScreenResolutionsController::RESOLUTION_HEIGHT, 99999);
  OnRow("ResolutionRow");
  EXPECT_EQ(Label(), "1920x1080");
  EXPECT_EQ(Row()->currentRes, 0);
}

TEST_F(ScreenRowsTest, TheDisplayRowMovesToTheNextDisplayAndReadsAStaleOneAsTheFirst) {
  const DisplayInfo one = Monitor({2560, 1440, 60}), two = Monitor({1920, 1080, 60});
  const struct {
    const char* what;
    std::vector<DisplayInfo> displays;
    int stored;
    int after;  // stored after one `right`; -1 nothing stored
    const char* label;
    Resolution screen;
    bool grey;
  } cases[] = {
      {"from the second display to the first", {one, two}, 1, 0, "1", {2560, 1440, 60}, false},
      {"a display since removed counts as the first", {one, two}, 5, 1, "2", {1920, 1080, 60}, false},
      {"one display: nothing to choose", {one}, -1, -1, "1", {2560, 1440, 60}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    store().DeleteAll();
    Displays(c.displays);
    // A negative number leaves the key out, which is how the case of a player who never chose a
    // display is set up.
    if (c.stored >= 0) store().SetInt(MonitorSelectorGUI::SELECT_MONITOR, c.stored);
    OnRow("DisplayRow", {Cmd::right});
    auto* row = engine::GameObject::FindObjectOfType<MonitorSelectorGUI>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(store().GetInt(MonitorSelectorGUI::SELECT_MONITOR, -1), c.after >= 0 ? c.after : -1);
    EXPECT_EQ(row->textCurrentMonitor->text(), c.label);
    EXPECT_EQ(Screen::currentResolution(), c.screen);
    EXPECT_EQ(row->images.at(0)->color == row->colorDeactivated, c.grey);
    EXPECT_EQ(row->audioSource->isPlaying(), !c.grey);
  }
}

TEST_F(ScreenRowsTest, TheWindowRowSwapsFullScreenAndWindowOnEitherArrow) {
  Displays({Monitor({1920, 1080, 60})});
  OnRow("WindowModeRow");
  ASSERT_FALSE(Screen::fullScreen());
  for (Cmd c : {Cmd::left, Cmd::right, Cmd::right}) {
    const bool before = Screen::fullScreen();
    // No frame is run after the command, so the swap has to happen while the command is handled.
    Command(c);
    EXPECT_NE(Screen::fullScreen(), before);
  }
  // Off the row the arrows leave the screen alone.
  ASSERT_TRUE(Press("ResolutionRow"));
  // The three presses above went from window to full screen, back, and to full screen again, so
  // the left arrow below would visibly change something if the row still listened.
  const bool now = Screen::fullScreen();
  Command(Cmd::left);
  EXPECT_EQ(Screen::fullScreen(), now);
}


TEST_F(ScreenRowsTest, TheSlideshowTurnsEveryTwoRealSecondsAlsoWhilePaused) {
  Load(ScenesList::MAIN_SCENE);
  // Game time stands still from here on, so a slideshow counting scaled seconds would never leave
  // its first picture.
  engine::Time::setTimeScale(0);
  ASSERT_TRUE(Press("Settings"));
  auto shown = [] {
    for (const char* f : {"FullScreen", "Window", "TwoDisplays"})
      if (engine::UIProbe::Find("Slideshow/" + std::string(f))) return std::string(f);
    return std::string("none");
  };
  std::vector<std::string> seen{shown()};
  // Three turns of two seconds show each of the three pictures and then the first again, which
  // proves the wrap as well.
  for (int step = 0; step < 3; ++step) {
    Run(2.0);
    seen.push_back(shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"FullScreen", "Window", "TwoDisplays", "FullScreen"}));
}


TEST_F(ScreenRowsTest, TheWindowOpensAsItWasLeft) {
  Displays({Monitor({2560, 1440, 60}), Monitor({1920, 1080, 60})});
  const struct {
    const char* what;
    bool firstLaunchDone;
    int width, height, display, full;
    engine::WindowOptions expected;
  } cases[] = {
      {"before the first launch: as the options say", false, 1920, 1080, 1, 1, {}},
      {"left in a window on the second display", true, 1600, 900, 1, 0,
       {"Brackenmoor", 1600, 900, engine::FullScreenMode::Windowed, 1}},
      {"left in full screen", true, 2560, 1440, 0, 1,
       {"Brackenmoor", 2560, 1440, engine::FullScreenMode::FullScreenWindow, 0}},
      {"a damaged size and a display since removed", true, 0, -3, 4, 1,
       {"Brackenmoor", 1280, 720, engine::FullScreenMode::FullScreenWindow, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    store().DeleteAll();
    if (c.firstLaunchDone) store().SetInt(ScreenResolutionsController::FIRST_LAUNCH, 0);
    store().SetInt(ScreenResolutionsController::RESOLUTION_WIDTH, c.width);
    store().SetInt(ScreenResolutionsController::RESOLUTION_HEIGHT, c.height);
    store().SetInt(MonitorSelectorGUI::SELECT_MONITOR, c.display);
    store().SetInt(ScreenResolutionsController::FULL_SCREEN, c.full);
    engine::WindowOptions o;
    ScreenResolutionsController::ApplyRemembered(o);
    EXPECT_EQ(o.width, c.expected.width);
    EXPECT_EQ(o.height, c.expected.height);
    EXPECT_EQ(o.mode, c.expected.mode);
    EXPECT_EQ(o.display, c.expected.display);
  }
  // What the game keeps as it ends.
  Screen::setFullScreen(true);
  ScreenResolutionsController::RememberScreen();
  EXPECT_EQ(store().GetInt(ScreenResolutionsController::FULL_SCREEN, -1), 1);
}

}  // namespace
