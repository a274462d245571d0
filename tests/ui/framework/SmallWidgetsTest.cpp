// Stars, badges, two-state looks, the resource counter and the earned-coins label.
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/widgets/Text.h"
#include "foundation/ResorcesData.h"
#include "ui/UiFixture.h"
#include "ui/framework/Button2States.h"
#include "ui/framework/FlashingObjectGUI.h"
#include "ui/framework/ItemEarnCountCoins.h"
#include "ui/framework/ItemRescourceInfo.h"
#include "ui/framework/MenuIcons.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/NoticeIcon.h"
#include "ui/framework/ScreenLook.h"
#include "ui/framework/Star.h"

namespace {

// Widgets are put together by hand from bare nodes, so a test decides which optional parts exist
// and reads the result from which parts are active.
class SmallWidgetsTest : public UiFixture {
 protected:
  engine::GameObject* Part(const std::string& name, engine::GameObject* parent) {
    return engine::ui::Node(name, parent, glm::vec2(10), glm::vec2(0), glm::vec2(0.5f));
  }
  Star* MakeStar(bool withUnlocked) {
    engine::GameObject* g = Part("Star", canvas->gameObject());
    // The star stays inactive until its parts are assigned, so it does not wake up with missing
    // ones.
    g->SetActive(false);
    auto* s = g->AddComponent<Star>();
    s->enabledGO = Part("On", g);
    s->disabledGO = Part("Off", g);
    // Left unset otherwise, which is how a star without an earned-before look is made.
    if (withUnlocked) s->unlockedGO = Part("Before", g);
    s->particles = Part("Sparkles", g);
    // Switched off here, so sparkles seen later were turned on by the star.
    s->particles->SetActive(false);
    g->SetActive(true);
    return s;
  }
  // Joins the names of the active parts in a fixed order, each but the last with a trailing space.
  // "on " thus means shining without sparkles, and two looks left on together would show up as two
  // words.
  static std::string Look(Star* s) {
    std::string out;
    if (s->enabledGO->activeSelf()) out += "on ";
    if (s->unlockedGO && s->unlockedGO->activeSelf()) out += "before ";
    if (s->disabledGO->activeSelf()) out += "off ";
    if (s->particles->activeSelf()) out += "sparkles";
    return out;
  }
};

}  // namespace

TEST_F(SmallWidgetsTest, AStarEarnedBeforeShinesWithoutSparkles) {
  Star* s = MakeStar(true);
  s->disable();
  EXPECT_EQ(Look(s), "off ");
  // Besides changing the look, this makes the star remember that it was earned before, and
  // enable() then leaves the sparkles off.
  s->unlockState();
  EXPECT_EQ(Look(s), "before ");
  s->enable();
  EXPECT_EQ(Look(s), "on ");
  EXPECT_TRUE(s->isUnlockStateBefore());
  // Without an earned-before look, unlockState changes nothing and the star sparkles.
  Star* t = MakeStar(false);
  t->unlockState();
  EXPECT_FALSE(t->isUnlockStateBefore());
  // unlockState had no part to show and set no memory, so this counts as a first earning.
  t->enable();
  EXPECT_EQ(Look(t), "on sparkles");
}

TEST_F(SmallWidgetsTest, ANoticeBadgeStaysHiddenOnceSeen) {
  engine::GameObject* g = Part("New", canvas->gameObject());
  auto* badge = g->AddComponent<NoticeIcon>();
  // The storage key is built from this id, so it has to be set before the first setShowComplete.
  badge->idNotice = "shop";
  badge->setShowComplete(false);
  // The default of -1 tells a stored 0 from a missing key: "not seen" is written down, not just
  // left out.
  EXPECT_EQ(store().GetInt("NoticeIcon_shop", -1), 0);
  EXPECT_TRUE(g->activeSelf());
  badge->setShowComplete(true);
  EXPECT_FALSE(g->activeSelf());
  EXPECT_EQ(store().GetInt("NoticeIcon_shop"), 1);
  // Being enabled makes the badge look up the stored 1 and switch itself off within this very
  // call.
  g->SetActive(true);
  EXPECT_FALSE(g->activeSelf()) << "shown again, it hides at once";
}

TEST_F(SmallWidgetsTest, AResourceCounterShowsTwoDigitsAndFollowsItsEvent) {
  engine::GameObject* g = Part("Iron", canvas->gameObject());
  // The label has to exist before the counter wakes up, because the test never assigns it: the
  // counter finds it by itself.
  g->SetActive(false);
  engine::ui::Label("Count", g, glm::vec2(50), glm::vec2(0), 20);
  auto* info = g->AddComponent<ItemRescourceInfo>();
  g->SetActive(true);
  EXPECT_EQ(info->label->text(), "00");
  // No frame runs between the change and the check, so the event must update the text directly.
  // Amounts add up: 7 shows as 07, and 7 + 5 as 12.
  Data::ResorcesData::AddResource("iron", 7);
  EXPECT_EQ(info->label->text(), "07");
  Data::ResorcesData::AddResource("iron", 5);
  EXPECT_EQ(info->label->text(), "12");
  Data::ResorcesData::AddResource("fire", 3);
  EXPECT_EQ(info->label->text(), "12") << "another resource's event is not heard";
}

TEST_F(SmallWidgetsTest, TwoStateLooksAndTheFlashTrigger) {
  engine::GameObject* g = Part("Skill", canvas->gameObject());
  auto* two = g->AddComponent<Button2States>();
  two->blockState = Part("Locked", g);
  two->unblockState = Part("Open", g);
  two->unblockAdditionalElements = {Part("Tick", g)};
  // True means blocked. The additional elements belong to the open look, so they go off together
  // with it.
  two->SetState(true);
  EXPECT_TRUE(two->IsBlocking());
  EXPECT_FALSE(two->unblockAdditionalElements[0]->activeSelf());
  two->SetState(false);
  EXPECT_TRUE(two->unblockState->activeSelf());
  EXPECT_FALSE(two->blockState->activeSelf());

  engine::GameObject* f = Part("Flash", canvas->gameObject());
  auto* anim = f->AddComponent<engine::Animator>();
  anim->AddState("Empty", 1, true);
  anim->AddState("Flash", 1);
  anim->AddTransition("", "Flash", "Flash");
  auto* flash = f->AddComponent<FlashingObjectGUI>();
  flash->animator = anim;
  // The hidden case comes first: a trigger set by the visible call would otherwise still be there
  // and spoil this check.
  f->SetActive(false);
  flash->PlayAnimation();
  EXPECT_FALSE(anim->IsTriggerSet("Flash")) << "a hidden object fires nothing";
  f->SetActive(true);
  // Checked before a frame runs, while the animator has not yet had a chance to use up the
  // trigger.
  flash->PlayAnimation();
  EXPECT_TRUE(anim->IsTriggerSet("Flash"));
}

TEST_F(SmallWidgetsTest, TheEarnedCoinsLabelHidesAfterItsDelayFromTheLastNumber) {
  engine::GameObject* g = Part("Earned", canvas->gameObject());
  auto* earned = g->AddComponent<ItemEarnCountCoins>();
  earned->label = engine::ui::Label("Number", g, glm::vec2(50), glm::vec2(0), 20);
  earned->setNumAndShow(5);
  Run(1.5);
  earned->setNumAndShow(8);
  // 3 s after the first number but 1.5 s after the second. The delay ends within 2.1 s, as the
  // last step shows, so without a restart the label would be gone by now.
  Run(1.5);
  EXPECT_TRUE(g->activeSelf()) << "a new number restarts the delay";
  EXPECT_EQ(earned->label->text(), "8");
  Run(0.6);
  EXPECT_FALSE(g->activeSelf());
}

// A screen's pictures are drawn when it first shows, not when it is built; a round button shows
// its own screen icon, not the framework's.
TEST_F(SmallWidgetsTest, ScreenPicturesAreDrawnWhenFirstShown) {
  engine::GameObject* screen = Part("Screen", canvas->gameObject());
  // Hidden before the pictures are added; under a visible screen they would be drawn at once.
  screen->SetActive(false);
  engine::GameObject* picture =
      ScreenLook::Picture(screen, "Flake", ScreenIcons::Icon::Snowflake, glm::vec2(40), glm::vec2(0));
  ItemGUI* button = ScreenLook::IconButton(screen, "Play", ScreenIcons::Icon::Play, glm::vec2(0), MenuLook::kGreen);
  auto* flake = picture->GetComponent<engine::UIImage>();
  auto* icon = button->transform().Find("Icon")->gameObject()->GetComponent<engine::UIImage>();
  // Still empty after the build, so making a screen costs no drawing until somebody opens it.
  EXPECT_FALSE(flake->sprite);
  EXPECT_FALSE(icon->sprite);
  screen->SetActive(true);
  // Compared by identity: asking for the same icon again must give the same sprite, not a second
  // drawing of it.
  EXPECT_EQ(flake->sprite, ScreenIcons::Get(ScreenIcons::Icon::Snowflake));
  EXPECT_EQ(icon->sprite, ScreenIcons::Get(ScreenIcons::Icon::Play));

  // Built shown, the button's icon is its own at once.
  ItemGUI* shown =
      ScreenLook::IconButton(canvas->gameObject(), "Gear", ScreenIcons::Icon::Gear, glm::vec2(0), MenuLook::kBlue);
  EXPECT_EQ(shown->transform().Find("Icon")->gameObject()->GetComponent<engine::UIImage>()->sprite,
            ScreenIcons::Get(ScreenIcons::Icon::Gear));

  // Built shown but hidden before its build ends (a scene's screen, a template), nothing is drawn
  // until it shows; a panel's pieces likewise.
  engine::World& w = engine::World::Current();
  // While the build is open, later is active and its children are added to it, yet nothing may be
  // drawn. What counts is whether it is still shown when the build ends.
  w.BeginBuild();
  engine::GameObject* later = Part("Later", canvas->gameObject());
  auto* snow = ScreenLook::Picture(later, "Flake", ScreenIcons::Icon::Snowflake, glm::vec2(40), glm::vec2(0))
                   ->GetComponent<engine::UIImage>();
  engine::GameObject* panel = MenuLook::Panel(later, "Panel", glm::vec2(200), glm::vec2(0), 0x336699ff, 0xffffffff);
  // Must stand before EndBuild, or the pictures would be drawn as for a visible screen.
  later->SetActive(false);
  w.EndBuild();
  auto* piece = panel->transform().Find("Piece")->gameObject()->GetComponent<engine::UIImage>();
  EXPECT_FALSE(snow->sprite);
  EXPECT_FALSE(piece->sprite);
  later->SetActive(true);
  EXPECT_EQ(snow->sprite, ScreenIcons::Get(ScreenIcons::Icon::Snowflake));
  // The same two colours as given to the panel, since the pieces are looked up by them; this child
  // carries the first piece.
  EXPECT_EQ(piece->sprite, MenuIcons::PanelPieces(0x336699ff, 0xffffffff)[0]);
}
