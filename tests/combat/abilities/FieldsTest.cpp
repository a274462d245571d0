// The mower's crash rule with its grace and its two force fields, the one-hit field against two
// monsters, the blue field's count (a pause holds it, a second activation starts it again), the
// bomb's flame segments and the shock wave, which never costs the mower.
#include "combat/abilities/BombExplosion.h"
#include "combat/abilities/ExplosionWavePart.h"
#include "combat/abilities/ForceField.h"
#include "combat/abilities/ForceFieldBlue.h"
#include "combat/weapons/ExplosionWave.h"
#include "engine/widgets/TextMesh.h"
#include "level/grid/DestructibleStaticObj.h"
#include "tests/combat/HazardPlay.h"

namespace {

using Powerups::ForceField;
using Powerups::ForceFieldBlue;

// An open lawn of free cells (one grass tile in the corner at (-1, 5)) with the mower in the
// middle of row 2 (x = -3, z = 3).
std::string Open5(const std::string& blocks1 = "......", const std::string& objects = "") {
  return Lawn({"_____.", "______", "______", "______", "______"}, {"......", blocks1, "......", "......", "......"},
              3, 2, "", objects);
}

class Fields : public HazardPlay {
 protected:
  ForceField& Red() { return The<ForceField>(); }
  ForceFieldBlue& Blue() { return The<ForceFieldBlue>(); }
  std::string BlueLabel() { return Blue().labelTime ? Blue().labelTime->text() : ""; }
};

TEST_F(Fields, TheCrashRuleGoesGraceThenBlueThenRedThenFuel) {
  struct Case {
    const char* name;
    bool grace, blue, red;
    float tank;
    int shakes;
    bool redBroken;
  };
  const Case cases[] = {
      {"grace", true, false, true, 1.0f, 0, false},
      {"blue over red", false, true, true, 1.0f, 1, false},
      {"red", false, false, true, 1.0f, 2, true},  // the hit's shake and the field's
      {"plain", false, false, false, 0.8f, 1, false},
  };
  for (const Case& c : cases) {
    Open(Open5());
    StartPlay();
    if (c.red) EventManager::DispatchEvent(ForceField::ACTIVATE);
    if (c.blue) EventManager::DispatchEvent(ForceFieldBlue::ACTIVATE);
    Mower().invulnerability = c.grace;
    Frame();
    events_.clear();
    Mower().crash(0.2f);
    EXPECT_FLOAT_EQ(Tank(), c.tank) << c.name;
    EXPECT_EQ(Count("cameraShake"), c.shakes) << c.name;
    EXPECT_EQ(Red().startDestroyed, c.redBroken) << c.name;
    Mower().invulnerability = false;
  }
}

TEST_F(Fields, TheOneHitFieldBreaksOnTheFirstOfTwoMonstersAndOnceBrokenCannotBeRaisedForAQuarterSecond) {
  Open(Open5());
  StartPlay(Cmd::up);  // away from the monsters: driving into one would ram it
  EventManager::DispatchEvent(ForceField::ACTIVATE);
  Frame();
  events_.clear();
  StubMonster* first = Monster(-4, 3);
  StubMonster* second = Monster(-2, 3);
  Steps(3);
  EXPECT_TRUE(Red().startDestroyed);
  EXPECT_EQ(first->hurt + second->hurt, 3);  // one of them took the 3, the other nothing
  EXPECT_EQ(Count("cameraShake"), 1);
  EXPECT_TRUE(Mower().forceFieldEnabled());  // still counted for a quarter second
  EventManager::DispatchEvent(ForceField::ACTIVATE);
  EXPECT_TRUE(Red().startDestroyed);  // not raised again meanwhile
  ASSERT_TRUE(RunUntil([&] { return !Mower().forceFieldEnabled(); }, 0.5));
  EventManager::DispatchEvent(ForceField::ACTIVATE);
  EXPECT_FALSE(Red().startDestroyed);
}

TEST_F(Fields, TheBlueFieldCountsTenRealSecondsHeldByAPauseAndStartedAgainByASecondActivation) {
  Open(Open5());
  StartPlay();
  EventManager::DispatchEvent(ForceFieldBlue::ACTIVATE);
  Steps(2);
  EXPECT_EQ(BlueLabel(), "10");
  Run(1.05);
  EXPECT_EQ(BlueLabel(), "9");
  // The rim widened over its first 39 frames and stays.
  EXPECT_FLOAT_EQ(Blue().frenselWidth, ForceFieldBlue::frenselWidthMatCont);
  EXPECT_FALSE(Blue().animateActivation);

  engine::Time::setTimeScale(0);
  Run(3);
  EXPECT_EQ(BlueLabel(), "9");  // held
  EXPECT_TRUE(Mower().forceFieldBlueEnabled());
  engine::Time::setTimeScale(1);
  Run(0.3);
  EXPECT_EQ(BlueLabel(), "8");  // the second running at the pause counted as play resumed
  // A second activation counts ten seconds from now, the rim staying as it is.
  EventManager::DispatchEvent(ForceFieldBlue::ACTIVATE);
  EXPECT_FALSE(Blue().animateActivation);
  const double again = engine::Time::realtimeSinceStartup();
  Run(1.0);
  EXPECT_EQ(BlueLabel(), "9");
  ASSERT_TRUE(RunUntil([&] { return !Mower().forceFieldBlueEnabled(); }, 11));
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - again, 10.0, 1.3);
  EXPECT_EQ(BlueLabel(), "0");
}

TEST_F(Fields, TheBlueFieldHurtsEachMonsterThatEntersItAndCostsNothing) {
  Open(Open5());
  StartPlay(Cmd::up);  // away from the monsters: driving into one would ram it
  EventManager::DispatchEvent(ForceFieldBlue::ACTIVATE);
  Frame();
  StubMonster* m = Monster(-2, 3);
  Steps(2);
  EXPECT_EQ(m->hurt, 100);
  m->transform().setPosition(glm::vec3(2, 0, 0));
  Steps(2);
  m->transform().setPosition(glm::vec3(-2, 0, 3));
  Steps(2);
  EXPECT_EQ(m->hurt, 200);
  EXPECT_EQ(Tank(), 1.0f);
}

TEST_F(Fields, ASegmentHurtsOnlyInItsFirstFifthOfASecondAndAHedgeEndsItsRay) {
  // A hedge two cells right of the bomb's cell (x = -5, z = 4), a crate below it.
  Open(Open5("...H..", R"({"kind": "DestructibleStaticObj", "model": "Crate", "at": [-5, 3], "numHitPoint": 20},
                          {"kind": "HedgeButton", "at": [-1, 1], "hedges": [[-3, 4]]})"));
  StartPlay();
  Place(-1, 2);
  BombExplosion* bomb = BombExplosion::Create(nullptr, glm::vec3(-5, 0, 4));
  bomb->lifeTime = 2;
  bomb->gameObject()->SetActive(true);
  Run(0.3);
  // Right ray: the first segment burns, the one on the hedge and the one beyond it are out.
  auto right = [&](int step) { return bomb->segments[static_cast<size_t>(1 + (step - 1) * 4)]; };
  EXPECT_TRUE(right(1)->gameObject()->activeSelf());
  EXPECT_FALSE(right(2)->gameObject()->activeSelf());
  EXPECT_FALSE(right(3)->gameObject()->activeSelf());
  EXPECT_FALSE(right(3)->enableState);
  EXPECT_EQ(The<DestructibleStaticObj>().GetNumHitPoints(), 10);  // the back ray's first segment

  // Burning on, a segment no longer hurts: a monster walking in later is not hurt, nor the mower.
  StubMonster* m = Monster(-6, 4);
  Place(-5, 5);
  Steps(3);
  EXPECT_EQ(m->hurt, 0);
  EXPECT_EQ(Tank(), 1.0f);

  // A fresh blast hurts the mower on its cell once, through the crash rule.
  bomb->gameObject()->SetActive(false);
  Place(-5, 5);
  bomb->gameObject()->SetActive(true);
  Run(0.3);
  EXPECT_FLOAT_EQ(Tank(), 0.8f);
  EXPECT_EQ(m->hurt, 10);
}

TEST_F(Fields, TheShockWaveHurtsMonstersAndCratesRoundTheMowerAndNeverTheMower) {
  Open(Open5("......", R"({"kind": "DestructibleStaticObj", "model": "Crate", "at": [-1, 3], "numHitPoint": 20})"));
  StartPlay();
  StubMonster* m = Monster(-3, 4);
  events_.clear();
  EventManager::DispatchEvent(Powerups::ExplosionWave::ACTIVATE);
  Run(0.5);
  EXPECT_EQ(m->hurt, 10);
  EXPECT_EQ(The<DestructibleStaticObj>().GetNumHitPoints(), 10);
  EXPECT_EQ(Tank(), 1.0f);
  EXPECT_EQ(Count("cameraShakeBossMongrass"), 1);
}

}  // namespace
