// The bomb mode in a real level: its toggle only where the layout asks, time stopped and every
// box collider but the monsters' off until it is left by the toggle or by a monster's death,
// the aimers on the monsters; and a death outside the mode gives back no collider.
#include <vector>

#include "combat/abilities/Aimer.h"
#include "combat/abilities/BombController.h"
#include "combat/abilities/ButtonActivateBomb.h"
#include "combat/monsters/Rival.h"
#include "combat/powerups/FreezeTimeController.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/GameElementsList.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

// Two standing monsters on the lane; `ask` puts the toggle's ask in the layout.
std::string Lane(bool ask) {
  return Lawn({"_..............", "..............."}, {"...............", "..............."}, 0, 0,
              R"("minXBorder": -4, "maxXBorder": 8, "minZBorder": -2, "maxZBorder": -1)",
              std::string(R"({"kind": "Rival", "at": [2, 5], "notRespawned": true},)") +
                  R"({"kind": "Rival", "at": [5, 4], "notRespawned": true})" +
                  (ask ? R"(, {"kind": "ButtonActivateBomb"})" : ""));
}

class BombMode : public LevelPlayFixture {
 protected:
  void OpenLane(bool ask = true) {
    Open(Lane(ask));
    Command(Cmd::right);
    Run(0.3);
  }
  ButtonActivateBomb* Toggle() { return engine::GameObject::FindObjectOfType<ButtonActivateBomb>(true); }
  // A click at the face's middle, as the player's pointer makes it.
  void Press(engine::GameObject* face) {
    ASSERT_TRUE(engine::UIProbe::Click("ButtonBombMode/" + face->name()));
    Frame();
  }
  std::vector<Rival*> Monsters() { return engine::GameObject::FindObjectsOfType<Rival>(); }
  std::vector<engine::Collider*> Boxes() {
    std::vector<engine::Collider*> out;
    for (engine::Collider* c : engine::GameObject::FindObjectsOfType<engine::Collider>(true))
      if (c->shape == engine::Collider::Shape::Box) out.push_back(c);
    return out;
  }
  static bool IsMonster(const engine::Collider* c) { return c->gameObject()->tag() == GameElementsList::RIVAL; }
  std::vector<Aimer*> ShownAimers() { return engine::GameObject::FindObjectsOfType<Aimer>(); }
};

TEST_F(BombMode, TheToggleStandsOnlyWhereTheLayoutAsks) {
  OpenLane(false);
  ASSERT_NE(Toggle(), nullptr);
  EXPECT_FALSE(Toggle()->gameObject()->activeInHierarchy());
  // A death still ends a mode that cannot be on, once: the hidden toggle hears nothing.
  Monsters()[0]->Damage(100, false);
  EXPECT_EQ(Count(BombController::DISABLE_MODE), 1);
}

TEST_F(BombMode, TheToggleStopsTimeAndLeavesOnlyTheMonstersCollidersUntilItIsPressedAgain) {
  OpenLane();
  ASSERT_TRUE(Toggle()->gameObject()->activeInHierarchy());
  const std::vector<engine::Collider*> boxes = Boxes();
  std::vector<bool> before;
  for (engine::Collider* c : boxes) before.push_back(c->enabled());
  ASSERT_GT(boxes.size(), 2u);
  Press(Toggle()->buttonEnable);
  EXPECT_TRUE(BombController::Active());
  EXPECT_EQ(Count(BombController::ENABLE_MODE), 1);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(Toggle()->buttonDisable->activeSelf());
  EXPECT_FALSE(Toggle()->buttonEnable->activeSelf());
  for (size_t i = 0; i < boxes.size(); ++i)
    EXPECT_EQ(boxes[i]->enabled(), IsMonster(boxes[i]) && before[i]) << boxes[i]->gameObject()->name();
  // Time stands, frames go on: the game is not paused and the mower does not move.
  const glm::vec3 at = Position();
  Run(1);
  EXPECT_EQ(Position(), at);
  EXPECT_EQ(ShownAimers().size(), 2u);

  Press(Toggle()->buttonDisable);
  EXPECT_FALSE(BombController::Active());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->enabled(), before[i]) << boxes[i]->gameObject()->name();
  EXPECT_TRUE(ShownAimers().empty());
  EXPECT_TRUE(Toggle()->buttonEnable->activeSelf());
}

TEST_F(BombMode, LeftInSlowMotionItGoesBackToTheSlowScale) {
  OpenLane();
  Command(Cmd::useFreezeTime);
  ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() <= FreezeTimeController::MIN_TIME_SCALE + 1e-4f; }, 3));
  Press(Toggle()->buttonEnable);
  Press(Toggle()->buttonDisable);
  EXPECT_NEAR(engine::Time::timeScale(), FreezeTimeController::MIN_TIME_SCALE, 1e-6);
  EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.02f * FreezeTimeController::MIN_TIME_SCALE, 1e-6);
}

TEST_F(BombMode, AMonstersDeathEndsTheModeAndGivesTheCollidersBack) {
  OpenLane();
  const std::vector<engine::Collider*> boxes = Boxes();
  std::vector<bool> before;
  for (engine::Collider* c : boxes) before.push_back(c->enabled());
  Press(Toggle()->buttonEnable);
  Monsters()[0]->Damage(100, false);
  EXPECT_FALSE(BombController::Active());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(Toggle()->buttonEnable->activeSelf());
  EXPECT_FALSE(Toggle()->buttonDisable->activeSelf());
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i]->gameObject()->activeInHierarchy()) {
      EXPECT_EQ(boxes[i]->enabled(), before[i]) << boxes[i]->gameObject()->name();
    }
  }
}

// Outside the mode a death must not switch on what others switched off since the level began.
TEST_F(BombMode, ADeathOutsideTheModeSwitchesOnNoCollider) {
  OpenLane();
  Press(Toggle()->buttonEnable);
  Press(Toggle()->buttonDisable);
  engine::Collider* off = nullptr;
  for (engine::Collider* c : Boxes())
    if (!IsMonster(c) && c->enabled() && c->gameObject() != Mower().gameObject()) off = c;
  ASSERT_NE(off, nullptr);
  off->setEnabled(false);
  engine::Time::setTimeScale(0.5f);
  Monsters()[0]->Damage(100, false);
  EXPECT_FALSE(off->enabled()) << off->gameObject()->name();
  EXPECT_EQ(engine::Time::timeScale(), 1);  // the death still resets the time scale
}

TEST_F(BombMode, AnAimerKeepsToItsMonsterAtItsOwnHeight) {
  OpenLane();
  Press(Toggle()->buttonEnable);
  Rival* r = Monsters()[0];
  Aimer* mark = nullptr;
  for (Aimer* a : ShownAimers())
    if (a->rival.get() == r) mark = a;
  ASSERT_NE(mark, nullptr);
  const float height = mark->transform().position().y;
  r->transform().setPosition(r->transform().position() + glm::vec3(1.5f, 0.7f, -0.5f));
  Frame();
  const glm::vec3 m = mark->transform().position(), at = r->transform().position();
  EXPECT_FLOAT_EQ(m.x, at.x);
  EXPECT_FLOAT_EQ(m.z, at.z);
  EXPECT_FLOAT_EQ(m.y, height);
  // The next time the mode is on, the same aimer marks the same monster; a dead one keeps none.
  Press(Toggle()->buttonDisable);
  Monsters()[1]->Damage(100, false);
  Press(Toggle()->buttonEnable);
  ASSERT_EQ(ShownAimers().size(), 1u);
  EXPECT_EQ(ShownAimers()[0], mark);
}

}  // namespace
