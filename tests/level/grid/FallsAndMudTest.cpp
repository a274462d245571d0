// Pits, water and mud on a real level: the fall and its revival at the start, the mud hold and
// its two ways out, the respawn grace, and a continue taken while the mower is held.
#include <cmath>

#include "combat/abilities/TurferAddiotionalSettings.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/CharactersData.h"
#include "foundation/GameEvents.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/Mud.h"
#include "level/grid/StartPoint.h"
#include "level/grid/Water.h"
#include "level/mower/MoveController.h"
#include "services/achievements/AchievementsData.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using V = std::vector<std::string>;
using AchievementsGame::AchievementsData;
using Turfers::Controllers::MoveControllerTurf;

// The start, then a pit (or mud) two cells to its right, in a row of grass that goes on.
std::string Row(char hazard) {
  return Lawn({std::string("_.") + hazard + ".....", "........"}, {"........", "........"}, 0, 0);
}
constexpr float kHazardX = kLeft + 2;

class FallsAndMud : public LevelPlayFixture {
 protected:
  void TearDown() override {
    NeighbourState::abilityInvulnerability = nullptr;
    NeighbourState::specialSettingUsed = nullptr;
    LevelPlayFixture::TearDown();
  }
  // Plays with the mower of that catalogue id.
  void OpenWith(const std::string& lawn, const char* mower) {
    store_.SetString(Data::CharactersData::STATUS_SELECTED, mower);
    Open(lawn);
  }
  bool Held() const { return MoveControllerTurf::Block && MoveController::Block; }
  bool AtStart() { return Position() == StartPoint::GetPosition(); }
  // Drives right until the hazard holds the mower.
  void DriveIn() {
    Command(Cmd::right);
    ASSERT_TRUE(RunUntil([this] { return Held(); }, 3));
  }
  // Runs while the mower is held; the fuel lost in the frame that frees it.
  float LostOnRelease(double limit) {
    float last = Fuel().numFuel();
    const double end = engine::Time::realtimeSinceStartup() + limit;
    while (Held() && engine::Time::realtimeSinceStartup() < end) {
      last = Fuel().numFuel();
      Frame();
    }
    EXPECT_FALSE(Held());
    return last - Fuel().numFuel();
  }
  static float Wrap180(float a) { return std::remainder(a, 360.0f); }
  // A monster's ram: costs unless the mower is protected.
  float RamCost() {
    const float before = Fuel().numFuel();
    Mower().crash(0.2f);
    return before - Fuel().numFuel();
  }
};

TEST_F(FallsAndMud, APitCostsAQuarterAndBringsTheMowerBackToTheStartWithASecondOfGrace) {
  Open(Row('o'));
  DriveIn();
  EXPECT_TRUE(Mower().Falling());
  EXPECT_FALSE(Mower().GetComponentInChildren<engine::BoxCollider>()->enabled());
  const float edge = Position().x;
  Run(0.15);
  EXPECT_GT(Position().x, edge + 0.3f);  // drawn toward the pit's centre as it drops
  Run(0.4);
  EXPECT_LT(Position().y, -0.5f);
  EXPECT_NEAR(Wrap180(Mower().transform().eulerAngles().z), -33, 0.5f);
  EXPECT_NEAR(LostOnRelease(1), 0.25f, 1e-4);
  EXPECT_TRUE(AtStart());
  EXPECT_EQ(Mower().transform().rotation(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(Mower().bodyForRotate->rotation(), glm::quat(1, 0, 0, 0));
  EXPECT_FALSE(Mower().Falling());
  auto* body = Mower().GetComponent<engine::Rigidbody>();
  EXPECT_FALSE(body->useGravity);
  EXPECT_TRUE(Mower().GetComponentInChildren<engine::BoxCollider>()->enabled());
  // The grace: a ram costs nothing, a stone still does; a second of game time later rams cost.
  EXPECT_FLOAT_EQ(RamCost(), 0);
  Steps(10);
  EXPECT_TRUE(AtStart());  // it stands until the player turns it
  Run(1.1);
  EXPECT_NEAR(RamCost(), 0.2f, 1e-4);
  // Pits never take a cell of the grid.
  EXPECT_EQ(LevelDataController::root()->CellKind({static_cast<int>(kHazardX), kTop}), nullptr);
}

TEST_F(FallsAndMud, WaterTakesTheSameFallWithItsSplashAndCountsTheDiveEvenWhenRefused) {
  Open(Row('w'));
  DriveIn();
  EXPECT_TRUE(Mower().Falling());
  EXPECT_EQ(AchievementsData::GetCurrentNumAction("DIVER"), 1);
  ASSERT_NE(Water::Spray(), nullptr);
  EXPECT_TRUE(Water::Spray()->activeSelf());
  auto* water = engine::GameObject::FindObjectOfType<Water>();
  ASSERT_NE(water, nullptr);
  Mower().fallIntoPit(*water->GetComponent<engine::Collider>(), true);  // locked: refused
  EXPECT_NEAR(LostOnRelease(1.5), 0.25f, 1e-4);
  EXPECT_EQ(Count("Fuel_MULCT_COLOR"), 1);  // one fall, one cost
  EXPECT_TRUE(AtStart());
}

TEST_F(FallsAndMud, UnderTheSuperheroAbilityAFallIsFreeAndMudIsFreeGround) {
  NeighbourState::abilityInvulnerability = [] { return true; };
  Open(Row('o'));
  DriveIn();
  EXPECT_FLOAT_EQ(LostOnRelease(1.5), 0);
  EXPECT_EQ(Count("Fuel_MULCT_COLOR"), 0);
  EXPECT_TRUE(AtStart());

  Open(Row('m'));
  Command(Cmd::right);
  Run(1);
  EXPECT_GT(Position().x, kHazardX + 1);
  EXPECT_FALSE(Held());
  EXPECT_FALSE(Mower().IamInMud());
  EXPECT_EQ(AchievementsData::GetCurrentNumAction("PIG"), 0);
}

TEST_F(FallsAndMud, AFallAfterTheEndLeavesTheMowerWhereItFell) {
  Open(Row('o'));
  DriveIn();
  EventManager::DispatchEvent(GameEvents::GAME_OVER);
  const float before = Fuel().numFuel();
  Run(2);
  EXPECT_FLOAT_EQ(Fuel().numFuel(), before);
  EXPECT_FALSE(AtStart());
  EXPECT_TRUE(Held());
}

TEST_F(FallsAndMud, AContinueWhileFallingRevivesAtTheStartWithoutTheFallsCost) {
  Open(Row('o'));
  Command(Cmd::right);
  Fuel().setNumFuel(0.008f);  // dry at the second tick, while it drops
  ASSERT_TRUE(RunUntil([this] { return Held(); }, 3));
  ASSERT_TRUE(RunUntil([this] { return Count("outOfFuel") > 0; }, 1));
  ASSERT_TRUE(Mower().Falling());
  Run(2);  // the fall's own end finds the level over
  EventManager::DispatchEvent(GameEvents::CONTINIOUS_GAME);
  EXPECT_TRUE(AtStart());
  EXPECT_FALSE(Held());
  EXPECT_FALSE(PauseGame::Paused());
  EXPECT_FLOAT_EQ(Fuel().numFuel(), 0.15f);
  Run(1.5);
  EXPECT_EQ(Count("Fuel_MULCT_COLOR"), 0);  // no quarter, then or later
  EXPECT_EQ(Count("gameOver"), 1);
}

TEST_F(FallsAndMud, MudHoldsForACostAndASprayThenSendsTheMowerToTheStart) {
  OpenWith(Row('m'), "LawnMowerWhite");  // an ability that does not free it
  float last = Fuel().numFuel();
  Command(Cmd::right);
  while (!Held()) {
    last = Fuel().numFuel();
    Frame();
  }
  EXPECT_NEAR(last - Fuel().numFuel(), 0.25f, 1e-4);
  EXPECT_TRUE(Mower().IamInMud());
  EXPECT_TRUE(Turfer::IamInMUD());
  EXPECT_EQ(AchievementsData::GetCurrentNumAction("PIG"), 1);
  EXPECT_TRUE(Mower().GetComponentInChildren<engine::BoxCollider>()->isTrigger);
  ASSERT_NE(Mud::Spray(), nullptr);
  EXPECT_TRUE(Mud::Spray()->activeSelf());
  EXPECT_FLOAT_EQ(Mud::Spray()->transform().position().x, kHazardX);
  Run(0.5);
  EXPECT_NEAR(Position().x, kHazardX, 0.01f);  // sunk into the middle
  EXPECT_NEAR(Position().y, -0.15f, 0.01f);
  // A real second: paused play does not hold it.
  PauseGame::Pause();
  Run(0.6);
  EXPECT_TRUE(AtStart());
  EXPECT_FALSE(Held());
  EXPECT_FALSE(Mower().IamInMud());
  EXPECT_FALSE(Mud::Spray()->activeSelf());
  EXPECT_FALSE(Mower().GetComponentInChildren<engine::BoxCollider>()->isTrigger);
}

TEST_F(FallsAndMud, MudWithAnUnusedFromMudAbilityFreesTheMowerToDriveOn) {
  OpenWith(Row('m'), "LawnMowerEcoBlue");
  int abilityCommands = 0;
  struct Counter {
    int* n;
    void Hit() { ++*n; }
  } counter{&abilityCommands};
  Controls::ControlManager::AddListener(Cmd::useAdditionalOpportunityTurfer, {&counter, &Counter::Hit});
  DriveIn();
  Run(0.4);
  EXPECT_EQ(Count(Turfer::EVENT_CONTACT_MUD), 0);
  Run(0.15);
  EXPECT_EQ(Count(Turfer::EVENT_CONTACT_MUD), 1);
  EXPECT_EQ(Count(Turfer::I_AM_NOT_IN_MUD), 1);
  // The ability button hears the mud and sends the command, then the mower sends its own, which
  // finds the single use spent.
  EXPECT_EQ(abilityCommands, 2);
  EXPECT_EQ(Count(TurferAddiotionalSettings::ACTIVATE_ADDITIONAL_SETTINGS), 1);
  EXPECT_EQ(Count("Fuel_MULCT_COLOR"), 0);  // no quarter
  EXPECT_FALSE(Held());
  EXPECT_FALSE(Mower().IamInMud());
  EXPECT_EQ(Position().y, 0);
  EXPECT_NEAR(Position().x, kHazardX, 0.01f);
  Run(0.5);
  EXPECT_GT(Position().x, kHazardX + 1);  // on in its old heading
  Controls::ControlManager::RemoveListener(Cmd::useAdditionalOpportunityTurfer, {&counter, &Counter::Hit});
}

TEST_F(FallsAndMud, ASpentFromMudAbilityFreesTheMowerNoMore) {
  NeighbourState::specialSettingUsed = [] { return true; };
  OpenWith(Row('m'), "LawnMowerEcoBlue");
  DriveIn();
  EXPECT_EQ(Count("Fuel_MULCT_COLOR"), 1);
  Run(0.6);
  EXPECT_EQ(Count(Turfer::EVENT_CONTACT_MUD), 0);
}

TEST_F(FallsAndMud, AReleaseWhilePausedKeepsAFiniteSpeedAndDrivesOnAfterTheResume) {
  OpenWith(Row('m'), "LawnMowerEcoBlue");
  DriveIn();
  PauseGame::Pause();
  Run(1);  // the release comes in real time, while paused
  EXPECT_FALSE(Held());
  const glm::vec3 v = Turfer::GetVelocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
  PauseGame::Play();
  EventManager::DispatchEvent("update_velocity");
  Steps(5);
  EXPECT_NEAR(Turfer::GetVelocityTotal(), 4.6f, 1e-4);
}

TEST_F(FallsAndMud, AContinueWhileHeldInMudRevivesInPlaceAndNothingMovesItLater) {
  OpenWith(Row('m'), "LawnMowerWhite");
  Command(Cmd::right);
  Fuel().setNumFuel(0.26f);  // the mud's quarter leaves a rest that runs dry at once
  ASSERT_TRUE(RunUntil([this] { return Held(); }, 3));
  ASSERT_TRUE(RunUntil([this] { return Count("outOfFuel") > 0; }, 1));
  const glm::vec3 at = Position();
  EventManager::DispatchEvent(GameEvents::CONTINIOUS_GAME);
  EXPECT_FALSE(Held());
  EXPECT_FALSE(PauseGame::Paused());
  EXPECT_FALSE(Mower().IamInMud());
  EXPECT_FALSE(Mower().GetComponentInChildren<engine::BoxCollider>()->isTrigger);
  Run(1.5);  // the mud's own revival was cancelled: it stays on the mud cell
  EXPECT_EQ(Position(), at);
  EXPECT_NEAR(Position().x, kHazardX, 0.5f);
}

TEST_F(FallsAndMud, MudEntriesKeepOrFitTheirColliderAndMayStayOffTheGrid) {
  struct Case {
    const char* fields;
    float size;
    bool registered;
  };
  const Case cases[] = {
      {"", Mud::SIZE_COLLIDER.x, true},
      {R"(, "skipCorrectCollider": true)", 0.9f, true},
      {R"(, "noRegister": true)", Mud::SIZE_COLLIDER.x, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    std::string lawn = Row('m');
    lawn.replace(lawn.find("\"objects\": []"), 13,
                 std::string(R"("objects": [{ "kind": "Mud", "at": [-4, 5])") + c.fields + "}]");
    Open(lawn);
    const Mud* mud = engine::GameObject::FindObjectOfType<Mud>();
    ASSERT_NE(mud, nullptr);
    EXPECT_FLOAT_EQ(mud->GetComponent<engine::BoxCollider>()->size.x, c.size);
    const std::string* kind = LevelDataController::root()->CellKind({-4, 5});
    EXPECT_EQ(kind != nullptr && *kind == "Mud", c.registered);
  }
}

}  // namespace
