// Menus of rows of items: which item the direction commands select (wrapping, neighbours,
// remembered columns, skipped rows, attempt limits), the menu stack, hover, clicks and looks.
#include <map>
#include <sstream>

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIProbe.h"
#include "level/input/CursorController.h"
#include "ui/UiFixture.h"

namespace {

// One row of a test menu. The item names are split at spaces, and their order gives the columns,
// counted from 0.
struct Row {
  const char* items;  // names; lowercase hidden, '-' an empty entry
  // Passed to addItem with each item; coming back into such a row restores the column it was left
  // at.
  bool remember = false;
  bool skip = false;
  // Leaving this row makes the next one start at column 0; resetEntering does the same from the
  // side of the row being entered.
  bool resetLeaving = false;
  bool resetEntering = false;
};

// Builds menus from short row descriptions and reports the selection as text, so a test can state
// a whole navigation case in letters.
class MenuGUITest : public UiFixture {
 protected:
  // A menu of the rows, `start` selected when it is enabled.
  MenuGUI* Build(const std::vector<Row>& rows, const std::string& start) {
    engine::GameObject* g =
        engine::ui::Node("Menu", canvas->gameObject(), glm::vec2(600, 400), glm::vec2(0), glm::vec2(0.5f));
    // The menu stays inactive while it is filled, because startItem is selected when the object is
    // enabled and must be set by then.
    g->SetActive(false);
    auto* menu = g->AddComponent<MenuGUI>();
    for (size_t r = 0; r < rows.size(); ++r) {
      std::istringstream names(rows[r].items);
      for (std::string n; names >> n;) {
        if (n == "-") {
          // addItem is not called for an empty entry, so the row may not exist yet. The max keeps
          // rows that are already there from being cut off.
          menu->itemsGUI.resize(std::max(menu->itemsGUI.size(), r + 1));
          menu->itemsGUI[r].items.emplace_back();
          continue;
        }
        // Items lie 90 apart for a width of 80, and rows 50 apart for a height of 40, so none
        // overlap and the pointer can hit each one. The third item of row 1 sits at (180, -50).
        ItemGUI* item =
            Item(n, g,
                 glm::vec2(90.0f * static_cast<float>(menu->itemsGUI.size() > r ? menu->itemsGUI[r].items.size() : 0),
                           -50.0f * r));
        if (std::islower(static_cast<unsigned char>(n[0]))) item->gameObject()->SetActive(false);
        items[n] = item;
        menu->addItem(item, static_cast<int>(r), rows[r].remember);
      }
      // The row exists only once its entries have been added, so the flags are set after the loop
      // over the names.
      ListItemsGUI& row = menu->itemsGUI[r];
      row.skipLine = rows[r].skip;
      row.resetIndexInLine = rows[r].resetLeaving;
      row.resetIndexInCurrentLine = rows[r].resetEntering;
    }
    menu->startItem = items[start];
    g->SetActive(true);
    return menu;
  }
  // Joins the names of all selected items, so two items selected at once read as "A,B" and fail a
  // comparison with a single name.
  std::string Selected(MenuGUI* menu) {
    std::string s;
    for (auto& row : menu->itemsGUI)
      for (auto& i : row.items)
        if (i && i->selected()) s += (s.empty() ? "" : ",") + i->gameObject()->name();
    return s.empty() ? "none" : s;
  }
  using ListItemsGUI = MyGUI::Controllers::ListItemsGUI;
  // The items by name, across all menus built so far in the test. Clear it before a menu with the
  // same names replaces a destroyed one, or old pointers may remain.
  std::map<std::string, ItemGUI*> items;
};

Controls::ControlManager::CommandType Parse(char c) {
  using Cmd = Controls::ControlManager::CommandType;
  switch (c) {
    case 'u': return Cmd::up;
    case 'd': return Cmd::bottom;
    case 'l': return Cmd::left;
    default: return Cmd::right;
  }
}

}  // namespace

TEST_F(MenuGUITest, DirectionsSelectByTheRowsRules) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    const char* start;
    const char* commands;  // u d l r
    const char* selected;
  };
  // In the "ldru" case the path is C, B, E, F and back up to C. A restored column would have given
  // B, where the first row was left, so the result shows that the neighbour search from F decided.
  // In the "du" case D stands at column 0, and only the remembered column 2 leads back to C.
  const Case cases[] = {
      {"down into a shorter row takes the nearest column to the left", {{"A B C D"}, {"E F"}}, "D", "d", "F"},
      {"down into a row shown only at its end searches right", {{"A B C D"}, {"e f g h I"}}, "D", "d", "I"},
      {"down past the last row wraps to the first", {{"A"}, {"B"}, {"C"}}, "C", "d", "A"},
      {"up past the first row wraps to the last", {{"A"}, {"B"}, {"C"}}, "A", "u", "C"},
      {"a skipped row is never stopped on", {{"A"}, {"B", false, true}, {"C"}}, "A", "d", "C"},
      {"a hidden row is passed over", {{"A"}, {"b"}, {"C"}}, "A", "dd", "A"},
      {"an empty entry is passed over", {{"A B"}, {"- C"}}, "A", "d", "C"},
      {"right wraps within the row", {{"A B C"}}, "C", "r", "A"},
      {"left wraps within the row", {{"A B C"}}, "A", "l", "C"},
      {"right skips hidden items", {{"A b C"}}, "A", "r", "C"},
      {"left and right do nothing in a row of one", {{"A"}, {"B"}}, "A", "lr", "A"},
      {"coming back into a remember row restores its column", {{"A B C", true}, {"D"}}, "C", "du", "C"},
      {"between two remember rows the neighbour search decides", {{"A B C", true}, {"D E F", true}}, "C", "ldru", "C"},
      {"a row that resets on leaving starts the next at column 0",
       {{"A B C", false, false, true}, {"D E F"}},
       "C",
       "d",
       "D"},
      {"a row that resets on entering starts at column 0",
       {{"A B C"}, {"D E F", false, false, false, true}},
       "C",
       "d",
       "D"},
      {"without reset flags the column carries over", {{"A B C"}, {"D E F"}}, "B", "d", "E"},
  };
  for (const Case& c : cases) {
    items.clear();
    MenuGUI* menu = Build(c.rows, c.start);
    ASSERT_EQ(Selected(menu), c.start) << c.what;
    for (const char* k = c.commands; *k; ++k) Command(Parse(*k));
    EXPECT_EQ(Selected(menu), c.selected) << c.what;
    // The old menu goes away and a frame runs before the next case, so each case starts with its
    // own menu alone.
    engine::GameObject::Destroy(menu->gameObject());
    Frame();
  }
}

// Mirrored, A is rightmost and C leftmost. Right from B therefore goes to A, right again wraps to
// C, and left from C wraps back to A.
TEST_F(MenuGUITest, ARowPlacedRightToLeftStepsTheWayItIsSeen) {
  MenuGUI* menu = Build({{"A B C"}}, "B");
  for (const char* n : {"A", "B", "C"}) items[n]->GetComponent<engine::RectTransform>()->mirrorInRightToLeft = true;
  engine::RectTransform::SetRightToLeft(true);
  ASSERT_GT(items["A"]->GetComponent<engine::RectTransform>()->ScreenRect().x,
            items["B"]->GetComponent<engine::RectTransform>()->ScreenRect().x)
      << "the first item is on the right";
  Command(Cmd::right);
  EXPECT_EQ(Selected(menu), "A");
  Command(Cmd::right);
  EXPECT_EQ(Selected(menu), "C") << "wraps";
  Command(Cmd::left);
  EXPECT_EQ(Selected(menu), "A");
  // The direction is a static setting shared by all RectTransforms, so it has to be switched back
  // for the tests that follow.
  engine::RectTransform::SetRightToLeft(false);
  Command(Cmd::right);
  EXPECT_EQ(Selected(menu), "B") << "left to right again";
}

TEST_F(MenuGUITest, ARememberedItemHiddenSinceGivesWayToItsNeighbour) {
  MenuGUI* menu = Build({{"A B C", true}, {"D"}}, "C");
  Command(Cmd::bottom);
  ASSERT_EQ(Selected(menu), "D");
  // D was entered from column 2, which is what the row remembers. With C hidden, the search moves
  // left from there and finds B.
  items["C"]->gameObject()->SetActive(false);
  Command(Cmd::up);
  EXPECT_EQ(Selected(menu), "B") << "the remembered column holds a hidden button now";
  int presses = 0;
  items["C"]->GetComponent<engine::Button>()->onClick.AddListener(
      Utils::Delegates::Callback([&presses] { ++presses; }));
  Command(Cmd::use);
  EXPECT_EQ(presses, 0) << "use never presses a hidden button";
}

// The limit is one try more than there are rows or columns, which ends the search even when
// nothing can be selected.
TEST_F(MenuGUITest, OneCommandTriesAtMostEveryRowOnceMoreThenStops) {
  MenuGUI* menu = Build({{"A"}, {"b"}, {"c"}}, "A");
  items["A"]->gameObject()->SetActive(false);
  Command(Cmd::bottom);  // rows 1, 2, 0, 1: four tries, none shows
  // The row index moves although no item was selected: it stays where the fourth try ended, while
  // A keeps its selected state.
  EXPECT_EQ(menu->currElemtRow, 1);
  EXPECT_TRUE(items["A"]->selected()) << "nothing was selected in its place";
  // A row whose items are all hidden: right tries each column once more, then goes down.
  items.clear();
  engine::GameObject::Destroy(menu->gameObject());
  menu = Build({{"A b c"}, {"D"}}, "A");
  items["A"]->gameObject()->SetActive(false);
  Command(Cmd::right);
  EXPECT_EQ(Selected(menu), "D");
}

TEST_F(MenuGUITest, AddingPastTheLastRowMakesTheRowsBetween) {
  engine::GameObject* g = engine::ui::Node("Menu", canvas->gameObject(), glm::vec2(400), glm::vec2(0), glm::vec2(0.5f));
  auto* menu = g->AddComponent<MenuGUI>();
  ItemGUI* a = Item("A", g);
  ItemGUI* b = Item("B", g);
  menu->addItem(a, 0, false);
  // Row 3 is asked for while only row 0 exists, so rows 1 and 2 are made empty, giving four rows.
  menu->addItem(b, 3, true);
  ASSERT_EQ(menu->itemsGUI.size(), 4u);
  EXPECT_TRUE(menu->itemsGUI[1].items.empty());
  EXPECT_TRUE(menu->itemsGUI[3].isRememberLine);
  EXPECT_EQ(b->menuGUI(), menu);
  // This menu was enabled before it had items or a startItem, so the first selection is made by
  // hand.
  menu->selectThisItem(a);
  Command(Cmd::bottom);
  EXPECT_TRUE(b->selected()) << "the empty rows between are passed over";
}

TEST_F(MenuGUITest, OnlyTheTopMenuHearsCommandsAndTheOneBelowKeepsItsPlace) {
  MenuGUI* below = Build({{"A"}, {"B"}}, "A");
  Command(Cmd::bottom);
  ASSERT_TRUE(items["B"]->selected());
  MenuGUI* top = Build({{"X"}, {"Y"}}, "X");
  Command(Cmd::bottom);
  EXPECT_TRUE(items["Y"]->selected());
  EXPECT_TRUE(items["B"]->selected()) << "the menu below is untouched";
  // A menu is blocked while another is on top of it. It keeps its own selection, so B and Y are
  // selected at the same time, each in its own menu.
  EXPECT_TRUE(below->getStateBlock());
  // Disabling the top menu is enough to unblock the one below; it need not be destroyed.
  top->gameObject()->SetActive(false);
  EXPECT_FALSE(below->getStateBlock());
  Command(Cmd::up);
  EXPECT_TRUE(items["A"]->selected()) << "the menu below goes on from where it was";
  // A click on the menu below while the other is on top selects nothing there.
  top->gameObject()->SetActive(true);
  // The item asks its menu to select it, and the blocked menu refuses, so A, chosen by the last up
  // command, stays.
  items["B"]->selectThisItem();
  EXPECT_TRUE(items["A"]->selected());
}

TEST_F(MenuGUITest, UseClicksTheSelectedButtonOnceAndNeverABlockedOne) {
  MenuGUI* menu = Build({{"A B"}}, "A");
  std::vector<std::string> presses;
  for (const char* n : {"A", "B"})
    items[n]->GetComponent<engine::Button>()->onClick.AddListener(
        Utils::Delegates::Callback([&presses, n] { presses.push_back(n); }));
  Command(Cmd::use);
  Command(Cmd::right);
  // Blocked only after it was selected, so the next use command reaches B and must not add a
  // press.
  items["B"]->GetComponent<engine::Button>()->setInteractable(false);
  Command(Cmd::use);
  EXPECT_EQ(presses, (std::vector<std::string>{"A"}));
  EXPECT_TRUE(items["B"]->selected()) << "a blocked button can still be selected";
  // A click on a button selects its item through the menu, as well as pressing it.
  Frames(ItemGUI::kHoverBlockFrames + 1);
  ASSERT_TRUE(engine::UIProbe::Click("A"));
  EXPECT_TRUE(items["A"]->selected());
  EXPECT_EQ(presses.back(), "A");
  (void)menu;
}

TEST_F(MenuGUITest, SelectingAnItemOutsideTheMenuSelectsTheCurrentOneAgain) {
  MenuGUI* menu = Build({{"A B"}}, "B");
  ItemGUI* stranger = Item("Stranger");
  std::vector<std::string> calls;
  // The listeners are added after Build, so the selection of B on enabling is not in the list. The
  // name is copied first because a C++17 lambda cannot capture a structured binding.
  for (auto& [n, item] : items) {
    const std::string name = n;
    item->AddListenerUnselect(
        Utils::Delegates::CallbackGO([&calls, name](engine::GameObject*) { calls.push_back("-" + name); }));
    item->AddListenerSelect(
        Utils::Delegates::CallbackGO([&calls, name](engine::GameObject*) { calls.push_back("+" + name); }));
  }
  menu->selectThisItem(stranger);
  // Every item of the menu is unselected in column order, even A, which was not selected, and then
  // the current item B is selected again. The stranger is never made current.
  EXPECT_EQ(calls, (std::vector<std::string>{"-A", "-B", "+B"}));
}

TEST_F(MenuGUITest, HoverSelectsOnlyAfterTheItemHasBeenShownForTenFrames) {
  MenuGUI* menu = Build({{"A B"}}, "A");
  ShowPointer();
  // With a block of ten frames this hover comes after eight and is ignored. Three more make
  // eleven, so the same hover then works.
  Frames(ItemGUI::kHoverBlockFrames - 2);
  ASSERT_TRUE(engine::UIProbe::Hover("B"));
  EXPECT_FALSE(items["B"]->selected()) << "a pointer resting where a new item appears selects nothing";
  // Moves the pointer off B, so that the later hover enters it anew.
  engine::UIProbe::Hover("A");
  Frames(3);
  ASSERT_TRUE(engine::UIProbe::Hover("B"));
  EXPECT_TRUE(items["B"]->selected());
  // Hidden and shown again: blocked again for ten frames.
  items["A"]->gameObject()->SetActive(false);
  // Showing the item again restarts its count, so the hover right after it leaves B selected.
  items["A"]->gameObject()->SetActive(true);
  engine::UIProbe::Hover("A");
  EXPECT_TRUE(items["B"]->selected());
  // Not while the pointer is hidden (it hides when the player stops using it).
  Frames(ItemGUI::kHoverBlockFrames);
  CursorController::instance()->hideCursor();
  engine::UIProbe::Hover("A");
  EXPECT_TRUE(items["B"]->selected());
  ShowPointer();
  // The pointer already rests on A from the hover made while it was hidden, so it goes to B first
  // and then enters A again.
  engine::UIProbe::Hover("B");
  engine::UIProbe::Hover("A");
  EXPECT_TRUE(items["A"]->selected());
  (void)menu;
}

TEST_F(MenuGUITest, SkinsFollowTheSelectionExceptOnPhones) {
  auto build = [this] {
    items.clear();
    MenuGUI* menu = Build({{"A B"}}, "A");
    for (auto& [n, item] : items) {
      item->SelectedSkin = engine::ui::Node("On", item->gameObject(), glm::vec2(10), glm::vec2(0), glm::vec2(0.5f));
      item->UnselectedSkin = engine::ui::Node("Off", item->gameObject(), glm::vec2(10), glm::vec2(0), glm::vec2(0.5f));
    }
    // The start item was selected before the skins were attached, so selecting once more applies
    // them to both items.
    menu->selectFirstItem();
    return menu;
  };
  MenuGUI* menu = build();
  EXPECT_TRUE(items["A"]->SelectedSkin->activeSelf());
  EXPECT_FALSE(items["A"]->UnselectedSkin->activeSelf());
  EXPECT_FALSE(items["B"]->SelectedSkin->activeSelf());
  engine::GameObject::Destroy(menu->gameObject());
  // Set before the second menu is built, so its items take their looks under the phone rule.
  // UiFixture::SetUp puts the flag back to false for the next test.
  StateItemForPlatform::IsMobilePlatform = true;
  build();
  EXPECT_TRUE(items["A"]->selected());
  EXPECT_FALSE(items["A"]->SelectedSkin->activeSelf()) << "phones never show the selected look";
  EXPECT_TRUE(items["A"]->UnselectedSkin->activeSelf());
}
