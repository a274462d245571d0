// The mower's special ability in a real level: one use a level through the command or the
// button, what each kind does, and the statics once the level is gone.
#include "combat/abilities/ButtonAdditionalOpportunity.h"
#include "combat/abilities/TurferAddiotionalSettings.h"
#include "combat/powerups/FreezeTimeController.h"
#include "engine/widgets/Button.h"
#include "foundation/CharactersData.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/mower/MoveControllerEvents.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using Kind = TypeAdditionalSettings;
constexpr const char* kUsed = TurferAddiotionalSettings::ACTIVATE_ADDITIONAL_SETTINGS;

// A long lane, grass beside it so the level goes on.
const std::string kLane =
    Lawn({"_.............._", "................"}, {"...............T", "................"}, 0, 0,
         R"("minXBorder": -4, "maxXBorder": 8, "minZBorder": -2, "maxZBorder": -1)");

class Abilities : public LevelPlayFixture {
 protected:
  // The chosen mower has to be in the store before the level opens. The first command then starts
  // play, and the 0.3 s leave the mower driving when the test begins.
  void OpenWith(const char* mower) {
    store_.SetString(Data::CharactersData::STATUS_SELECTED, mower);
    Open(kLane);
    Command(Cmd::right);
    Run(0.3);
  }
  TurferAddiotionalSettings* Ability() { return TurferAddiotionalSettings::instance(); }
  // Inactive objects are searched too, so the button can still be found after it has hidden
  // itself.
  ButtonAdditionalOpportunity* Button() {
    return engine::GameObject::FindObjectOfType<ButtonAdditionalOpportunity>(true);
  }
  bool ButtonShown() { return Button() && Button()->gameObject()->activeInHierarchy(); }
};

TEST_F(Abilities, TheSlowMotionMowerSlowsTimeOnceALevel) {
  OpenWith("LawnMowerSportBlue");
  ASSERT_NE(Ability(), nullptr);
  EXPECT_EQ(Ability()->GetTypeAdditionalSettings(), Kind::timeFreeze);
  EXPECT_TRUE(ButtonShown());
  Run(1.7);
  Command(Cmd::useAdditionalOpportunityTurfer);
  Run(2);
  Command(Cmd::useAdditionalOpportunityTurfer);
  EXPECT_EQ(Count(kUsed), 1);
  EXPECT_TRUE(TurferAddiotionalSettings::SpecialModeUsed());
  EXPECT_FALSE(ButtonShown());
  // Once its only use is spent the ability no longer listens, which is why the second command
  // above could not count.
  EXPECT_EQ(Controls::ControlManager::ListenerCount(Cmd::useAdditionalOpportunityTurfer), 0);
  ASSERT_TRUE(RunUntil([] { return !FreezeTimeController::FreezeMode && engine::Time::timeScale() == 1; }, 16));
  EXPECT_NEAR(Count(MoveControllerEvents::UPDATE_VELOCITY), 92, 2);
}

TEST_F(Abilities, TheButtonSendsTheCommandAndCountsOnlyAboveOne) {
  OpenWith("LawnMowerWhite");
  // With a single use there is no number to show, so the label stays hidden.
  EXPECT_FALSE(Button()->labelRoot->activeSelf());
  const float normal = Move().rBodyVelocity().x;
  // The press goes through the button widget, yet must end in the same single announcement as the
  // command does.
  Button()->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Count(kUsed), 1);
  // The new speed reaches the body on a physics step, so two are run before the velocity is
  // compared.
  Steps(2);
  EXPECT_NEAR(Move().rBodyVelocity().x, normal * 1.5f, 0.01f);
  // Five real seconds, a pause among them.
  Run(2);
  PauseGame::Pause();
  // 2 s of play and 3.1 s of pause make 5.1 s, just past the five. Had the pause not counted, only
  // about 2 s would be over and the speed would still be 1.5 times normal.
  Run(3.1);
  PauseGame::Play();
  Steps(2);
  EXPECT_NEAR(Move().rBodyVelocity().x, normal, 0.01f);
}

TEST_F(Abilities, FromMudOutsideMudIsRefusedAndKeepsItsUse) {
  OpenWith("LawnMowerEcoBlue");
  Command(Cmd::useAdditionalOpportunityTurfer);
  // Both ways in are tried, the command and the button's own method; a refusal must neither
  // announce a use nor spend it.
  Button()->ActivateAdditionalSettings();
  EXPECT_EQ(Count(kUsed), 0);
  EXPECT_FALSE(TurferAddiotionalSettings::SpecialModeUsed());
  EXPECT_TRUE(ButtonShown());
}

TEST_F(Abilities, TheSuperheroGlowsUnhurtForFifteenGameSeconds) {
  OpenWith("LawnMowerSuperCutter");
  Command(Cmd::useAdditionalOpportunityTurfer);
  EXPECT_TRUE(NeighbourState::AbilityInvulnerability());
  engine::Transform* glow = Mower().transform().Find("SuperheroGlow");
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->gameObject()->activeSelf());
  const float fuel = Fuel().numFuel();
  // No frame runs between reading the tank and comparing it, so driving can't have used fuel and
  // the two values can be compared exactly.
  Mower().crash(0.3f);
  EXPECT_EQ(Fuel().numFuel(), fuel);
  // The two waits bracket the fifteen seconds: at 14.5 s the protection still holds, at 15.2 s it
  // and the glow are gone.
  Run(14.5);
  EXPECT_TRUE(NeighbourState::AbilityInvulnerability());
  Run(0.7);
  EXPECT_FALSE(NeighbourState::AbilityInvulnerability());
  EXPECT_FALSE(glow->gameObject()->activeSelf());
}

TEST_F(Abilities, BigBadaBoomBlowsUpEveryMonster) {
  OpenWith("LawnMowerYinYang");
  Command(Cmd::useAdditionalOpportunityTurfer);
  EXPECT_EQ(Count(TurferAddiotionalSettings::ATOMIC_BOOM), 1);
  // The order matters here: the boom is dispatched before the use is announced.
  EXPECT_EQ(Only({TurferAddiotionalSettings::ATOMIC_BOOM, kUsed}),
            (std::vector<std::string>{TurferAddiotionalSettings::ATOMIC_BOOM, kUsed}));
}

TEST_F(Abilities, WithoutAnAbilityTheStaticsAnswerSafely) {
  OpenWith("LawnMowerWhite");
  // The frame that follows lets the destruction take effect before the statics are asked.
  engine::GameObject::Destroy(Ability());
  Frame();
  EXPECT_EQ(TurferAddiotionalSettings::instance(), nullptr);
  EXPECT_EQ(TurferAddiotionalSettings::GetNumCountActivate(), 0);
  // With no ability the answer is "used", so a caller that asks whether a use is left gets a no.
  EXPECT_TRUE(TurferAddiotionalSettings::SpecialModeUsed());
  Command(Cmd::useAdditionalOpportunityTurfer);
  EXPECT_EQ(Count(kUsed), 0);
}

}  // namespace
