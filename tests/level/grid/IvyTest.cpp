// Ivy: the wave that grows and retracts the patches in turn, where a retracted patch's collider
// waits, what touching a grown one costs, and a manager with nothing to grow.
#include <map>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "level/grid/Ivy.h"
#include "level/grid/IvyManager.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using Modules::Point;

class IvyWave : public LevelPlayFixture {
 protected:
  static std::vector<Ivy*> Patches() {
    std::vector<Ivy*> out;
    for (int x = -5; x <= -2; ++x)
      for (Ivy* i : engine::GameObject::FindObjectsOfType<Ivy>())
        if (Point::GetPoint(i->transform().position()) == Point(x, 5)) out.push_back(i);
    return out;
  }
};

const std::string kPatches = Lawn({"_iiii_", "......"}, {"......", "......"}, 0, 0, "",
                                  R"({"kind": "IvyManager", "ivy": [[-5, 5], [-4, 5], [-3, 5], [-2, 5]]})");

TEST_F(IvyWave, FourPatchesGrowAQuarterSecondApartAndHoldOneSecondAfterTheLast) {
  Open(kPatches);
  std::vector<Ivy*> ivy = Patches();
  ASSERT_EQ(ivy.size(), 4u);
  for (Ivy* i : ivy) {
    EXPECT_FALSE(i->grown());
    EXPECT_EQ(i->boxCollider->center, Ivy::colliderDisablePos);
  }
  // Times (game seconds from the first move) at which each patch grows and retracts.
  std::map<int, std::vector<float>> shows, hides;
  Command(Cmd::up);  // into the border: the mower stays away from the ivy
  const float t0 = engine::Time::time();
  std::vector<bool> was(4, false);
  while (engine::Time::time() - t0 < 3.6f) {
    Steps(1);
    for (int k = 0; k < 4; ++k)
      if (ivy[static_cast<size_t>(k)]->grown() != was[static_cast<size_t>(k)]) {
        was[static_cast<size_t>(k)] = !was[static_cast<size_t>(k)];
        (was[static_cast<size_t>(k)] ? shows : hides)[k].push_back(engine::Time::time() - t0);
      }
  }
  // Each wait ends on the first physics step after it runs out: up to a step late.
  const float step = 0.021f;
  for (int k = 0; k < 4; ++k) {
    ASSERT_FALSE(shows[k].empty());
    ASSERT_FALSE(hides[k].empty());
    if (k == 0) continue;
    EXPECT_NEAR(shows[k][0] - shows[k - 1][0], 0.25f, step) << k;
    EXPECT_NEAR(hides[k][0] - hides[k - 1][0], 0.25f, step) << k;
  }
  EXPECT_LT(shows[0][0], step);
  EXPECT_NEAR(hides[0][0] - shows[3][0], 0.25f + 0.75f, 2 * step);
  EXPECT_NEAR(shows[0].at(1) - hides[3][0], 0.25f + 0.75f, 2 * step);  // and again after the same hold
  EXPECT_EQ(ivy[0]->boxCollider->center, ivy[0]->colliderEnablePos);
}

TEST_F(IvyWave, AGrownPatchCostsAFifthOfTheTankAndSlowsTheMower) {
  Open(kPatches);
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([&] { return Move().middleMode; }, 1));
  EXPECT_NEAR(Fuel().numFuel(), 0.8f, 0.02f);
  EXPECT_NEAR(Move().rBodyVelocity().x, 0.46f, 1e-3);
}

TEST_F(IvyWave, AManagerWithoutPatchesDoesNothing) {
  engine::LogCapture log;
  Open(Lawn({"_ii___", "......"}, {"......", "......"}, 0, 0, "", R"({"kind": "IvyManager", "ivy": []})"));
  IvyManager* m = engine::GameObject::FindObjectsOfType<IvyManager>().front();
  EXPECT_FLOAT_EQ(m->delayToHide, 0.5f);
  Command(Cmd::up);
  Run(2);
  for (Ivy* i : engine::GameObject::FindObjectsOfType<Ivy>()) EXPECT_FALSE(i->grown());
  EXPECT_FALSE(log.Contains("not supported yet"));
}

}  // namespace
