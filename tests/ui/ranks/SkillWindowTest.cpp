// The new-skill window of the chain, the skills overview, and the drone-gun window.
#include <SDL.h>

#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/FuelData.h"
#include "foundation/PowerupsData.h"
#include "foundation/SkillsData.h"
#include "ui/KeptWindows.h"
#include "ui/UiFixture.h"
#include "ui/framework/Button2States.h"
#include "ui/framework/WindowMessage.h"
#include "ui/ranks/WindowBuyGun.h"
#include "ui/ranks/WindowConsumables.h"
#include "ui/ranks/WindowNewSkill.h"
#include "ui/ranks/WindowSkills.h"

namespace {

using Data::SkillsData;
using T = SkillsData::TypeSkill;

// Test fixture around the kept windows: after the base's set-up it calls KeptWindows::MakeNow, so
// a test finds instances such as WindowNewSkill::instance already in place. The helpers below turn
// the state of several widgets into one short string, so that a single comparison covers a whole
// row and a failure shows which cell differs.
class SkillWindowTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    KeptWindows::MakeNow();
  }
  void TearDown() override {
    // PlatformName is static and outlives the test; left at "Android" it would change how later
    // tests' windows answer Escape.
    StateItemForPlatform::PlatformName.clear();
    UiFixture::TearDown();
  }
  // Locked (L) or open (o) for each cell of the overview's row.
  std::string Row(const char* name, int from, int to) {
    std::string s;
    for (int level = from; level <= to; ++level) {
      auto* cell = engine::UIProbe::Find(std::string(name) + std::to_string(level));
      // A cell that cannot be found gives '?' instead of a null dereference, so the comparison
      // fails with a readable string. With fuel 2 the cells Energy1 to Energy4 read "ooLL".
      s += cell ? (cell->GetComponent<Button2States>()->IsBlocking() ? 'L' : 'o') : '?';
    }
    return s;
  }
  std::string FuelIcons() {
    std::string s;
    // One digit per icon in order, '1' when the probe finds it: "0001" means that the fourth alone
    // is there.
    for (int i = 1; i <= 4; ++i) s += engine::UIProbe::Find("FuelIcons/Fuel" + std::to_string(i)) ? '1' : '0';
    return s;
  }
  void PressKey(SDL_Keycode key) {
    // The press and the release get a frame of their own, so the key is seen going down before it
    // goes up. Both use the same event, with just its type changed.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    engine::Input::Inject(e);
    Frame();
    e.type = SDL_KEYUP;
    engine::Input::Inject(e);
    Frame();
  }
};

}  // namespace

TEST_F(SkillWindowTest, TheNewSkillWindowShowsTheLevelReachedAndHandsOnWhenClosed) {
  struct Case {
    T type;
    int level;
    const char* label;
  };
  // Energy adds 25% a level (level 4 gives +100%), the bonus multiplies by level + 1 (level 4
  // gives x5), and power-ups carry no text. Power-up levels start at 0, not 1.
  const Case cases[] = {
      {T::energy, 1, "+25%"},    {T::energy, 4, "+100%"}, {T::bonusReward, 1, "x2"},
      {T::bonusReward, 4, "x5"}, {T::powerups, 0, ""},    {T::powerups, 2, ""},
  };
  WindowNewSkill* window = WindowNewSkill::instance.get();
  ASSERT_NE(window, nullptr);
  for (const Case& c : cases) {
    int chained = 0;
    // The callback holds a reference to this round's counter, so the window has to be closed
    // before the round ends. Expecting exactly 1 catches a lost call as well as a doubled one.
    WindowNewSkill::Open(c.type, c.level, Utils::Delegates::Callback([&chained] { ++chained; }));
    ASSERT_TRUE(WindowNewSkill::Opened());
    EXPECT_EQ(window->label->text(), c.label);
    ASSERT_NE(window->Icon->sprite, nullptr) << c.label;
    EXPECT_EQ(window->Icon->sprite, SkillsData::GetSprite<engine::Sprite>(c.type, c.level));
    Run(0.5);
    Command(Cmd::close);
    EXPECT_FALSE(WindowNewSkill::Opened());
    EXPECT_EQ(chained, 1);
  }
  EXPECT_EQ(SkillsData::GetSpritePath(T::powerups, 0), "GUI/ScreenSkills/StikerpowerupEnergy");
  // From here on the window pointer must not be used. The frame lets the removal take effect
  // before Open is tried without a window.
  engine::GameObject::Destroy(window->gameObject());
  Frame();
  int chained = 0;
  WindowNewSkill::Open(T::energy, 1, Utils::Delegates::Callback([&chained] { ++chained; }));
  EXPECT_EQ(chained, 1) << "without the window the chain goes on at once";
}

TEST_F(SkillWindowTest, TheOverviewUnlocksCellsByTheStoredSkillLevels) {
  struct Case {
    int fuel, bonus, powerups;
    const char* energyRow;
    const char* bonusRow;
    const char* powerupRow;
    const char* fuelIcons;
  };
  // Power-ups use -1 for none, because 0 already opens the first cell: -1 gives "LLL", 0 gives
  // "oLL". The fuel icons add up below the top level (2 gives "1100"), while level 4 shows the
  // last one by itself.
  const Case cases[] = {
      {0, 0, -1, "LLLL", "LLLL", "LLL", "0000"},
      {2, 1, 0, "ooLL", "oLLL", "oLL", "1100"},
      {4, 4, 2, "oooo", "oooo", "ooo", "0001"},
  };
  for (const Case& c : cases) {
    // The levels are stored before the window opens, and the window is closed at the end of the
    // round, so the next Open has to pick up the new values.
    store().SetInt(Data::FuelData::LEVEL_FUEL, c.fuel);
    store().SetInt("LEVEL_BONUS_REWARD", c.bonus);
    store().SetInt(Powerups::PowerupsData::LEVEL_POWERUPS, c.powerups);
    WindowSkills::Open();
    ASSERT_TRUE(WindowSkills::Opened());
    EXPECT_EQ(Row("Energy", 1, 4), c.energyRow) << "fuel " << c.fuel;
    EXPECT_EQ(Row("BonusReward", 1, 4), c.bonusRow);
    EXPECT_EQ(Row("Powerups", 0, 2), c.powerupRow);
    EXPECT_EQ(FuelIcons(), c.fuelIcons);
    EXPECT_TRUE(engine::UIProbe::Find("NormalSkin")) << "always the normal skin";
    ASSERT_TRUE(engine::UIProbe::Click("WindowSkills/Panel/Close"));
    EXPECT_FALSE(WindowSkills::Opened());
  }
}

TEST_F(SkillWindowTest, TheBackKeyClosesTheDroneGunWindowOnAndroidOnly) {
  WindowBuyGun::Open();
  Frame();
  PressKey(SDLK_ESCAPE);
  EXPECT_TRUE(WindowBuyGun::Opened()) << "the desktop's Escape leaves it";
  StateItemForPlatform::PlatformName = "Android";
  // Two windows are now stacked, and one key press may close just the upper one. If a press
  // reached both, the drone-gun window would be gone after the first.
  WindowMessage::ShowMessage("A MESSAGE OVER IT", {});
  Frame();
  PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(WindowMessage::Opened()) << "the back key closes the message first";
  EXPECT_TRUE(WindowBuyGun::Opened()) << "and not the window under it";
  PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(WindowBuyGun::Opened());
}

TEST_F(SkillWindowTest, TheConsumablesWindowOfTheSceneOpensAndCloses) {
  WindowConsumables* w = WindowConsumables::Build(canvas->gameObject());
  // Hidden first, so that Opened() being true afterwards is the work of Open and not left over
  // from Build.
  w->gameObject()->SetActive(false);
  WindowConsumables::Open();
  EXPECT_TRUE(WindowConsumables::Opened());
  EXPECT_TRUE(engine::UIProbe::Find("WindowConsumables/Panel/Title"));
  EXPECT_EQ(engine::UIProbe::Find("WindowConsumables/Panel/Title")->GetComponent<engine::Text>()->text(), "POWER-UPS");
  ASSERT_TRUE(engine::UIProbe::Click("WindowConsumables/Panel/Close"));
  EXPECT_FALSE(WindowConsumables::Opened());
}
