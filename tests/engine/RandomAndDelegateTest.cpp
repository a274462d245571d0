/*
 * Checks random ranges and delegate equality: reseeding repeats a sequence, whole-number ranges
 * leave out their top while float ranges include it, and delegates compare by what they call, with
 * copies staying equal to their source.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Delegate.h"
#include "engine/core/Random.h"

using engine::Delegate;
using engine::Random;

TEST(Random, SeededRangesRepeatAndKeepTheirEnds) {
  Random::Seed(7);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 1000));
  // Random holds one shared state, so seeding it again must replay the same 50 numbers draw by
  // draw.
  Random::Seed(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);

  std::set<int> whole;
  bool sawTop = false, sawBottom = false;
  for (int i = 0; i < 20000; ++i) {
    whole.insert(Random::Range(2, 5));
    const float f = Random::Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    if (f == 0.0f) sawBottom = true;
    if (f == 1.0f) sawTop = true;
  }
  EXPECT_EQ(whole, (std::set<int>{2, 3, 4}));  // the top is never drawn
  // An empty range gives back its lower end instead of failing.
  EXPECT_EQ(Random::Range(3, 3), 3);
  // Both ends of a float range can come up: 2^24 + 1 outcomes, so over many draws they do.
  for (int i = 0; i < 20'000'000 && !(sawTop && sawBottom); ++i) {
    const float f = Random::Range(0.0f, 1.0f);
    sawTop |= f == 1.0f;
    sawBottom |= f == 0.0f;
  }
  EXPECT_TRUE(sawTop);
  EXPECT_TRUE(sawBottom);
}

namespace {
struct Target {
  int calls = 0;
  void Hit() { ++calls; }
  void Other() {}
};
void Free() {}
}  // namespace

TEST(Delegate, EqualByTargetAndMethod) {
  Target a, b;
  const Delegate<void()> d1(&a, &Target::Hit);
  EXPECT_EQ(d1, Delegate<void()>(&a, &Target::Hit));
  EXPECT_FALSE(d1 == Delegate<void()>(&b, &Target::Hit));
  EXPECT_FALSE(d1 == Delegate<void()>(&a, &Target::Other));
  EXPECT_EQ(Delegate<void()>(&Free), Delegate<void()>(&Free));
  int n = 0;
  const Delegate<void()> lambda([&n] { ++n; });
  const Delegate<void()> copy = lambda;
  EXPECT_EQ(lambda, copy);
  // The same lambda text written twice makes two distinct closure types, so these differ although
  // both capture n.
  EXPECT_FALSE(lambda == Delegate<void()>([&n] { ++n; }));
  d1();
  // Calling the copy reaches the same captured n, which is why n ends at 1.
  copy();
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(n, 1);
}
