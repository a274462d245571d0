// A strip of items kept in view as the selection moves, stepping, and tabs.
#include <cmath>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "ui/UiFixture.h"
#include "ui/framework/ScrollViewForItemsGUI.h"
#include "ui/framework/TabItemGUI.h"
#include "ui/framework/TabItemGUIManager.h"

namespace {

using MyGUI::Controllers::ScrollViewForItemsGUI;
using MyGUI::Controllers::TabItemGUI;
using MyGUI::Controllers::TabItemGUIManager;

// A view 300 wide over a strip of six items 100 wide, side by side from the strip's left edge.
class ScrollStripTest : public UiFixture {
 protected:
  // In the canvas's units the view spans x from -150 to 150, and the strip's left edge starts at
  // -150. Items 0 to 2 are therefore in view and items 3 to 5 are hidden on the right.
  void SetUp() override {
    UiFixture::SetUp();
    view = engine::ui::Node("View", canvas->gameObject(), glm::vec2(300, 100), glm::vec2(0), glm::vec2(0.5f));
    engine::GameObject* content =
        engine::ui::Node("Content", view, glm::vec2(600, 100), glm::vec2(-150, 0), glm::vec2(0.5f));
    // With the pivot on the left edge, the strip's local x is the position of that edge, which is
    // what ContentX() reports.
    content->GetComponent<engine::RectTransform>()->pivot = glm::vec2(0, 0.5f);
    menuObject = engine::ui::Node("Menu", canvas->gameObject(), glm::vec2(10), glm::vec2(0), glm::vec2(0.5f));
    menu = menuObject->AddComponent<MenuGUI>();
    strip = view->AddComponent<ScrollViewForItemsGUI>();
    strip->scrollview = view->GetComponent<engine::RectTransform>();
    strip->content = content->GetComponent<engine::RectTransform>();
    for (int i = 0; i < 6; ++i) {
      ItemGUI* item = Item("Item" + std::to_string(i), content);
      auto* rt = item->GetComponent<engine::RectTransform>();
      // Anchors and pivot go to the left edge as well, so item i covers 100 * i to 100 * i + 100
      // of the strip.
      rt->anchorMin = rt->anchorMax = glm::vec2(0, 0.5f);
      rt->pivot = glm::vec2(0, 0.5f);
      rt->sizeDelta = glm::vec2(100, 100);
      item->transform().setLocalPosition(glm::vec3(100.0f * i, 0, 0));
      menu->addItem(item, 0, false);
      strip->items.push_back(item);
      // Items 4 and 5 go without a highlight on purpose, so the list of highlights is shorter than
      // the list of items and selecting a late item has no entry to light.
      if (i < 4)
        strip->activateSubstrates.push_back(
            engine::ui::Node("Glow", item->gameObject(), glm::vec2(5), glm::vec2(0), glm::vec2(0.5f)));
    }
    // Runs once the items are in the list. Selecting item 0 afterwards gives each test the same
    // starting point.
    strip->Init();
    menu->selectThisItem(strip->items[0]);
  }
  float ContentX() { return strip->content->transform().localPosition().x; }
  // Long enough for a glide to finish; after 0.1 s one is still under way.
  void Settle() { Run(0.3); }

  engine::GameObject* view = nullptr;
  engine::GameObject* menuObject = nullptr;
  MenuGUI* menu = nullptr;
  ScrollViewForItemsGUI* strip = nullptr;
};

}  // namespace

TEST_F(ScrollStripTest, TheStripMovesOnlyByWhatIsHiddenOfTheSelectedItem) {
  Settle();
  EXPECT_FLOAT_EQ(ContentX(), -150) << "an item already in view moves nothing";
  menu->selectThisItem(strip->items[2]);
  Settle();
  EXPECT_FLOAT_EQ(ContentX(), -150) << "item 2 ends at the view's right edge";
  // Item 4 covers 400 to 500 and the view shows 0 to 300 of the strip, so 200 is missing: -150 -
  // 200 = -350.
  menu->selectThisItem(strip->items[4]);
  Settle();
  EXPECT_FLOAT_EQ(ContentX(), -350) << "item 4 is brought in by exactly its hidden width";
  // The view now shows 200 to 500 and item 1 covers 100 to 200, so the strip comes back by 100, to
  // -250. Centring the item would give another number.
  menu->selectThisItem(strip->items[1]);
  Settle();
  EXPECT_FLOAT_EQ(ContentX(), -250) << "and from the left the same way";
}

TEST_F(ScrollStripTest, ANewSelectionStopsAGlideAndStartsFromWhereItStood) {
  // Item 5 ends at 600, so this glide is bound for -450. The assertions below make sure it was
  // caught between start and end.
  menu->selectThisItem(strip->items[5]);
  Run(0.1);
  const float mid = ContentX();
  ASSERT_TRUE(strip->moving());
  ASSERT_GT(mid, -450);
  ASSERT_LT(mid, -150);
  menu->selectThisItem(strip->items[0]);
  // A tiny frame lets the new glide take effect with hardly any movement, so a jump to either end
  // would break the tolerance of 2.
  Frame(0.0001);
  EXPECT_NEAR(ContentX(), mid, 2) << "no jump: the new glide starts where the strip is";
  Settle();
  EXPECT_FLOAT_EQ(ContentX(), -150);
  // It runs in real time.
  engine::Time::setTimeScale(0);
  // With scaled time stopped, the strip still reaches its target.
  menu->selectThisItem(strip->items[4]);
  Settle();
  EXPECT_FLOAT_EQ(ContentX(), -350);
}

TEST_F(ScrollStripTest, SteppingWrapsAndLightsOnlyItemsWithAHighlight) {
  // Item 0 was selected in SetUp, so one step back must wrap round to item 5.
  strip->LastItem();
  EXPECT_TRUE(strip->items[5]->selected()) << "back from the first is the last";
  // One digit for each of the four highlights, in item order.
  auto lit = [this] {
    std::string s;
    for (auto* g : strip->activateSubstrates) s += g->activeSelf() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(lit(), "0000") << "the last has no highlight; the others are off";
  strip->NextItem();
  EXPECT_TRUE(strip->items[0]->selected());
  EXPECT_EQ(lit(), "1000");
  strip->NextItem();
  EXPECT_EQ(lit(), "0100");
  // An empty strip steps nowhere.
  strip->items.clear();
  // With no items there is no index to wrap to. Both calls must leave curIndex at the 1 reached
  // above.
  strip->NextItem();
  strip->LastItem();
  EXPECT_EQ(strip->curIndex, 1);
}

TEST_F(ScrollStripTest, TheLastOpenedTabShowsItsPage) {
  auto* manager = canvas->gameObject()->AddComponent<TabItemGUIManager>();
  std::vector<TabItemGUI*> tabs;
  for (int i = 0; i < 3; ++i) {
    ItemGUI* item = Item("Tab" + std::to_string(i), menuObject);
    // The tab sits on the same object as the item's ItemGUI and Button, which is how it can be
    // selected or pressed below.
    auto* tab = item->gameObject()->AddComponent<TabItemGUI>();
    tab->content =
        engine::ui::Node("Page" + std::to_string(i), canvas->gameObject(), glm::vec2(5), glm::vec2(0), glm::vec2(0.5f));
    menu->addItem(item, 1, false);
    manager->tabs.push_back(tab);
    tabs.push_back(tab);
  }
  // Called after the list is filled, so the manager knows all three tabs.
  manager->InitTabs();
  auto pages = [&] {
    std::string s;
    for (auto* t : tabs) s += t->content->activeSelf() ? '1' : '0';
    return s;
  };
  menu->selectThisItem(tabs[1]->GetComponent<ItemGUI>());
  EXPECT_EQ(pages(), "010");
  menu->selectThisItem(strip->items[0]);
  EXPECT_EQ(pages(), "010") << "moving on to another item closes nothing";
  // Opening the tab that is already open keeps its page; it does not toggle.
  tabs[1]->OpenThisTab();
  EXPECT_EQ(pages(), "010");
  // Pressing the button is a second way in, and it must also close page 1.
  tabs[2]->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(pages(), "001");
}
