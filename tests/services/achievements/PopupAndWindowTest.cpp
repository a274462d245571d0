// The unlock popup and the achievements window as the game drives them: one of each for the
// whole run, what they show, when the popup goes, the gold band, the close command; and the 29
// badges, each its own.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"
#include "level/input/ControlManager.h"
#include "services/achievements/AchievementIcons.h"
#include "services/achievements/AchievementsData.h"
#include "services/achievements/AchievementsManager.h"
#include "services/achievements/HintAchievements.h"
#include "services/achievements/WindowAchievements.h"
#include "support/ProgressFixture.h"

using AchievementsGame::AchievementsData;
using AchievementsGame::AchievementsManager;
using Controls::ControlManager;
using engine::GameObject;

namespace {

// Unlocks go in through AchievementsManager and commands through ControlManager, and the tests
// read the results off the public widgets of the popup and the window. The achievement counts live
// in the fixture's store, with AchievementsData caching on top of it, so a test that changes the
// store after the data has been read clears that cache before it opens the window again. Time
// moves only when a test runs frames, which makes the popup's 3 seconds and its icon load exact to
// step through. The badge test at the end needs no world: it draws the icons straight into
// canvases and compares pixels.
class PopupAndWindowTest : public ProgressFixture {
 protected:
  void Frames(int n) {
    // Short steps for work that needs a frame or two to finish, such as the icon load or the
    // removal of a component.
    for (int i = 0; i < n; ++i) world().Frame(1.0 / 60);
  }
  std::shared_ptr<engine::Sprite> Icon(const std::string& key) {
    return engine::Resources::Load<engine::Sprite>(AchievementIcons::PATH + key);
  }
  void CompleteAll() {
    // Stores exactly the goal of each row, so a goal of 1000 gets 1000. The cache is dropped
    // afterwards, as counts read earlier could otherwise still be served.
    for (const auto& row : AchievementsData::ListAllAchs()) store().SetInt(row.key, row.needed);
    AchievementsData::ClearCache();
  }
  // The texts of the window's row for a key.
  const WindowAchievements::Row& RowOf(WindowAchievements* w, const std::string& key) {
    // Relies on the window building its rows in the order of ListAllAchs, since the index found in
    // one list is used in the other.
    const auto all = AchievementsData::ListAllAchs();
    for (size_t i = 0; i < all.size(); ++i)
      if (key == all[i].key) return w->rows()[i];
    // An unknown key gives the first row, so a misspelt key shows up as wrong texts and not as an
    // error. The window must have at least one row.
    return w->rows().front();
  }
};

}  // namespace

TEST_F(PopupAndWindowTest, OnePopupForTheWholeRunShowsUnlocksInEveryScene) {
  // Both scenes ask for a popup on loading. The second request must leave the first popup in
  // place, which the pointer comparison after the second load checks.
  engine::SceneManager::RegisterScene(40, "First", [](engine::Scene&) { HintAchievements::Create(); });
  engine::SceneManager::RegisterScene(41, "Second", [](engine::Scene&) { HintAchievements::Create(); });
  world().LoadSceneNow(40);
  HintAchievements* popup = HintAchievements::instance.get();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->gameObject()->activeSelf()) << "hidden until an unlock";
  world().LoadSceneNow(41);
  EXPECT_EQ(HintAchievements::instance.get(), popup);
  // A copy put in a scene by hand goes away at once.
  engine::Weak<HintAchievements> copy = GameObject::Create("Copy")->AddComponent<HintAchievements>();
  // One frame is enough for the copy to be gone; the weak pointer then tests false.
  Frames(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(HintAchievements::instance.get(), popup);

  AchievementsManager::RegisterAction("EASY_MONEY");
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->nameText->text(), "EASY MONEY");
  EXPECT_EQ(popup->descriptionText->text(), "COMPLETE FIRST LEVEL");
  // The texts are right within the call, but the icon is loaded separately and is checked only
  // after two frames.
  Frames(2);
  EXPECT_EQ(popup->icon->sprite, Icon("EASY_MONEY"));
  // With the two frames above this makes about 2.83 s, just short of the limit; the next 0.3 s
  // brings it to about 3.13 s, just past it.
  world().RunFor(2.8, 0.05);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  world().RunFor(0.3, 0.05);
  EXPECT_FALSE(popup->gameObject()->activeSelf()) << "gone 3 s after it came";
}

TEST_F(PopupAndWindowTest, TheLatestUnlockWinsTextsIconAndTheSlide) {
  HintAchievements* popup = HintAchievements::Create();
  // Two unlocks with no frame between them: the icon of the first is still on its way when the
  // second takes over the popup.
  AchievementsManager::RegisterAction("DROP");
  AchievementsManager::RegisterAction("PRESENT");
  EXPECT_EQ(popup->nameText->text(), "GIFT");
  Frames(3);
  EXPECT_EQ(popup->icon->sprite, Icon("PRESENT")) << "the first show's icon load does not win";
  // About 2.05 s into the show of PRESENT, so the popup is still up when the next unlock comes.
  world().RunFor(2.0, 0.05);
  AchievementsManager::RegisterAction("BOSS_1");
  EXPECT_LT(popup->shownFor(), 0.1) << "a new unlock starts the slide again";
  // By now about 4.55 s have passed since PRESENT. The popup can still be up only because BOSS_1
  // restarted its time.
  world().RunFor(2.5, 0.05);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->nameText->text(), "BOSS MONGRAS");
  EXPECT_EQ(popup->icon->sprite, Icon("BOSS_1"));
}

TEST_F(PopupAndWindowTest, WithoutAPopupUnlocksStillCount) {
  // No popup has been created in this test, so the unlock has to be recorded without one.
  AchievementsManager::RegisterAction("EASY_MONEY");
  EXPECT_TRUE(AchievementsData::IsComplete("EASY_MONEY"));
}

TEST_F(PopupAndWindowTest, TheWindowListsEveryAchievementAndHidesTheSecretsNotFound) {
  // The counts cover the different looks of a row: a secret under way, a finished achievement, an
  // open one under way and a count beyond its goal.
  store().SetInt("SCARED_BIRDS", 3);
  store().SetInt("DIVER", 20);
  store().SetInt("GRASSES_1000", 250);
  store().SetInt("RECORD_HOLDER", 75);  // an older run counted past the goal
  WindowAchievements* w = WindowAchievements::Create();
  EXPECT_FALSE(WindowAchievements::Opened());
  w->open();
  // Checked with ASSERT because the lookups below index into the rows.
  ASSERT_EQ(w->rows().size(), 29u);
  const auto& birds = RowOf(w, "SCARED_BIRDS");
  EXPECT_EQ(birds.name->text(), "? ? ?");
  EXPECT_EQ(birds.description->text(), "? ? ?");
  EXPECT_EQ(birds.count->text(), "3 / 50");
  EXPECT_NE(birds.icon->sprite, Icon("SCARED_BIRDS")) << "a padlock";
  EXPECT_FALSE(birds.tick->gameObject()->activeSelf());
  const auto& diver = RowOf(w, "DIVER");
  EXPECT_EQ(diver.name->text(), "DIVER");
  EXPECT_EQ(diver.icon->sprite, Icon("DIVER"));
  EXPECT_TRUE(diver.tick->gameObject()->activeSelf());
  EXPECT_EQ(RowOf(w, "GRASSES_1000").count->text(), "250 / 1000");
  // The count shown is capped at the goal: 75 stored reads as 50 of 50.
  EXPECT_EQ(RowOf(w, "RECORD_HOLDER").count->text(), "50 / 50");
  EXPECT_EQ(RowOf(w, "EASY_MONEY").description->text(), "COMPLETE FIRST LEVEL");
  EXPECT_FALSE(w->goldSubstrate->activeSelf());

  // The list scrolls by command and stops at its ends.
  ControlManager::Ensure();
  // Each command moves the list by one row, so two of them put the content at twice ROW_HEIGHT.
  ControlManager::DispatchCommand(ControlManager::CommandType::bottom);
  ControlManager::DispatchCommand(ControlManager::CommandType::bottom);
  auto* content = w->scroll()->content.get();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2 * WindowAchievements::ROW_HEIGHT);
  // Two of the five commands bring the list back to the top; the other three must leave it at 0
  // and not push it above.
  for (int i = 0; i < 5; ++i) ControlManager::DispatchCommand(ControlManager::CommandType::up);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(PopupAndWindowTest, TheGoldBandShowsExactlyWhenEveryAchievementIsComplete) {
  WindowAchievements* w = WindowAchievements::Create();
  CompleteAll();
  // Takes one achievement back after completing them all, so a single gap among 29 has to keep the
  // band hidden.
  store().SetInt("ROBOT_SECURITY", 0);
  AchievementsData::ClearCache();
  w->open();
  EXPECT_FALSE(w->goldSubstrate->activeSelf());
  // Closed and opened again because the test looks at what a fresh opening makes of the changed
  // store.
  w->close();
  store().SetInt("ROBOT_SECURITY", 1);
  AchievementsData::ClearCache();
  w->open();
  EXPECT_TRUE(w->goldSubstrate->activeSelf());
}

TEST_F(PopupAndWindowTest, CloseClosesTheWindowAndTheNextCloseNoLongerReachesIt) {
  ControlManager::Ensure();
  // Counted relative to what is already there, so listeners from elsewhere do not disturb the
  // test.
  const int before = ControlManager::ListenerCount(ControlManager::CommandType::close);
  WindowAchievements* w = WindowAchievements::Create();
  w->open();
  EXPECT_EQ(ControlManager::ListenerCount(ControlManager::CommandType::close), before + 1);
  ControlManager::DispatchCommand(ControlManager::CommandType::close);
  EXPECT_FALSE(WindowAchievements::Opened());
  EXPECT_EQ(ControlManager::ListenerCount(ControlManager::CommandType::close), before);
  // Nothing of the window listens any more, so this command must find it closed and leave it
  // closed.
  ControlManager::DispatchCommand(ControlManager::CommandType::close);
  EXPECT_FALSE(WindowAchievements::Opened());
  w->open();
  // Opening an open window must not add a second listener, or one close would later leave a stale
  // one behind.
  w->open();
  EXPECT_EQ(ControlManager::ListenerCount(ControlManager::CommandType::close), before + 1);
  w->close();
}

// Gold or silver follows the secret flag of the row, and each badge is compared with every later
// one, 29 * 28 / 2 = 406 pairs. Sizes and positions in the checks are for badges 64 pixels wide.
TEST(AchievementIconsTest, TwentyNineBadgesNoTwoAlikeGoldOrSilver) {
  std::vector<IconCanvas> icons;
  for (const auto& row : AchievementsData::ListAllAchs()) icons.push_back(AchievementIcons::Draw(row.key, 64));
  ASSERT_EQ(icons.size(), 29u);
  const auto all = AchievementsData::ListAllAchs();
  for (size_t a = 0; a < icons.size(); ++a) {
    // The rim, left of the centre: gold is warm, silver is not.
    const glm::vec4 rim = icons[a].At(3, 32);
    // The rim must be nearly opaque, or its colour would say little. Between the two limits on red
    // minus blue, 0.15 and 0.3, lies a gap, so a tint halfway between gold and silver fails for
    // either kind.
    EXPECT_GT(rim.a, 0.9f) << all[a].key;
    if (all[a].secret)
      EXPECT_LT(rim.r - rim.b, 0.15f) << all[a].key << " is silver";
    else
      EXPECT_GT(rim.r - rim.b, 0.3f) << all[a].key << " is gold";
    for (size_t b = a + 1; b < icons.size(); ++b) {
      // The symbols differ over a good part of the badge.
      int differing = 0;
      // Only the middle 40 by 40 pixels are compared, which keeps the rims out of the result. More
      // than 200 of these 1600, an eighth, have to differ.
      for (int y = 12; y < 52; ++y)
        for (int x = 12; x < 52; ++x) {
          // The differences of red, green and blue are added up; alpha is not counted, so two
          // pixels that differ only in opacity are taken as equal.
          const glm::vec4 d = glm::abs(icons[a].At(x, y) - icons[b].At(x, y));
          if (d.r + d.g + d.b > 0.3f) ++differing;
        }
      EXPECT_GT(differing, 200) << all[a].key << " and " << all[b].key << " look alike";
    }
  }

  // A sheet of all of them at their real size, for people to look at.
  constexpr int kSize = AchievementIcons::SIZE, kColumns = 6;
  // Six columns by five rows give 30 cells for 29 badges; the last cell keeps the white of the
  // fill.
  engine::Image sheet;
  sheet.width = kColumns * kSize;
  sheet.height = 5 * kSize;
  sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 255);
  for (size_t i = 0; i < all.size(); ++i) {
    const IconCanvas icon = AchievementIcons::Draw(all[i].key, kSize);
    // Fills row by row: badge 28 lands in column 4 of row 4, both counted from 0.
    const int ox = static_cast<int>(i % kColumns) * kSize, oy = static_cast<int>(i / kColumns) * kSize;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const glm::vec4 c = icon.At(x, y);
        // Four bytes a pixel, rows from the top. The cast comes first so that the product is made
        // in size_t.
        uint8_t* px = &sheet.rgba[(static_cast<size_t>(oy + y) * sheet.width + ox + x) * 4];
        const glm::vec3 back(0.36f, 0.5f, 0.26f);
        // The badge is laid over a green ground by its alpha, so the sheet itself is opaque and
        // its bytes are set to 255 in the fourth channel.
        const glm::vec3 mixed = glm::mix(back, glm::vec3(c), c.a);
        for (int k = 0; k < 3; ++k) px[k] = static_cast<uint8_t>(mixed[k] * 255);
        px[3] = 255;
      }
  }
  sheet.SavePNG(std::string(BM_TEST_OUTPUT_DIR) + "/achievement-icons.png");
}
