// The mower shop on home and its prize draw: pages, cells, buying, and the claw machine that
// reveals the mower a purchase drew.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Text.h"
#include "foundation/Balance.h"
#include "foundation/CharactersData.h"
#include "foundation/ScenesList.h"
#include "services/achievements/AchievementsData.h"
#include "ui/MenuSceneFixture.h"
#include "ui/framework/WindowMessage.h"
#include "ui/shop/ConveyorHand.h"
#include "ui/shop/ConveyorScreen.h"
#include "ui/shop/ItemCharacterPreview.h"
#include "ui/shop/PackManager.h"
#include "ui/shop/PresentScreen.h"
#include "ui/shop/ScreenPack.h"
#include "ui/shop/WindowPresent.h"
#include "ui/shop/WindowShopCharacter.h"

namespace {

using Data::CharactersData;

class ShopTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    Load(ScenesList::MAIN_SCENE);
    Frames(2);  // the kept windows are made after the scene's build
  }
  // Valid only once the kept windows exist, which SetUp sees to with its extra frames. The helpers
  // below go through this pointer without a check.
  static WindowShopCharacter* Shop() { return WindowShopCharacter::instance.get(); }
  static ScreenPack* Page() { return Shop()->screenPack; }
  static std::string Title() { return Page()->labelPack->text(); }
  // Counts over the whole table, because the draw may give any mower of the pack: a purchase is
  // recognised by the total growing by one.
  static int Owned() {
    int n = 0;
    for (const auto& row : CharactersData::DATA_CH()) n += CharactersData::CharacterBuyed(row.id) ? 1 : 0;
    return n;
  }
  // A page keeps its cell objects and switches off those its pack does not need, so only the
  // active ones are counted, not the size of the list.
  static int ShownCells() {
    int n = 0;
    for (ItemCharacterPreview* c : Page()->items) n += c->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  static bool DrawShown() { return WindowPresent::Opened(); }
  static ConveyorScreen* Conveyor() { return WindowPresent::instance->conveyorScreen; }
  static PresentScreen* Prize() { return WindowPresent::instance->presentScreen; }
  // Runs until the prize screen shows, a few real seconds at most.
  bool RunUntilPrize(double limit = 6) {
    const double end = engine::Time::realtimeSinceStartup() + limit;
    while (!Prize()->gameObject()->activeInHierarchy() && engine::Time::realtimeSinceStartup() < end) Frame();
    return Prize()->gameObject()->activeInHierarchy();
  }
};

TEST_F(ShopTest, PagesWrapBothWaysAndAFreePackShowsItsTenCellsWithoutABuy) {
  ASSERT_TRUE(Press("Shop"));
  ASSERT_TRUE(WindowShopCharacter::Opened);
  EXPECT_EQ(Page()->pack->id, "PACK_ACCELERATE_AND_MUD");
  EXPECT_EQ(ShownCells(), 12);
  EXPECT_TRUE(Shown("Buy"));
  EXPECT_EQ(Page()->priceLabel->text(), "500");
  // The keys walk the cells.
  Command(Cmd::right);
  Frames(1);
  // The first cell is selected when the shop opens, so one right lands on the second.
  EXPECT_EQ(NameOf(Shop()->GetComponent<MenuGUI>()->currentItem()), "Cell2");
  ASSERT_TRUE(Press("Last"));
  EXPECT_EQ(Page()->pack->id, "destructor.brackenmoor");
  EXPECT_FALSE(Shown("Buy")) << "owned from the start";
  EXPECT_FALSE(Shown("Price"));
  // Next on the last pack wraps to the first one, which makes the four presses below end on the
  // fifth pack.
  ASSERT_TRUE(Press("Next"));
  EXPECT_EQ(Page()->pack->id, "PACK_ACCELERATE_AND_MUD");
  for (int i = 0; i < 4; ++i) Press("Next");
  EXPECT_EQ(Page()->pack->id, "superhero.brackenmoor");
  EXPECT_EQ(ShownCells(), 10);
  EXPECT_FALSE(Shown("Buy"));
  // Reopened, it shows the pack last shown; `close` closes it.
  Command(Cmd::close);
  Frames(2);
  EXPECT_FALSE(WindowShopCharacter::Opened);
  Press("Shop");
  EXPECT_EQ(Page()->pack->id, "superhero.brackenmoor");
}

TEST_F(ShopTest, AnOwnedCellSelectsItsMowerAndTheFrameAndPanelFollow) {
  Press("Shop");
  Press("Last");  // every mower of this pack is owned
  // The list counts from 0 and the node names from 1, so items[11] is the object pressed below as
  // Cell12.
  ItemCharacterPreview* crown = Page()->items[11];
  ASSERT_EQ(crown->idMower, "LawnMowerCrown");
  EXPECT_FALSE(crown->border->activeSelf());
  ASSERT_TRUE(Press("WindowShopCharacter/Panel/ScreenPack/Cells/Cell12"));
  EXPECT_EQ(CharactersData::GetNameCurrentCharacter(), "LawnMowerCrown");
  EXPECT_TRUE(crown->border->activeSelf());
  EXPECT_FALSE(Page()->items[0]->border->activeSelf());
  EXPECT_EQ(Page()->labelNameMyMower->text(), CharactersData::GetName("LawnMowerCrown"));
  // Unowned cells show a silhouette and ignore clicks.
  Press("Next");
  ItemCharacterPreview* black = Page()->items[1];
  EXPECT_FALSE(black->availableToSelect);
  EXPECT_TRUE(black->emptyMower->gameObject()->activeSelf());
  // The press must change nothing, so its result is not asserted. What counts is that the crown
  // mower chosen before is still the current one.
  Press("WindowShopCharacter/Panel/ScreenPack/Cells/Cell2");
  EXPECT_EQ(CharactersData::GetNameCurrentCharacter(), "LawnMowerCrown");
  Press("Next");
  Press("Next");
  EXPECT_TRUE(Page()->items[0]->emptyAnimal->activeSelf()) << "an animal not owned";
}

TEST_F(ShopTest, TooFewCoinsExplainsTakesNothingAndClosesTheShop) {
  // One coin less than the price of 500, the nearest amount that must be refused.
  Balance::SetNumCoins(499);
  Press("Shop");
  const int owned = Owned();
  ASSERT_TRUE(Press("Buy"));
  EXPECT_EQ(Balance::GetNumCoins(), 499);
  EXPECT_EQ(Owned(), owned);
  EXPECT_TRUE(WindowMessage::Opened());
  EXPECT_FALSE(WindowShopCharacter::Opened);
  EXPECT_FALSE(DrawShown());
}

TEST_F(ShopTest, APurchasePaysDrawsOneMowerAndTheClawRevealsIt) {
  Balance::SetNumCoins(600);
  Press("Shop");
  const int owned = Owned();
  ASSERT_TRUE(Press("Buy"));
  // Paid and drawn at once: the mower is stored with the payment.
  EXPECT_EQ(Balance::GetNumCoins(), 100);
  EXPECT_EQ(Owned(), owned + 1);
  // The drawn mower becomes the current one at once, so its name can be read here and compared
  // later with what the claw reveals.
  const std::string won = CharactersData::GetNameCurrentCharacter();
  EXPECT_EQ(CharactersData::GetPackID(won), "PACK_ACCELERATE_AND_MUD");
  EXPECT_FALSE(WindowShopCharacter::Opened);
  ASSERT_TRUE(DrawShown());
  // The hand is the selected item: `use` lowers the claw.
  Frames(2);
  Command(Cmd::use);
  Frames(1);
  EXPECT_FALSE(Shown("Hand"));
  ASSERT_TRUE(RunUntilPrize());
  EXPECT_EQ(Prize()->idMower, won);
  // The purchase counts as one present. The same check after two more seconds shows that boxes
  // still moving past do not count again.
  EXPECT_EQ(AchievementsGame::AchievementsData::GetCurrentNumAction("PRESENT"), 1);
  // More boxes touching nothing: still one draw.
  Run(2);
  EXPECT_EQ(Owned(), owned + 1);
  EXPECT_EQ(AchievementsGame::AchievementsData::GetCurrentNumAction("PRESENT"), 1);
  ASSERT_TRUE(Press("Ok"));
  EXPECT_FALSE(DrawShown());
}

TEST_F(ShopTest, TheClawTakesOnlyTheFirstBoxItTouches) {
  Balance::SetNumCoins(600);
  Press("Shop");
  Press("Buy");
  Frames(2);
  ConveyorHand* claw = Conveyor()->conveyorHand;
  Press("Hand");
  // Down in 0.8 s and held there until a box comes under it.
  Run(0.4);
  // Half of the 0.8 s has passed, so the claw should be midway between 615 and 265, at 440. The
  // margin of 20 allows for the frame it is read on.
  EXPECT_NEAR(claw->transform().localPosition().y, (615.0f + 265.0f) / 2, 20);
  const double end = engine::Time::realtimeSinceStartup() + 4;
  while (!claw->grabbed && engine::Time::realtimeSinceStartup() < end) Frame();
  ASSERT_TRUE(claw->grabbed);
  const std::string first = claw->nameSelectedPresent;
  // The grab stops the conveyor, so no further boxes are brought under the claw.
  EXPECT_FALSE(Conveyor()->workState);
  // Watches each frame until the conveyor gives way to the prize screen, with two more seconds as
  // the limit. The name must hold all that time, because it decides which box is shown as opened.
  while (Conveyor()->gameObject()->activeInHierarchy() && engine::Time::realtimeSinceStartup() < end + 2) {
    Frame();
    EXPECT_EQ(claw->nameSelectedPresent, first);
  }
  ASSERT_TRUE(Prize()->gameObject()->activeInHierarchy());
  // Only the box with the grabbed name may be active on the prize screen, so the player sees the
  // one the claw took.
  for (engine::GameObject* box : Prize()->presents) EXPECT_EQ(box->activeSelf(), box->name() == first);
}

TEST_F(ShopTest, LeavingTheDrawHalfWayKeepsTheCoinsSpentAndTheMowerWon) {
  Balance::SetNumCoins(500);
  Press("Shop");
  const int owned = Owned();
  Press("Buy");
  ASSERT_TRUE(DrawShown());
  // The claw was never lowered. Payment and mower were both stored by the Buy press, so closing
  // here neither refunds the 500 coins nor loses the mower.
  WindowPresent::instance->Close();
  EXPECT_EQ(Balance::GetNumCoins(), 0);
  EXPECT_EQ(Owned(), owned + 1);
}

TEST_F(ShopTest, AStoppedGameSpeedStillSendsABoxEachRealSecond) {
  engine::Time::setTimeScale(0);
  Balance::SetNumCoins(500);
  Press("Shop");
  Press("Buy");
  Run(2.5);
  // One box a second gives at least two within 2.5 real seconds. An exact number would also depend
  // on when the first one is sent.
  EXPECT_GE(Conveyor()->Presents().size(), 2u);
}

TEST(PackTable, BuiltOnceWithNinetyFourMowersInEightPacks) {
  using MySocial::Store::PackManager;
  PackManager::Init();
  // The second call must not add the packs again, which would double both the 8 packs and the 94
  // mowers counted below.
  PackManager::Init();
  ASSERT_EQ(PackManager::NumPacks(), 8);
  size_t mowers = 0;
  for (const auto& p : PackManager::GetAllPacks()) {
    mowers += p.GetMowersID().size();
    // The table is read both ways: each mower a pack lists must itself name that pack.
    for (const std::string& m : p.GetMowersID()) EXPECT_EQ(CharactersData::GetPackID(m), p.id) << m;
  }
  EXPECT_EQ(mowers, 94u);
  EXPECT_EQ(PackManager::GetPack("nothing"), nullptr);
}

}  // namespace
