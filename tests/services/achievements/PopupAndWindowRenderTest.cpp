// The popup and the achievements window drawn offscreen and read back, in a Latin, a Cyrillic,
// a right-to-left and a Chinese table; the pictures stay in test-output for people to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "foundation/SceneSetup.h"
#include "services/achievements/AchievementsData.h"
#include "services/achievements/AchievementsManager.h"
#include "services/achievements/HintAchievements.h"
#include "services/achievements/WindowAchievements.h"
#include "support/OffscreenRenderTest.h"
#include "text/LabelFontIniter.h"
#include "text/Phrase.h"

using AchievementsGame::AchievementsData;

namespace {

// Draws both widgets through the real renderer and judges the frames by counting pixels of a
// colour inside a rectangle, so the same checks work for each script without comparing glyphs. The
// fixture swaps its own store in as the current one, clears the static achievement, phrase and
// font state, and picks the language; the body then fills the store, builds both widgets and grabs
// one frame with the popup and one with the window. The static state outlives a test, which is why
// it is cleared both before and after.
constexpr int kW = 1280, kH = 720;

struct Language {
  SystemLanguage value;
  // Becomes part of the picture file names and of the test name, so it has to be unique and made
  // of plain letters or digits.
  const char* name;
};
const Language kLanguages[] = {{SystemLanguage::English, "en"},
                               {SystemLanguage::Russian, "ru"},
                               {SystemLanguage::Arabic, "ar"},
                               {SystemLanguage::Chinese, "zh"}};

class PopupAndWindowRenderTest : public OffscreenRenderTest, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    previous_ = engine::Storage::SetCurrent(&store_);
    AchievementsData::ClearCache();
    Phrase::ResetForTests();
    LabelFontIniter::ResetForTests();
    // Set after the resets and before the body creates a widget, so that the texts are made in
    // this language from the start.
    Phrase::SetLanguage(static_cast<int>(GetParam().value));
    CreateSceneEventManager();
  }
  void TearDown() override {
    // The base fixture goes first, while store_ is still current: whatever its teardown reads or
    // writes through Storage stays in the test's own store.
    OffscreenRenderTest::TearDown();
    AchievementsData::ClearCache();
    Phrase::ResetForTests();
    LabelFontIniter::ResetForTests();
    // store_ dies with the fixture, so the previous store must be current again before that.
    engine::Storage::SetCurrent(previous_);
  }
  // Pixels of a screen rectangle (top-left origin) that pass a test.
  template <class F>
  static int Count(const engine::Image& img, int x0, int y0, int x1, int y1, F pass) {
    // The right and bottom edges are left out, so 400..880 by 20..120 covers 480 * 100 = 48000
    // pixels. An empty or reversed rectangle counts 0.
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pass(img.At(x, y)) ? 1 : 0;
    return n;
  }
  // The limit on blue keeps white out: Gold needs blue under 140 where Light needs it over 200, so
  // no pixel passes both.
  static bool Gold(glm::u8vec4 p) { return p.r > 200 && p.g > 150 && p.b < 140; }
  static bool Light(glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
  // Blue has to lead red by more than 30, which rules out greys and whites of equal channels. The
  // sum is made in int, so a red of 250 gives 280 and does not wrap.
  static bool Blue(glm::u8vec4 p) { return p.b > 70 && p.b > p.r + 30; }

  engine::Storage store_;
  engine::Storage* previous_ = nullptr;
};

}  // namespace

TEST_P(PopupAndWindowRenderTest, PopupAndWindowAreDrawn) {
  OpenWindow(kW, kH);
  // A machine without a GL context skips the test rather than failing it.
  if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
  StartDrawing(true);
  AddMainCamera(glm::vec4(0.35f, 0.5f, 0.25f, 1));
  for (const char* key : {"EASY_MONEY", "DIVER", "BOSS_1", "BOSS_2", "DROP", "PRESENT"}) store_.SetInt(key, 99);
  store_.SetInt("SCARED_BIRDS", 12);
  store_.SetInt("GRASSES_1000", 450);

  // The popup has to exist before the unlock below, or there would be nothing to show it in.
  HintAchievements* popup = HintAchievements::Create();
  WindowAchievements* w = WindowAchievements::Create();
  AchievementsGame::AchievementsManager::UnlockAchievement("I_AM_IN_THE_TANK");
  // Thirty frames let the slide get well under way, yet end long before the popup's 3 seconds are
  // over.
  world.RunFor(0.5, 1.0 / 60);
  engine::Image shot = Frame();
  shot.SavePNG(OutputPath(std::string("achievement-popup-") + GetParam().name + ".png"));
  // The plate at the top centre, the name in gold, the description in white.
  EXPECT_GT(Count(shot, 400, 20, 880, 120, Blue), 20000);
  // The rectangle is asked of the label itself, so the check follows the layout instead of fixed
  // coordinates.
  const engine::Rect2D name = popup->nameText->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_GT(Count(shot, static_cast<int>(name.x), static_cast<int>(name.y), static_cast<int>(name.x + name.w),
                  static_cast<int>(name.y + name.h), Gold),
            40);
  const engine::Rect2D text = popup->descriptionText->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_GT(Count(shot, static_cast<int>(text.x), static_cast<int>(text.y), static_cast<int>(text.x + text.w),
                  static_cast<int>(text.y + text.h), Light),
            40);

  // Hidden first, so that the popup's own gold name cannot add to the gold counted in the second
  // frame.
  popup->hide();
  w->open();
  engine::Image list = Frame();
  list.SavePNG(OutputPath(std::string("achievements-window-") + GetParam().name + ".png"));
  // The first rows' names and counts have ink.
  for (int i = 0; i < 4; ++i) {
    const engine::Rect2D r =
        w->rows()[static_cast<size_t>(i)].name->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GT(Count(list, static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.w),
                    static_cast<int>(r.y + r.h), Gold),
              30)
        << "row " << i;
  }
  // The screen around the panel is dimmed.
  EXPECT_LT(list.At(20, 360).g, 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupAndWindowRenderTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });
