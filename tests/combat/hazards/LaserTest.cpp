// Laser beams and their switch: a full tank gone in four physics steps, the force fields, what
// shields the mower, the beam's reach, monsters sent back once per entry, and the switch.
#include "combat/abilities/ForceField.h"
#include "combat/abilities/ForceFieldBlue.h"
#include "combat/hazards/Laser.h"
#include "combat/hazards/LaserGun.h"
#include "combat/hazards/LaserSwitch.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/TextMesh.h"
#include "level/hud/CloudGameObject.h"
#include "tests/combat/HazardPlay.h"

namespace {

// A lane on row 1 (z = 4) with an emitter at its right end (x = -1) shooting toward -x; its end
// point is x = -6, so the beam reaches x = -5. The switch sits on row 2 (z = 3) at x = -4.
std::string Lane(const std::string& row1 = "......", const std::string& row2 = "......", int startRow = 0) {
  return Lawn({"_____.", "______", "______"}, {"......", row1, row2}, 0, startRow, "",
              R"({"kind": "LaserGun", "at": [-1, 4], "end": [-6, 4]},
                 {"kind": "LaserSwitch", "at": [-4, 3], "lasers": [[-1, 4]]})");
}

class Lasers : public HazardPlay {
 protected:
  Laser& Beam() { return The<Laser>(); }
  bool Shining() { return Beam().gameObject()->activeInHierarchy(); }
  LaserSwitch& Switch() { return The<LaserSwitch>(); }
  std::string Bubble() {
    CloudGameObject* c = Switch().countiersGUI.at(0);
    return c->gameObject()->activeSelf() ? c->label->text() : "hidden";
  }
  std::string SwitchSound() {
    auto* a = Switch().audioSource;
    return a && a->clip() ? a->clip()->name() : "";
  }
};

TEST_F(Lasers, AnUnshieldedMowerInTheBeamPaysAQuarterEveryPhysicsStep) {
  Open(Lane());
  Place(-3, 4);
  std::vector<float> tank;
  for (int i = 0; i < 4; ++i) {
    Steps(1);
    tank.push_back(Tank());
  }
  EXPECT_EQ(tank, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
  EXPECT_EQ(Beam().pointContact, &Mower().transform());
  EXPECT_NEAR(Beam().sizeLaser, 2.0f, 1e-4);  // drawn to the mower
}

TEST_F(Lasers, TheBlueFieldAbsorbsEveryStep) {
  Open(Lane());
  EventManager::DispatchEvent(Powerups::ForceFieldBlue::ACTIVATE);
  Place(-3, 4);
  events_.clear();
  Steps(20);
  EXPECT_EQ(Tank(), 1.0f);
  EXPECT_TRUE(Mower().forceFieldBlueEnabled());
  EXPECT_EQ(Count("cameraShake"), 20);  // every step is a hit, absorbed
}

TEST_F(Lasers, TheRedFieldBreaksAtTheFirstStepAndTheMowerPaysOnceItIsGone) {
  Open(Lane());
  EventManager::DispatchEvent(Powerups::ForceField::ACTIVATE);
  Powerups::ForceField& field = The<Powerups::ForceField>();
  ASSERT_TRUE(Mower().forceFieldEnabled());
  Place(-3, 4);
  Steps(1);
  EXPECT_TRUE(field.startDestroyed);
  EXPECT_EQ(Tank(), 1.0f);
  // Broken, it still counts for a quarter of a second: the beam costs nothing meanwhile.
  Steps(11);
  EXPECT_TRUE(Mower().forceFieldEnabled());
  EXPECT_EQ(Tank(), 1.0f);
  ASSERT_TRUE(RunUntil([&] { return !Mower().forceFieldEnabled(); }, 0.1));
  const float left = Tank();
  EXPECT_GE(left, 0.75f);
  Steps(1);
  EXPECT_FLOAT_EQ(Tank(), left - 0.25f);
}

TEST_F(Lasers, TheNearestSolidStopsTheBeamAndItReachesItsEndLessOne) {
  // A crate between the emitter and the mower takes the beam.
  Open(Lane("...X.."));
  Place(-4, 4);
  Steps(10);
  EXPECT_EQ(Tank(), 1.0f);
  EXPECT_TRUE(Beam().pointContact->gameObject()->name().starts_with("Box"));
  EXPECT_NEAR(Beam().sizeLaser, 2.0f, 1e-4);

  // In the last unit before the end point the mower is not seen; one cell nearer it is.
  struct Row {
    float x;
    bool hurt;
  };
  for (const Row& r : {Row{-6, false}, Row{-5, true}}) {
    Open(Lane());
    Place(r.x, 4);
    Steps(1);
    EXPECT_EQ(Tank() < 1.0f, r.hurt) << r.x;
    if (!r.hurt) {
      EXPECT_EQ(Beam().pointContact, Beam().startFinishPoint);
    }
  }
}

TEST_F(Lasers, AMonsterIsSentBackOnceEachTimeItStepsIntoTheBeam) {
  Open(Lane());
  StubMonster* m = Monster(-3, 4);
  Steps(10);
  EXPECT_EQ(m->back, 1);
  m->transform().setPosition(glm::vec3(-3, 0, 3));
  Steps(2);
  m->transform().setPosition(glm::vec3(-3, 0, 4));
  Steps(5);
  EXPECT_EQ(m->back, 2);
  // Behind the mower it is shielded.
  Place(-2, 4);
  m->transform().setPosition(glm::vec3(-4, 0, 4));
  Steps(3);
  EXPECT_EQ(m->back, 2);
}

TEST_F(Lasers, TheMowerOnTheSwitchTurnsTheBeamOffForTenSecondsCountedInItsBubble) {
  Open(Lane());
  Run(0.2);
  ASSERT_TRUE(Shining());
  Place(-4, 3);
  Steps(2);
  EXPECT_FALSE(Shining());
  EXPECT_FALSE(Switch().enableState);
  EXPECT_EQ(Bubble(), "10");
  EXPECT_EQ(SwitchSound(), "laserDisable");
  Place(-6, 3);
  Run(1.0);
  EXPECT_EQ(Bubble(), "9");
  Run(8.0);
  EXPECT_EQ(Bubble(), "1");
  EXPECT_FALSE(Shining());
  Run(1.05);
  EXPECT_TRUE(Shining());
  EXPECT_TRUE(Switch().enableState);
  EXPECT_EQ(Bubble(), "hidden");
  EXPECT_EQ(SwitchSound(), "laserEnable");
  // Armed again: the beam costs once more.
  Place(-3, 4);
  Steps(1);
  EXPECT_LT(Tank(), 1.0f);
}

TEST_F(Lasers, AMonsterOrAPushedCrateOnTheSwitchTurnsTheBeamOffToo) {
  Open(Lane());
  Run(0.2);
  Monster(-4, 3);
  Steps(2);
  EXPECT_FALSE(Shining());

  // The mower starts left of a crate on row 2 and pushes it onto the switch.
  Open(Lane("......", ".X....", 2));
  Run(0.2);
  ASSERT_TRUE(Shining());
  Command(Cmd::right);
  EXPECT_TRUE(RunUntil([&] { return !Shining(); }, 3));
  EXPECT_EQ(Tank() > 0.9f, true);
}

}  // namespace
