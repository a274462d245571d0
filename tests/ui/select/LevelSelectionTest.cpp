// The level selection (scene 2) as built for play: the campaign's cells on their pages, the
// start item and its glide, paging by drags, what the cells open, and the other two pages.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "foundation/LevelData.h"
#include "foundation/PrizeData.h"
#include "foundation/ScenesList.h"
#include "foundation/StartsData.h"
#include "ui/MenuSceneFixture.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/Star.h"
#include "ui/ranks/WindowCurrentRank.h"
#include "ui/select/ItemSelectCommics.h"
#include "ui/select/ItemSelectLevel.h"
#include "ui/select/LevelLayouts.h"
#include "ui/select/ScreenSelectLevel.h"
#include "ui/shop/PrizeConctroller.h"
#include "ui/shop/WundowUnblock.h"

namespace {

// Fixture for the level selection with the first fourteen campaign levels laid out. A test sets
// the stored progress first and then loads the scene, because the cells take their look from the
// progress as the scene is built. The helpers look up the screen, its cells and its menu anew on
// each call, so they stay right after another Load.
class LevelSelectionTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    // A level without a layout looks locked whatever the progress says, so a test that goes beyond
    // level 14 has to lay out more.
    for (int n = 1; n <= 14; ++n) LayOut("Normal", n);
  }
  // Levels 1 to n completed, as clearing them leaves the progress.
  static void Complete(int n) {
    // Level i gets a time of 30 + i seconds and opens level i + 1: after Complete(2), level 3 is
    // open and 4 is locked. No stars are saved here, and the cells show no time without them.
    for (int i = 1; i <= n; ++i) {
      LevelData::SetTimeLevelComplete(i, 30 + i, "Normal");
      LevelData::SetStatus(i + 1, "Normal", LevelData::Status::unblock);
    }
  }
  ScreenSelectLevel* Screen() { return engine::GameObject::FindObjectOfType<ScreenSelectLevel>(); }
  // Levels count from 1 and the list from 0. A number out of range throws from at() instead of
  // reading past the end.
  ItemSelectLevel* Cell(int n) { return Screen()->cells().at(static_cast<size_t>(n - 1)); }
  float StripX() { return Screen()->substrateItems->transform().localPosition().x; }
  // A null object counts as off, and so does one whose parent is hidden.
  static bool On(engine::GameObject* g) { return g && g->activeInHierarchy(); }
  MenuGUI* Menu() { return Screen()->menuGUI; }
  ItemSelectCommics* Comic(const std::string& name) {
    // Searches by the object's name and gives nullptr when there is no such comic, so callers
    // check the result before using it.
    for (ItemSelectCommics* c : Screen()->comics())
      if (c->gameObject()->name() == name) return c;
    return nullptr;
  }
  static glm::vec2 At(engine::Component* c) { return c->GetComponent<engine::RectTransform>()->anchoredPosition(); }
};

TEST_F(LevelSelectionTest, CellsStandOnTheirPagesLinesAndColumns) {
  Load(ScenesList::SELECTED_LEVEL);
  // A page holds 4 columns by 3 lines, with 206 units between columns and 204 between lines, and
  // pages are 1250 apart. Level 108 is the last cell of page 8: x = 8 * 1250 + 100 + 3 * 206 =
  // 10718, and y = -183 - 2 * 204 = -591.
  const struct {
    int level;
    float x, y;
    int page;
  } cases[] = {{1, 100, -183, 0}, {4, 718, -183, 0}, {5, 100, -387, 0}, {12, 718, -591, 0},
               {13, 1350, -183, 1}, {24, 1968, -591, 1}, {108, 10718, -591, 8}};
  ASSERT_EQ(Screen()->cells().size(), 108u);
  for (const auto& c : cases) {
    ItemSelectLevel* cell = Cell(c.level);
    const glm::vec2 at = cell->GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, c.x) << c.level;
    EXPECT_FLOAT_EQ(at.y, c.y) << c.level;
    EXPECT_EQ(cell->NumberPage(), c.page) << c.level;
    EXPECT_EQ(cell->gameObject()->name(), std::to_string(c.level));
  }
  EXPECT_FLOAT_EQ(Screen()->substrateItems->sizeDelta.x, 10984);
  // One menu row runs across the nine pages: right from level 4 (page 0) is level 13 (page 1).
  EXPECT_EQ(Menu()->itemsGUI.at(1).items.size(), 36u) << "the campaign's cells alone";
}

TEST_F(LevelSelectionTest, FreshProgressOpensLevelOneOnlyAndShowsTheLockedAndBossLooks) {
  Load(ScenesList::SELECTED_LEVEL);
  ItemSelectLevel* one = Cell(1);
  EXPECT_TRUE(On(one->substrateUnlock));
  EXPECT_FALSE(On(one->icoBlock));
  EXPECT_TRUE(On(one->dataLevel));
  EXPECT_EQ(one->label->text(), "1");
  ItemSelectLevel* two = Cell(2);
  EXPECT_TRUE(On(two->substrateLock));
  EXPECT_TRUE(On(two->icoBlock));
  EXPECT_FALSE(On(two->dataLevel));
  // A locked boss cell keeps its own background under the lock, but hides the boss icon and the
  // number.
  ItemSelectLevel* boss = Cell(25);
  EXPECT_TRUE(On(boss->substrateBoss));
  EXPECT_TRUE(On(boss->icoBlock));
  EXPECT_FALSE(On(boss->icoBoss));
  EXPECT_FALSE(On(boss->label->gameObject()));
  EXPECT_EQ(NameOf(Menu()->currentItem()), "1");
  EXPECT_EQ(Screen()->CurrentPage, 0);
}

TEST_F(LevelSelectionTest, AfterThirteenLevelsLevel14IsSelectedAndTheStripGlidesToItsPageInASecond) {
  Complete(13);
  Load(ScenesList::SELECTED_LEVEL);
  EXPECT_EQ(NameOf(Menu()->currentItem()), "14");
  EXPECT_EQ(Screen()->CurrentPage, 1);
  // PageX falls as the page number rises, because the strip moves left to bring later pages into
  // view. Halfway through the glide it must therefore lie strictly between the two values.
  const float from = Screen()->PageX(0), to = Screen()->PageX(1);
  Run(0.5);
  EXPECT_LT(StripX(), from);
  EXPECT_GT(StripX(), to);
  // 1.1 seconds in all, a little more than the glide takes, so the strip has to rest exactly on
  // its page.
  Run(0.6);
  EXPECT_FLOAT_EQ(StripX(), to);
  EXPECT_FALSE(Screen()->gliding());
}

TEST_F(LevelSelectionTest, ADragTurnsAPageFrom100UnitsAndAnythingElseSnapsBack) {
  Load(ScenesList::SELECTED_LEVEL);
  // The limit is inclusive: -99 snaps back and -100 turns the page. At either end a full drag
  // outwards has no page to go to: page 0 with +100 stays 0, and page 8 with -100 stays 8.
  const struct {
    int page;
    float drag;
    int after;
  } cases[] = {{0, -99, 0}, {0, -100, 1}, {1, 100, 0}, {0, 100, 0}, {8, -100, 8}, {8, 99, 8}};
  for (const auto& c : cases) {
    ScreenSelectLevel* s = Screen();
    // The starting page is set directly, and its glide is given time to finish, so that the drag
    // begins from a strip at rest.
    s->CurrentPage = static_cast<uint8_t>(c.page);
    s->SetPosSubstrate();
    Run(1.1);
    // The event is empty; the distance comes from moving the strip by hand between the begin and
    // the end of the drag.
    const engine::PointerEventData e;
    s->OnBeginDrag(e);
    glm::vec3 p = s->substrateItems->transform().localPosition();
    p.x += c.drag;
    s->substrateItems->transform().setLocalPosition(p);
    s->OnEndDrag(e);
    Run(1.1);
    EXPECT_EQ(s->CurrentPage, c.after) << c.page << " " << c.drag;
    EXPECT_FLOAT_EQ(StripX(), s->PageX(c.after)) << "a page, not between two: " << c.page << " " << c.drag;
  }
}

TEST_F(LevelSelectionTest, APointerDragAcrossTheCellsTurnsThePage) {
  Load(ScenesList::SELECTED_LEVEL);
  ShowPointer();
  // 300 units to the left (the canvas is 1920 wide on a 1280-pixel screen).
  ASSERT_TRUE(engine::UIProbe::Drag("Levels", glm::vec2(-200, 0), 8));
  // Longer than a glide, so the exact comparison below sees the strip at rest.
  Run(1.2);
  EXPECT_EQ(Screen()->CurrentPage, 1);
  EXPECT_FLOAT_EQ(StripX(), Screen()->PageX(1));
}

TEST_F(LevelSelectionTest, AnOpenCellOpensItsLevelAndALockedOneNothing) {
  Complete(2);
  Load(ScenesList::SELECTED_LEVEL);
  // The locked cell is tried first, while nothing has been requested yet. After the open one, a
  // scene would already be waiting and -1 could not be expected.
  Cell(4)->openLevel();  // level 3 is not done
  EXPECT_EQ(Requested(), -1);
  Cell(3)->openLevel();
  // The count of games started goes up along with the scene request, so it shows that this very
  // level was opened.
  EXPECT_EQ(LevelData::GetCountGamingLevel(3, "Normal"), 1);
  EXPECT_EQ(Requested(), ScenesList::GAME_SCENE);
}

TEST_F(LevelSelectionTest, ALawnNotLaidOutLooksLockedAndIgnoresClicks) {
  // A level open by the progress, but with no layout yet.
  int n = 108;
  while (n > 1 && LevelLayouts::Exists("Normal", n)) --n;
  // The search above went down from the last level to the highest one without a layout. Reaching 1
  // means that there is none to test with.
  if (n == 1) GTEST_SKIP() << "every campaign level is laid out";
  // The same two steps by which Complete opens the next level, so the missing layout is what keeps
  // this one shut.
  LevelData::SetTimeLevelComplete(n - 1, 40, "Normal");
  LevelData::SetStatus(n, "Normal", LevelData::Status::unblock);
  Load(ScenesList::SELECTED_LEVEL);
  ItemSelectLevel* cell = Cell(n);
  // Which background is shown depends on whether the level found is a boss level, so either will
  // do.
  EXPECT_TRUE(On(cell->substrateLock) || On(cell->substrateBoss));
  EXPECT_TRUE(On(cell->icoBlock));
  cell->openLevel();
  EXPECT_EQ(Requested(), -1);
  EXPECT_EQ(LevelData::GetCountGamingLevel(n, "Normal"), 0);
}

TEST_F(LevelSelectionTest, StarsAndBestTimesOfOpenCells) {
  Complete(4);
  Data::StartsData::SaveNumStarsToLevel("Normal", 3, 2);  // level 4 keeps no stars
  // 83 seconds, shown as 01:23, replaces the 33 that Complete stored for level 3.
  LevelData::SetTimeLevelComplete(3, 83, "Normal");
  Load(ScenesList::SELECTED_LEVEL);
  ItemSelectLevel* three = Cell(3);
  EXPECT_EQ(three->timeLabel->text(), "01:23");
  EXPECT_TRUE(On(three->timeLabel->gameObject()));
  int lit = 0;
  for (Star* s : three->stars) lit += On(s->enabledGO) ? 1 : 0;
  EXPECT_EQ(lit, 2);
  // Level 4 does have a stored time of 34 seconds; it stays hidden because the level has no stars.
  ItemSelectLevel* four = Cell(4);
  EXPECT_FALSE(On(four->timeLabel->gameObject())) << "no stars: no time either";
  for (Star* s : four->stars) EXPECT_FALSE(On(s->enabledGO));
}

TEST_F(LevelSelectionTest, EscapeGoesHomeUnlessTheRankListIsOpen) {
  Load(ScenesList::SELECTED_LEVEL);
  WindowCurrentRank::Open();
  ASSERT_TRUE(WindowCurrentRank::Opened());
  // The first close is used up by the list. The two frames give a wrongly passed-on request time
  // to show before -1 is checked.
  Command(Cmd::close);
  Frames(2);
  EXPECT_EQ(Requested(), -1) << "the close only closed the list";
  EXPECT_FALSE(WindowCurrentRank::Opened());
  Command(Cmd::close);
  EXPECT_EQ(Requested(), ScenesList::MAIN_SCENE);
  EXPECT_TRUE(RunUntilScene(ScenesList::MAIN_SCENE));
}

TEST_F(LevelSelectionTest, TheChristmasPageOpensItsLevelsOnceHoweverOftenItShows) {
  LayOut("Christmas", 1);
  Load(ScenesList::SELECTED_LEVEL);
  ShowPointer();
  // The page is shown and hidden three times before the click. If showing it added another click
  // handler each time, the level would be counted more than once below.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Press("TabChristmas"));
    ASSERT_TRUE(Press("TabNormal"));
  }
  ASSERT_TRUE(Press("TabChristmas"));
  ASSERT_TRUE(Shown("Christmas1"));
  EXPECT_FALSE(Shown("Levels"));
  ASSERT_TRUE(Click("Christmas1"));
  EXPECT_EQ(LevelData::GetCountGamingLevel(1, "Christmas"), 1);
  EXPECT_EQ(Requested(), ScenesList::GAME_SCENE);
}

TEST_F(LevelSelectionTest, TheCurrentSetsPageOpensFirstAndMovingUpLandsOnItsTab) {
  // Set before loading, because the current set decides which page is open at the start.
  LevelManager::SetLevelType("Christmas");
  Load(ScenesList::SELECTED_LEVEL);
  EXPECT_TRUE(Shown("Christmas1"));
  EXPECT_FALSE(Shown("Levels"));
  EXPECT_EQ(NameOf(Menu()->currentItem()), "Christmas1");
  // Moves along the row first, so that going up has to choose the tab of the open page and not one
  // that happens to be above the selected cell.
  Command(Cmd::right);
  Command(Cmd::right);
  Command(Cmd::right);
  Frame();
  Command(Cmd::up);
  Frame();
  EXPECT_EQ(NameOf(Menu()->currentItem()), "TabChristmas");
  EXPECT_TRUE(Shown("Christmas1")) << "the page stays";
  // Moving to the next tab is enough to open its page; no press is needed.
  Command(Cmd::right);
  Frame();
  EXPECT_EQ(NameOf(Menu()->currentItem()), "TabEndless");
  EXPECT_TRUE(Shown("PlayEndless"));
}

TEST_F(LevelSelectionTest, TheEndlessPlayButtonOpensTheEndlessLawnOnce) {
  LevelManager::SetLevelType("Dynamical");
  Load(ScenesList::SELECTED_LEVEL);
  ASSERT_TRUE(Shown("Record"));
  EXPECT_EQ(engine::UIProbe::Find("Record")->GetComponent<engine::Text>()->text(), "RECORD: 0");
  // Both clicks must land, yet the game is counted once, so a hasty double click does not start
  // two.
  ASSERT_TRUE(Click("PlayEndless"));
  ASSERT_TRUE(Click("PlayEndless"));
  EXPECT_EQ(LevelData::GetCountGamingLevel(0, "Dynamical"), 1);
}

TEST_F(LevelSelectionTest, TheEndlessPageShowsTheMasterPackNoticeASecondInOnceEver) {
  LevelManager::SetLevelType("Dynamical");
  Load(ScenesList::SELECTED_LEVEL);
  // Checked on both sides of the one-second mark: closed at 0.9 seconds, open at 1.1.
  Run(0.9);
  EXPECT_FALSE(WundowUnblock::Opened());
  Run(0.2);
  ASSERT_TRUE(WundowUnblock::Opened());
  EXPECT_EQ(engine::UIProbe::Find("WundowUnblock/Panel/Pack")->GetComponent<engine::Text>()->text(), "MASTER PACK");
  // The showing is stored, which is what keeps the notice away when the scene is loaded again
  // below.
  EXPECT_EQ(store().GetInt(Data::PrizeData::MASTER_PACK), 1);

  Command(Cmd::close);
  Frames(2);
  EXPECT_FALSE(WundowUnblock::Opened());
  EXPECT_EQ(Requested(), -1) << "the close only closed the notice";

  Load(ScenesList::SELECTED_LEVEL);
  // Well past the one-second delay, so a second notice would have had time to appear.
  Run(2);
  EXPECT_FALSE(WundowUnblock::Opened()) << "once ever";
  // Asking for this pack directly neither opens the notice nor stores anything.
  PrizeConctroller::GetPrize(Data::PrizeData::SUPER_PACK, {});
  EXPECT_FALSE(WundowUnblock::Opened()) << "the super pack is never given";
  EXPECT_EQ(store().GetInt(Data::PrizeData::SUPER_PACK), 0);
}

TEST_F(LevelSelectionTest, ComicCellsStandBesideTheirLevelsAndOpenOnceTheLevelBeforeIsCleared) {
  // Laid out up to 18, so that the progress alone decides what is locked here. Complete(16) opens
  // level 17 but leaves it uncleared, and the comic before 18 waits for that.
  for (int n = 15; n <= 18; ++n) LayOut("Normal", n);
  Complete(16);
  Load(ScenesList::SELECTED_LEVEL);
  ASSERT_EQ(Screen()->comics().size(), 6u);
  ItemSelectCommics* phone = Comic("Comic07");
  ASSERT_TRUE(phone);
  // The comic sits 60 units left of its level's cell and 62 above. The ending has no level after
  // it, so it sits to the right of the last one.
  EXPECT_EQ(At(phone), At(Cell(18)) + glm::vec2(-60, 62)) << "at the corner of the level it comes before";
  EXPECT_EQ(phone->NumberPage(), Cell(18)->NumberPage());
  ASSERT_TRUE(Comic("Comic12"));
  EXPECT_EQ(At(Comic("Comic12")), At(Cell(108)) + glm::vec2(60, 62)) << "the ending after the last level";
  EXPECT_FALSE(On(phone->IconFilm));
  EXPECT_TRUE(On(phone->IconBlock));
  // The strip has to finish gliding first, or the click could miss the cell.
  Run(1.2);  // on the page of level 17
  ShowPointer();
  ASSERT_TRUE(Click("Comic07"));
  EXPECT_EQ(Requested(), -1) << "locked until 17 is cleared";

  Complete(17);
  Load(ScenesList::SELECTED_LEVEL);
  // The scene was loaded again, so the comic is looked up anew; the earlier pointer belongs to the
  // old scene.
  phone = Comic("Comic07");
  EXPECT_TRUE(On(phone->IconFilm));
  EXPECT_FALSE(On(phone->IconBlock));
  EXPECT_FALSE(On(Comic("Comic08")->IconFilm));
  Run(1.2);
  ShowPointer();
  ASSERT_TRUE(Click("Comic07"));
  EXPECT_EQ(Requested(), ScenesList::COMMICS_BEFORE_LEVEL_018);
}

TEST_F(LevelSelectionTest, MovingDownAndUpKeepsTheColumnOfThePage) {
  Complete(13);
  Load(ScenesList::SELECTED_LEVEL);
  ASSERT_EQ(NameOf(Menu()->currentItem()), "14");
  // Down and up change the number by 4 within a page: 14, 18, 22 and back. One step left reaches
  // 13, and down from there gives 17, so the column follows the last sideways move.
  const std::pair<Cmd, const char*> steps[] = {{Cmd::bottom, "18"}, {Cmd::bottom, "22"}, {Cmd::up, "18"},
                                               {Cmd::up, "14"},     {Cmd::left, "13"},   {Cmd::bottom, "17"}};
  for (const auto& [command, cell] : steps) {
    Command(command);
    Frame();
    EXPECT_EQ(NameOf(Menu()->currentItem()), cell);
  }
  EXPECT_EQ(Screen()->CurrentPage, 1) << "the page stays";
}

}  // namespace
