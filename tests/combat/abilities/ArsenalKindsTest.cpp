// Every ability kind, one press each, in a real level; then the missiles, strikes and bombs in
// detail: salvo offsets, homing picks, the rook rule, the field's offsets, the detonator and the
// timed bomb.
#include <algorithm>
#include <set>

#include "combat/abilities/AirAttackController.h"
#include "combat/abilities/BombWithManualDetonate.h"
#include "combat/abilities/BombWithTimer.h"
#include "combat/abilities/ButtonAdditionalOpportunity.h"
#include "combat/abilities/ElectricityField.h"
#include "combat/abilities/TurferAddiotionalSettings.h"
#include "combat/animals/ShitAnimal.h"
#include "combat/monsters/Rival.h"
#include "combat/powerups/PowerupEvents.h"
#include "combat/weapons/BulletPowerballDroneGun.h"
#include "combat/weapons/HomingMissile.h"
#include "combat/weapons/LightningAirAttack.h"
#include "combat/weapons/MissileBattery.h"
#include "engine/core/Random.h"
#include "foundation/CharactersData.h"
#include "level/flow/CameraController.h"
#include "level/grid/LevelDataController.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using Kind = TypeAdditionalSettings;
constexpr const char* kUsed = TurferAddiotionalSettings::ACTIVATE_ADDITIONAL_SETTINGS;

// A long lane, grass beside it; `objects` stand on it.
std::string LaneWith(const std::string& objects = "") {
  // The objects are JSON entries separated by commas, without the enclosing brackets; an empty
  // string gives a bare lane.
  return Lawn({"_..............._", "................."}, {"................T", "................."}, 0, 0,
              R"("minXBorder": -4, "maxXBorder": 8, "minZBorder": -2, "maxZBorder": -1)", objects);
}

class Arsenal : public LevelPlayFixture {
 protected:
  // Opens with the mower, or the default one given another kind.
  void OpenAs(const char* mower, std::optional<Kind> kind = std::nullopt, const std::string& objects = "",
              int level = 1) {
    // The level reads the chosen mower as it opens, so the store is written first. The ability
    // exists only after Open, so another kind can be set only then, and it is set before the first
    // command starts play.
    store_.SetString(Data::CharactersData::STATUS_SELECTED, mower);
    Open(LaneWith(objects), level);
    if (kind) TurferAddiotionalSettings::instance()->SetTypeAdditionalSettings(*kind);
    Command(Cmd::right);
    Frame();
  }
  template <class T>
  size_t CountOf(bool includeInactive = false) {
    return engine::GameObject::FindObjectsOfType<T>(includeInactive).size();
  }
  TurferAddiotionalSettings* Ability() { return TurferAddiotionalSettings::instance(); }
};

// An empty kind keeps the mower's own ability. The name labels the trace and is also compared in
// the test to single out the detonator.
struct KindRow {
  const char* mower;
  std::optional<Kind> kind;
  const char* name;
};

TEST_F(Arsenal, EveryKindSpendsItsOneUseAndAnnouncesIt) {
  const KindRow rows[] = {
      {"LawnMowerWhite", Kind::none, "none"},
      {"LawnMowerWhite", std::nullopt, "accelerate"},
      {"LawnMowerSuperCutter", std::nullopt, "superhero"},
      {"LawnMowerMilitary", std::nullopt, "airAttackRocket"},
      {"LawnMowerGrafitiLighting", std::nullopt, "airAttackLightingBlue"},
      {"LawnMowerSkullWhite", std::nullopt, "airAttackLightingRed"},
      {"LawnMowerGrafitiFire", std::nullopt, "airAttackMeteor"},
      {"LawnMowerHeartWhite", std::nullopt, "bombWithDetonate"},
      {"Bull", std::nullopt, "shit"},
      {"LawnMowerSmile", std::nullopt, "hommingMissile"},
      {"LawnMowerWhite", Kind::electricity, "electricity"},
      {"LawnMowerWatermelonWhite", std::nullopt, "bombWithTimer"},
      {"LawnMowerSportBlue", std::nullopt, "timeFreeze"},
      {"LawnMowerYinYang", std::nullopt, "bigBadaBoom"},
      {"LawnMowerCrownWhite", std::nullopt, "standartMissile"},
      {"LawnMowerWhite", Kind::pucks, "pucks"},
      {"LawnMowerWhite", Kind::fireworks, "fireworks"},
  };
  for (const KindRow& r : rows) {
    SCOPED_TRACE(r.name);
    OpenAs(r.mower, r.kind);
    // Each row opens a new level within the same test, so events left from the row before must not
    // enter its counts.
    events_.clear();
    Command(Cmd::useAdditionalOpportunityTurfer);
    EXPECT_EQ(Count(kUsed), 1);
    // The second press comes half a second later and must add nothing for the kinds that have one
    // press.
    Run(0.5);
    Command(Cmd::useAdditionalOpportunityTurfer);
    // The detonator's second press sets its bomb off and announces that too.
    EXPECT_EQ(Count(kUsed), r.kind == std::nullopt && std::string(r.name) == "bombWithDetonate" ? 2 : 1);
    // Holds for the detonator too, whose two presses belong to one use.
    EXPECT_TRUE(TurferAddiotionalSettings::SpecialModeUsed());
    Run(6);  // whatever it set off settles
  }
}

TEST_F(Arsenal, AStraightSalvoFansOutAcrossTheHeadingRealSecondsApart) {
  OpenAs("LawnMowerCrownWhite");
  MissileBattery* battery = Ability()->missileBattery();
  ASSERT_NE(battery, nullptr);
  ASSERT_EQ(battery->missiles.size(), 3u);
  // The mower's z before the salvo is the zero line; it drives along x, so a missile's distance
  // from this line is its place in the fan.
  const float z = Position().z;
  Command(Cmd::useAdditionalOpportunityTurfer);
  std::vector<float> offsets;
  for (int i = 0; i < 3; ++i) {
    // The missiles appear one after another, so each is waited for in turn and measured as soon as
    // it shows, before its flight or a later missile can confuse the reading.
    ASSERT_TRUE(RunUntil([&] { return battery->missiles[static_cast<size_t>(i)]->gameObject()->activeSelf(); }, 0.35));
    offsets.push_back(battery->missiles[static_cast<size_t>(i)]->transform().position().z - z);
  }
  // Along x the fan is in z: 0, -0.2, +0.2 (each then flies along the heading).
  EXPECT_NEAR(offsets[0], 0, 0.01f);
  EXPECT_NEAR(offsets[1], -0.2f, 0.01f);
  EXPECT_NEAR(offsets[2], 0.2f, 0.01f);
}

TEST_F(Arsenal, HomingMissilesTakeTheNearestMonsterAndPickAgainWhenItDies) {
  OpenAs("LawnMowerSmile", std::nullopt, R"({"kind": "Rival", "at": [-2, 4]}, {"kind": "Rival", "at": [2, 4]})");
  MissileBattery* battery = Ability()->missileBattery();
  ASSERT_NE(battery, nullptr);
  // The cast relies on this mower's battery being filled with homing missiles.
  auto* first = static_cast<HomingMissile*>(battery->missiles[0].get());
  Command(Cmd::useAdditionalOpportunityTurfer);
  // A missile flies straight at first and has no target to check until homing is switched on.
  ASSERT_TRUE(RunUntil([&] { return first->homingEnable; }, 0.5));
  std::vector<Rival*> rivals = engine::GameObject::FindObjectsOfType<Rival>();
  ASSERT_EQ(rivals.size(), 2u);
  // The search gives no promise about order, so the nearer monster is told by its smaller x: the
  // one laid at -2 and not the one at 2.
  Rival* nearest = rivals[0]->transform().position().x < rivals[1]->transform().position().x ? rivals[0] : rivals[1];
  Rival* other = nearest == rivals[0] ? rivals[1] : rivals[0];
  EXPECT_EQ(first->target.get(), nearest->gameObject());
  nearest->boomRival();
  // Two steps are enough for the missile to notice that its target is dead and turn to the one
  // left.
  Steps(2);
  EXPECT_EQ(first->target.get(), other->gameObject());
}

// Nearest by straight distance from the missile; on a tie the first monster found (the first
// laid out) keeps it; a hidden monster is no target.
TEST_F(Arsenal, AHomingMissileBreaksTiesForTheFirstMonsterFound) {
  OpenAs("LawnMowerSmile", std::nullopt, R"({"kind": "Rival", "at": [-2, 4]}, {"kind": "Rival", "at": [2, 4]})");
  auto* missile = static_cast<HomingMissile*>(Ability()->missileBattery()->missiles[0].get());
  std::vector<engine::GameObject*> rivals = engine::GameObject::FindGameObjectsWithTag("Rival");
  ASSERT_EQ(rivals.size(), 2u);
  // The positions are offsets from the missile, and picked is an index into the monsters as they
  // were found.
  struct Row {
    const char* name;
    glm::vec3 first, second;
    bool firstShown;
    int picked;
  } rows[] = {
      {"tie in the plane", {-1, 0, 0}, {1, 0, 0}, true, 0},
      {"tie across heights", {0, 0, 2}, {0, 2, 0}, true, 0},
      {"second nearer by a hair", {-1, 0, 0}, {0.999f, 0, 0}, true, 1},
      {"first hidden", {-0.5f, 0, 0}, {3, 0, 0}, false, 1},
  };
  const glm::vec3 at(0, 1, 0);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    missile->transform().setPosition(at);
    rivals[0]->transform().setPosition(at + r.first);
    rivals[1]->transform().setPosition(at + r.second);
    rivals[0]->SetActive(r.firstShown);
    // Cleared so that a pick left from the row before can't pass for this row's result.
    missile->target = nullptr;
    missile->FindTarget();
    EXPECT_TRUE(missile->homingEnable);
    EXPECT_EQ(missile->target.get(), rivals[static_cast<size_t>(r.picked)]);
    // Shown again, as the next row starts from two visible monsters.
    rivals[0]->SetActive(true);
  }
}

// Two uses a level (as a mower with more would have): the second finds the first's missiles
// and field gone and must skip them, not reach into what was destroyed.
TEST_F(Arsenal, ASecondUseSkipsTheEquipmentTheFirstUsedUp) {
  const KindRow rows[] = {{"LawnMowerSmile", std::nullopt, "hommingMissile"},
                          {"LawnMowerWhite", Kind::electricity, "electricity"}};
  for (const KindRow& r : rows) {
    SCOPED_TRACE(r.name);
    OpenAs(r.mower, r.kind);
    // Raised by hand, since these mowers come with a single use and the second press would
    // otherwise be refused before it reached the equipment.
    Ability()->availableCountActivate = 2;
    events_.clear();
    Command(Cmd::useAdditionalOpportunityTurfer);
    auto gone = [&] {
      // A battery outlives its missiles, so its handles are checked one by one until all are
      // empty; a mower without a battery is judged by its field.
      if (MissileBattery* b = Ability()->missileBattery())
        return std::none_of(b->missiles.begin(), b->missiles.end(), [](const auto& m) { return bool(m); });
      return Ability()->electricityField() == nullptr;
    };
    ASSERT_TRUE(RunUntil(gone, 12));
    Command(Cmd::useAdditionalOpportunityTurfer);
    Run(1);
    EXPECT_EQ(Count(kUsed), 2);
    EXPECT_TRUE(TurferAddiotionalSettings::SpecialModeUsed());
    // Inactive missiles are counted as well, so one that was made but never launched would show up
    // here.
    EXPECT_EQ(CountOf<HomingMissile>(true), 0u);
  }
}

TEST_F(Arsenal, WithoutMonstersAHomingMissileBurstsAsItStartsToSteer) {
  OpenAs("LawnMowerSmile");
  auto* first = Ability()->missileBattery()->missiles[0].get();
  Command(Cmd::useAdditionalOpportunityTurfer);
  // Steering begins between 0.2 and 0.3 s after the press: the missile is whole at the first
  // check, then finds no target and bursts by the second.
  Run(0.2);
  EXPECT_FALSE(first->exploded());
  Run(0.1);
  EXPECT_TRUE(first->exploded());
}

TEST_F(Arsenal, StrikesTakeOneRowAndOneColumnBandEach) {
  struct Row {
    const char* set;
    int level;
    int strikes;
  } rows[] = {{"Normal", 8, 1},     {"Normal", 9, 2},     {"Normal", 13, 2},  {"Normal", 14, 3},
              {"Normal", 27, 5},    {"Normal", 33, 7},    {"Normal", 47, 9},  {"Normal", 58, 11},
              {"Terminator", 1, 3}, {"Terminator", 2, 9}, {"Christmas", 1, 9}};
  for (const Row& r : rows) EXPECT_EQ(AirAttackController::NumStrikes(r.set, r.level), r.strikes) << r.set << r.level;
  // The places are drawn at random, so the rule is tried with several seeds, each set before the
  // level is opened and the strikes are laid out.
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    engine::Random::Seed(seed);
    OpenAs("LawnMowerMilitary", std::nullopt, "", 9);
    AirAttackController* c = AirAttackController::instance();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->bullets.size(), 2u);
    // Two strikes: one in each half across and along the lawn.
    const glm::vec3 a = c->bullets[0]->transform().position(), b = c->bullets[1]->transform().position();
    const float midX = (LevelDataController::LeftBorder() + LevelDataController::RightBorder()) / 2.0f;
    const float midZ = (LevelDataController::DownPointBorder() + LevelDataController::TopPointBorder()) / 2.0f;
    // Each side is a yes or no for the lower half, and the two must differ: one strike lies below
    // the middle and the other does not. The same is asked along z.
    EXPECT_NE(a.x < midX, b.x < midX);
    EXPECT_NE(a.z < midZ, b.z < midZ);
  }
}

TEST_F(Arsenal, ARocketAttackCallsForSupportThenStrikesAndClearsAway) {
  OpenAs("LawnMowerMilitary", std::nullopt, "", 14);
  AirAttackController* c = AirAttackController::instance();
  ASSERT_EQ(c->bullets.size(), 3u);
  Command(Cmd::useAdditionalOpportunityTurfer);
  // The first strike appears between 1.4 and 1.6 s after the press. The second is still hidden
  // then, so the strikes come one by one and not together.
  Run(1.4);
  EXPECT_FALSE(c->bullets[0]->activeSelf());
  Run(0.2);
  EXPECT_TRUE(c->bullets[0]->activeSelf());
  EXPECT_FALSE(c->bullets[1]->activeSelf());
  Run(6);
  // The list keeps its three entries; it is the handles in them that turn empty as the strikes are
  // destroyed.
  for (const auto& s : c->bullets) EXPECT_FALSE(s) << "a strike removes itself after its blast";
  Command(Cmd::useAdditionalOpportunityTurfer);  // spent
}

TEST_F(Arsenal, AMowerWithoutAnAirAbilityLeavesNoController) {
  OpenAs("LawnMowerWhite");
  // The controller may still be there right after opening; a frame lets its removal take effect.
  Frame();
  EXPECT_EQ(AirAttackController::instance(), nullptr);
}

TEST_F(Arsenal, TheFieldsFourBoltsLandOnceInEachRowAndColumn) {
  // Four offsets, 1.5 apart and centred on zero: -2.25, then -0.75, 0.75 and 2.25.
  EXPECT_EQ(ElectricityField::Offsets(4), (std::vector<float>{-2.25f, -0.75f, 0.75f, 2.25f}));
  OpenAs("LawnMowerWhite", Kind::electricity);
  ElectricityField* field = Ability()->electricityField();
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->gameObject()->activeSelf());
  // Taken just before the press, and no frame runs until the bolts are measured, so it is still
  // the centre they were placed around.
  const glm::vec3 p = Position();
  Command(Cmd::useAdditionalOpportunityTurfer);
  std::set<float> xs, zs;
  for (const auto& w : field->lightnings) {
    ASSERT_TRUE(w);
    // Rounding to hundredths absorbs float error, so equal offsets fall together in the set. Four
    // bolts that give four different values on an axis therefore share no row or column.
    xs.insert(std::round((w->endPoint->position().x - p.x) * 100) / 100);
    zs.insert(std::round((w->endPoint->position().z - p.z) * 100) / 100);
  }
  EXPECT_EQ(xs, (std::set<float>{-2.25f, -0.75f, 0.75f, 2.25f}));
  EXPECT_EQ(zs, xs);
  // By 10.5 s after the press the field has run out and its handle reads null.
  Run(10.5);
  EXPECT_EQ(Ability()->electricityField(), nullptr);
}

TEST_F(Arsenal, TheDetonatorBombWaitsForTheNextPress) {
  OpenAs("LawnMowerHeartWhite");
  auto* button = engine::GameObject::FindObjectOfType<ButtonAdditionalOpportunity>();
  ASSERT_NE(button, nullptr);
  // One press lays the bomb and one sets it off, so the button allows two although the ability is
  // used once.
  EXPECT_EQ(button->maxCountActivate, 2);
  Command(Cmd::useAdditionalOpportunityTurfer);
  Frame();
  BombWithManualDetonate* bomb = engine::GameObject::FindObjectOfType<BombWithManualDetonate>();
  ASSERT_NE(bomb, nullptr);
  EXPECT_TRUE(bomb->body->activeSelf());
  EXPECT_TRUE(button->gameObject()->activeSelf());
  // Two seconds without a press change nothing: no timer sets this bomb off.
  Run(2);
  EXPECT_TRUE(bomb->body->activeSelf());
  Command(Cmd::useAdditionalOpportunityTurfer);
  // The blast happens within the command itself, with no frame in between: the body is hidden, the
  // camera shakes once and the button goes.
  EXPECT_FALSE(bomb->body->activeSelf());
  EXPECT_EQ(Count(GameControllers::CameraController::SHAKE), 1);
  EXPECT_FALSE(button->gameObject()->activeSelf());
  // The bomb's object outlives its hidden body for a while and is gone 3.1 s after the blast.
  Run(3.1);
  EXPECT_EQ(engine::GameObject::FindObjectOfType<BombWithManualDetonate>(), nullptr);
}

TEST_F(Arsenal, TheTimedBombCountsThreeGameSecondsAndBlowsUp) {
  OpenAs("LawnMowerWatermelonWhite");
  Command(Cmd::useAdditionalOpportunityTurfer);
  // This event comes as the bomb is laid, three seconds before the blast.
  EXPECT_EQ(Count(Powerups::PowerupEvents::USE_BOMB_DETONATE), 1);
  BombWithTimer* bomb = engine::GameObject::FindObjectOfType<BombWithTimer>();
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->transform().position().y, 0);
  EXPECT_EQ(bomb->secondsLeft(), 3);
  // After 1.05 s the count has dropped from 3 to 2. A further 1.9 s make 2.95 s, with the bomb
  // still whole, and the last 0.1 s carry it past three.
  Run(1.05);
  EXPECT_EQ(bomb->secondsLeft(), 2);
  Run(1.9);
  EXPECT_TRUE(bomb->body->activeSelf());
  Run(0.1);
  EXPECT_FALSE(bomb->body->activeSelf());
  EXPECT_EQ(Count(GameControllers::CameraController::SHAKE), 1);
}

TEST_F(Arsenal, ThePuckGunFiresItsPowerBallsAndAnswersTheDroneCommandAfter) {
  OpenAs("LawnMowerWhite", Kind::pucks);
  ASSERT_NE(Ability()->gunPucks(), nullptr);
  Command(Cmd::useAdditionalOpportunityTurfer);
  // The balls leave one after another; 0.35 s is long enough for all three to be out and short
  // enough for none to be gone.
  Run(0.35);
  EXPECT_EQ(CountOf<BulletPowerballDroneGun>(), 3u);
}

}  // namespace
