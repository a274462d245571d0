#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "foundation/ObjectTransformer.h"

using engine::GameObject;
using Utils::ObjectTransformer;

namespace {
struct Done : engine::Component {
  int calls = 0;
  void Call() { ++calls; }
};

// Yaw after the call and after each following frame, until the turn has called back.
std::vector<float> Turn(engine::World& world, GameObject* g, float from, float to, float seconds, Done* done) {
  g->transform().setEulerAngles({0, from, 0});
  std::vector<float> yaws;
  ObjectTransformer::RotateTo(g->transform(), to, seconds, Utils::Delegates::Callback(done, &Done::Call));
  yaws.push_back(g->transform().eulerAngles().y);
  for (int i = 0; i < 400 && done->calls == 0; ++i) {
    world.Frame(1.0 / 60.0);
    yaws.push_back(g->transform().eulerAngles().y);
  }
  return yaws;
}
}  // namespace

TEST(ObjectTransformer, TurnsTheShortWayInEvenStepsAndEndsExactly) {
  struct Case {
    float from, to;
    float perStep;  // signed degrees per frame
    float endYaw;
  };
  const Case cases[] = {{0, 90, 1.5f, 90}, {350, 10, 20.0f / 60, 10}, {10, 350, -20.0f / 60, 350}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    engine::World world;
    world.RunFor(1.0, 1.0 / 60.0);  // 60 frames a second so far
    GameObject* g = GameObject::Create("boss");
    auto* done = g->AddComponent<Done>();
    const std::vector<float> yaws = Turn(world, g, c.from, c.to, 1.0f, done);
    ASSERT_EQ(done->calls, 1);
    // 60 turning steps (the first inside the call), then the end at the next frame's end.
    ASSERT_EQ(yaws.size(), 61u);
    for (size_t i = 1; i + 1 < yaws.size(); ++i) {
      float d = yaws[i] - yaws[i - 1];
      if (d > 180) d -= 360;
      if (d < -180) d += 360;
      EXPECT_NEAR(d, c.perStep, 1e-3f) << "step " << i;
    }
    EXPECT_NEAR(g->transform().eulerAngles().y, c.endYaw, 1e-4f);
    EXPECT_NEAR(g->transform().eulerAngles().x, 0, 1e-4f);
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(g->GetComponent<ObjectTransformer>(), nullptr);  // removed itself
  }
}

TEST(ObjectTransformer, EndsWhileGameTimeStandsStillAndAtOnceWithoutDuration) {
  engine::World world;
  engine::Time::setTimeScale(0);  // game time 0 from the start: pacing comes from real time
  GameObject* g = GameObject::Create("boss");
  auto* done = g->AddComponent<Done>();
  ObjectTransformer::RotateTo(g->transform(), 45, 0.5f, Utils::Delegates::Callback(done, &Done::Call));
  world.RunFor(2.0, 1.0 / 60.0);
  EXPECT_EQ(done->calls, 1);
  EXPECT_NEAR(g->transform().eulerAngles().y, 45, 1e-4f);

  for (float seconds : {0.0f, -1.0f, NAN}) {
    ObjectTransformer::RotateTo(g->transform(), 180, seconds, Utils::Delegates::Callback(done, &Done::Call));
    EXPECT_NEAR(g->transform().eulerAngles().y, 180, 1e-4f);
    g->transform().setEulerAngles({0, 0, 0});
  }
  EXPECT_EQ(done->calls, 4);
}
