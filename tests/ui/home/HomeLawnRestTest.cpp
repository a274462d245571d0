// Home's lawn comes to rest: the mower bobs a few seconds after it is shown, then stands still,
// so a home left alone draws nothing new.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "level/mower/AnimLawnMover.h"
#include "ui/home/HomeLawn.h"
#include "ui/home/HomeLawnRest.h"
#include "ui/shop/MyLawnMowerPreview.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

// How far the shown mower's body went up and down between two moments of the world's clock.
float BobBetween(engine::World& world, const HomeLawn::Parts& parts, double from, double to) {
  float low = 1e9f, high = -1e9f;
  while (engine::Time::realtimeSinceStartup() < to) {
    world.Frame(kFrame);
    if (engine::Time::realtimeSinceStartup() < from) continue;
    engine::GameObject* model = parts.mower->lawnMower.get();
    if (!model) return -1;
    const AnimLawnMover* bob = model->GetComponentInChildren<AnimLawnMover>();
    if (!bob) return -1;
    low = std::min(low, bob->transform().localPosition().y);
    high = std::max(high, bob->transform().localPosition().y);
  }
  return high - low;
}
}  // namespace

TEST(HomeLawnRest, TheMowerBobsAWhileThenRestsAndANewlyShownOneBobsAgain) {
  engine::World world;
  engine::Storage store;
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  const HomeLawn::Parts parts = HomeLawn::Build();
  const double rest = HomeLawnRest::kBobSeconds;
  EXPECT_GT(BobBetween(world, parts, 0.5, rest - 0.5), 0.05f) << "bobbing when home shows";
  EXPECT_EQ(BobBetween(world, parts, rest + 0.5, rest + 3), 0.f) << "at rest";
  parts.mower->UpdateState();  // what a new choice in the shop does
  const double shown = engine::Time::realtimeSinceStartup();
  EXPECT_GT(BobBetween(world, parts, shown + 0.3, shown + rest - 0.5), 0.05f) << "the new mower bobs";
  EXPECT_EQ(BobBetween(world, parts, shown + rest + 0.5, shown + rest + 2), 0.f) << "and rests";
  engine::Storage::SetCurrent(previous);
}
