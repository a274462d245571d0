// The level-end screens in the real level scene: a small lawn cleared or run dry by commands,
// the coins each clear pays as the screen counts them, and the chain to the next level.
#include "engine/widgets/Text.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/Balance.h"
#include "foundation/BonusRewardData.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/flow/NeighbourState.h"
#include "tests/level/LevelPlayFixture.h"
#include "ui/framework/PhraseFormat.h"

namespace {

// Right from the start cuts the whole row.
const std::string kRow = Lawn({"_....."}, {"......"}, 0, 0);

class LevelEndPlay : public LevelPlayFixture {
 protected:
  std::string Text(const std::string& path) {
    engine::GameObject* g = engine::UIProbe::Find(path);
    auto* t = g ? g->GetComponentInChildren<engine::Text>() : nullptr;
    return t ? t->text() : "(none)";
  }
};

}  // namespace

TEST_F(LevelEndPlay, AClearPaysItsStarsAndTheFirstBonusAndTheScreenCountsThemUp) {
  struct Case {
    const char* type;
    int level;
    float fuel;  // left when the row is cut: the stars
    int bonusSkill;
    int stars, coins;
  };
  const Case cases[] = {
      {"Normal", 1, 1.0f, 0, 3, 40},      // 3 x 5 + 25
      {"Normal", 25, 1.0f, 0, 3, 80},     // the skill rises first: 3 x 10 + 50
      {"Christmas", 3, 0.3f, 0, 2, 185},  // 2 x 5 + 25 + 150
  };
  for (const Case& c : cases) {
    store_.DeleteAll();
    Balance::SetNumCoins(0);
    store_.SetInt(Data::BonusRewardData::LEVEL_BONUS_REWARD, c.bonusSkill);
    Open(kRow, c.level, c.type);
    // Coins picked up on the way are paid as they are taken: the clear's own come after the end.
    int beforeClear = -1;
    EventManager::AddEventListener(
        GameEvents::GAME_OVER, Utils::Delegates::Callback([&beforeClear] { beforeClear = Balance::GetNumCoins(); }));
    Fuel().setNumFuel(c.fuel);
    Command(Cmd::right);
    ASSERT_TRUE(RunUntil([this] { return Count("levelClear") > 0; }, 10)) << c.type << " " << c.level;
    EXPECT_EQ(store_.GetInt("NUM_STARS_" + std::string(c.type) + "_" + std::to_string(c.level), 0), c.stars);
    EXPECT_EQ(Balance::GetNumCoins() - beforeClear, c.coins) << c.type << " " << c.level;
    Run(7);
    EXPECT_EQ(Text("LevelClearGUI/Panel/Balance"), std::to_string(Balance::GetNumCoins()))
        << "the total counts up to the balance";
    EXPECT_EQ(Text("LevelClearGUI/Panel/FirstReward"), PhraseFormat::Plus(Balance::NUM_BONUS_FOR_FIRST_COMPLETE()));
  }
}

TEST_F(LevelEndPlay, TheRankWindowThenNextOpensTheNextLevel) {
  Open(kRow);
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([] { return NeighbourState::WindowNewRankOpened(); }, 12));
  EXPECT_TRUE(engine::UIProbe::Find("LevelClearGUI/Panel/Buttons/Next")) << "the buttons show as the chain begins";
  const engine::Weak<Game> cleared = Game::Instance();
  engine::UIProbe::Click("LevelClearGUI/Panel/Buttons/Next");
  Run(1);
  EXPECT_TRUE(cleared) << "the rank window's veil takes the click";
  Command(Cmd::close);
  ASSERT_TRUE(engine::UIProbe::Click("LevelClearGUI/Panel/Buttons/Next"));
  ASSERT_TRUE(RunUntilReplaced(cleared));
  EXPECT_EQ(LevelManager::CurrentLevel(), 2);
  EXPECT_EQ(store_.GetInt("COUNT_GMAING_LEVEL2Normal", 0), 1);
}
