// The traffic beside the lawn: road directions, car speeds and pools, cars keeping behind slower
// ones, the train's timing, and a pause holding all of it.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "level/flow/CameraController.h"
#include "level/mower/Turfer.h"
#include "level/scenery/Car.h"
#include "level/scenery/CarModels.h"
#include "level/scenery/IronRoad.h"
#include "level/scenery/Road.h"
#include "level/scenery/Train.h"
#include "tests/level/LevelPlayFixture.h"
#include "tests/level/LevelTestAccess.h"
#include "tests/level/scenery/SceneryFixture.h"

namespace {

using glm::vec3;

class Traffic : public SceneryWorld {
 protected:
  void TearDown() override {
    LevelTestAccess::SetPlaying(false);
    LevelTestAccess::SetPaused(false);
    SceneryWorld::TearDown();
  }
  Road* MakeRoad(const std::string& fields) { return Build("Road", fields)->GetComponent<Road>(); }
  // The cars out on the road now.
  static std::vector<Car*> Driving() {
    std::vector<Car*> out;
    for (Car* c : engine::GameObject::FindObjectsOfType<Car>())
      if (c->gameObject()->activeInHierarchy()) out.push_back(c);
    return out;
  }
};

TEST_F(Traffic, CarsFaceAlongTheirRoadAndOffAxisRoadsGiveYawZero) {
  struct Row {
    vec3 from, to;
    float yaw;
  };
  const Row rows[] = {
      {{0, 0, 6}, {10, 0, 6}, 0},   {{10, 0, 6}, {0, 0, 6}, 180}, {{3, 0, 9}, {3, 0, -4}, 90},
      {{3, 0, -4}, {3, 0, 9}, 270}, {{0, 0, 0}, {5, 0, 5}, 0},    {{0, 0, 0}, {5, 1, 0}, 0},  // off the axes
  };
  for (const Row& r : rows) EXPECT_EQ(Road::Yaw(r.from, r.to), r.yaw) << r.to.x << " " << r.to.z;

  // A built road turns its cars the same way.
  Road* down = MakeRoad("\"start\": [3, 9], \"finish\": [3, -4], \"minDelay\": 0, \"maxDelay\": 0");
  EXPECT_EQ(down->vectorCar, 90);
  RunTo(0.1);
  ASSERT_FALSE(Driving().empty());
  EXPECT_NEAR(Driving()[0]->transform().eulerAngles().y, 90, 1e-3);
}

TEST_F(Traffic, SpeedsSpreadHalfTheRoadsVelocityEitherWayAndTheTankGoesAtHalf) {
  Road* road = MakeRoad("\"start\": [-20, 7], \"finish\": [20, 7], \"velocity\": 4, \"minDelay\": 100");
  float lo = 10, hi = 0;
  for (int i = 0; i < 300; ++i) {
    road->createCar();
    for (Car* c : Driving()) {
      if (c->gameObject()->name() == Car::TANK) continue;
      lo = std::min(lo, c->velocity);
      hi = std::max(hi, c->velocity);
    }
    for (Car* c : Driving()) {
      c->transform().setPosition(c->where);  // at the end: back to the pool
      c->destroyCar();
    }
  }
  EXPECT_TRUE(Driving().empty());
  EXPECT_GE(lo, 2.0f);
  EXPECT_LE(hi, 6.0f);
  EXPECT_LT(lo, 2.3f);  // the whole range comes up
  EXPECT_GT(hi, 5.7f);

  road->cars = {CarModels::Military()[1]};
  ASSERT_EQ(road->cars[0]->name, Car::TANK);
  road->createCar();
  ASSERT_EQ(Driving().size(), 1u);
  Car* tank = Driving()[0];
  EXPECT_EQ(tank->velocity, 2.0f);
  // And it really drives at that speed, in game time.
  RunTo(1.0);
  const float x0 = tank->transform().position().x;
  RunTo(3.0);
  EXPECT_NEAR(tank->transform().position().x - x0, 4.0f, 0.05f);
}

TEST_F(Traffic, AFastCarBehindASlowOneKeepsItsSpeedToTheEnd) {
  Road* road = MakeRoad("\"start\": [-20, 7], \"finish\": [20, 7], \"minDelay\": 100");
  road->cars = {CarModels::Ordinary()[0]};
  road->createCar();
  Car* slow = Driving()[0];
  slow->changeVelocity(2);
  RunTo(1.5);  // three units ahead
  road->createCar();
  Car* fast = Driving()[0] == slow ? Driving()[1] : Driving()[0];
  fast->changeVelocity(6);
  bool overtook = false;
  for (double t = 1.5; t < 12; t += 0.5) {
    RunTo(t);
    overtook |= fast->transform().position().x >= slow->transform().position().x;
  }
  EXPECT_FALSE(overtook);
  EXPECT_EQ(fast->velocity, 2);
  // The gap holds: the slow car's length and its trigger's margin.
  EXPECT_NEAR(slow->transform().position().x - fast->transform().position().x, 1.9f, 0.15f);
}

TEST_F(Traffic, ARoadWithoutCarsSaysSoAndMakesNone) {
  Road* road = MakeRoad("\"start\": [-20, 7], \"finish\": [20, 7], \"minDelay\": 100");
  road->cars.clear();
  engine::LogCapture log;
  road->createCar();
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Add car in 'cars' array "));
  EXPECT_TRUE(Driving().empty());
}

TEST_F(Traffic, APauseHoldsCarsTheTrainAndTheirHorns) {
  Road* road = MakeRoad("\"start\": [-40, 7], \"finish\": [40, 7], \"minDelay\": 0.3, \"maxDelay\": 0.6");
  IronRoad* track = Build("IronRoad", "\"start\": [-40, 6], \"finish\": [40, 6], \"minDelay\": 2, \"maxDelay\": 2")
                        ->GetComponent<IronRoad>();
  LevelTestAccess::SetPlaying(true);
  (void)road;
  auto horns = [] {
    int n = 0;
    for (Car* c : engine::GameObject::FindObjectsOfType<Car>(true)) n += c->audioSource && c->audioSource->isPlaying();
    return n;
  };
  RunTo(2.1);  // the train has just set off: its horn is 0.48 s away
  ASSERT_TRUE(track->train->gameObject()->activeSelf());
  const vec3 trainAt = track->train->transform().position();
  std::vector<std::pair<Car*, vec3>> cars;
  for (Car* c : Driving()) cars.push_back({c, c->transform().position()});
  ASSERT_GE(cars.size(), 3u);
  engine::Time::setTimeScale(0);
  LevelTestAccess::SetPaused(true);
  int hornsWhilePaused = 0;
  // From when the horns blown before the pause have died away.
  for (double t = 2.7; t < 12; t += 0.1) {
    RunTo(t);
    hornsWhilePaused = std::max(hornsWhilePaused, horns());
  }
  EXPECT_EQ(track->train->transform().position(), trainAt);
  for (auto& [car, at] : cars) EXPECT_EQ(car->transform().position(), at);
  EXPECT_EQ(Count(GameControllers::CameraController::SHAKE_HALF), 0);
  EXPECT_EQ(hornsWhilePaused, 0);
  engine::Time::setTimeScale(1);
  LevelTestAccess::SetPaused(false);
  RunTo(12.6);
  EXPECT_EQ(Count(GameControllers::CameraController::SHAKE_HALF), 1);
  EXPECT_NE(track->train->transform().position(), trainAt);
  // In play the cars do honk now and then.
  int hornsAfter = 0;
  for (double t = 12.6; t < 40; t += 0.1) {
    RunTo(t);
    hornsAfter = std::max(hornsAfter, horns());
  }
  EXPECT_GT(hornsAfter, 0);
}

class Trains : public Traffic, public ::testing::WithParamInterface<int> {};

TEST_P(Trains, TheFirstComes15To30SecondsAfterTheStartOnceTheLevelIsPlayed) {
  engine::Random::Seed(static_cast<uint64_t>(GetParam()));
  IronRoad* track = Build("IronRoad", "\"start\": [-40, 6], \"finish\": [40, 6]")->GetComponent<IronRoad>();
  EXPECT_FALSE(track->train->gameObject()->activeSelf());  // waiting at the start, hidden
  RunTo(0.5);
  LevelTestAccess::SetPlaying(true);
  while (!track->train->gameObject()->activeSelf() && Now() < 31) RunTo(Now() + 0.02);
  EXPECT_GE(Now(), 15.0);
  EXPECT_LE(Now(), 30.05);
  const double setOff = Now();
  // The horn and the camera's shake a quarter of the way: 20 of 80 units at 42 a second.
  while (Count(GameControllers::CameraController::SHAKE_HALF) == 0 && Now() < 40) RunTo(Now() + 0.02);
  EXPECT_NEAR(Now() - setOff, 20.0 / 42.0, 0.05);
  EXPECT_TRUE(track->train->audioSource->isPlaying());
  // Back at the start, hidden, at the end of the line.
  RunTo(setOff + 80.0 / 42.0 + 0.1);
  EXPECT_FALSE(track->train->gameObject()->activeSelf());
  EXPECT_EQ(track->train->transform().position(), vec3(-40, 0, 6));
}

TEST_P(Trains, NoneComesWhenPlayBeginsAfterTheFirstWait) {
  engine::Random::Seed(static_cast<uint64_t>(GetParam()));
  IronRoad* track = Build("IronRoad", "\"start\": [-40, 6], \"finish\": [40, 6]")->GetComponent<IronRoad>();
  RunTo(40);
  LevelTestAccess::SetPlaying(true);
  bool seen = false;
  while (Now() < 120) {
    RunTo(Now() + 0.1);
    seen |= track->train->gameObject()->activeSelf();
  }
  EXPECT_FALSE(seen);
  EXPECT_EQ(Count(GameControllers::CameraController::SHAKE_HALF), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Trains, ::testing::Values(1, 2, 3, 4));

// In a real level: the set and the mower's name pick the pool.
class TrafficInPlay : public LevelPlayFixture {};

TEST_F(TrafficInPlay, PoolsFollowTheLevelSetAndTheMowersFamily) {
  Open(WithObjects(Lawn({"__..", "...."}, {}, 0, 0),
                   R"({"kind": "Road", "start": [-20, 7], "finish": [20, 7], "minDelay": 100})"));
  Road* road = engine::GameObject::FindObjectOfType<Road>();
  ASSERT_NE(road, nullptr);
  engine::GameObject* mower = Mower().gameObject();
  auto share = [&](const std::string& set, const std::string& name, const std::vector<const engine::Prefab*>& pool) {
    LevelManager::SetLevelType(set);
    mower->setName(name);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
      const engine::Prefab* p = road->SelectCar();
      hits += std::find(pool.begin(), pool.end(), p) != pool.end();
    }
    return hits / 1000.0f;
  };
  struct Row {
    const char* set;
    const char* mower;
    const std::vector<const engine::Prefab*>& pool;
    float share;
  };
  const Row rows[] = {
      {"Normal", "LawnMowerMilitary2", CarModels::Military(), 0.33f},
      {"Normal", "LawnMowerEco1", CarModels::Sport(), 0.5f},
      {"Normal", "LawnMowerSport3", CarModels::Racing(), 0.5f},
      {"Normal", "LawnMowerWhite", CarModels::Ordinary(), 1},
      {"Christmas", "LawnMowerMilitary2", CarModels::Ordinary(), 1},
      {"Terminator", "LawnMowerSport3", CarModels::Ordinary(), 1},
      {"Dynamical", "LawnMowerEco1", CarModels::Ordinary(), 1},
  };
  for (const Row& r : rows) EXPECT_NEAR(share(r.set, r.mower, r.pool), r.share, 0.05f) << r.set << " " << r.mower;
  // A special list left empty falls back on the ordinary cars.
  road->militaryCars.clear();
  EXPECT_NEAR(share("Normal", "LawnMowerMilitary2", CarModels::Ordinary()), 1, 1e-6);
  LevelManager::SetLevelType("Normal");

  // Only a graffiti mower sees the tags on the cars.
  for (const auto& [name, tagged] : {std::pair{"LawnMowerWhite", false}, std::pair{"LawnMowerGraffiti1", true}}) {
    mower->setName(name);
    engine::GameObject* car = engine::GameObject::Instantiate(*CarModels::Racing()[0]);
    EXPECT_EQ(car->transform().Find("Graffiti")->gameObject()->activeSelf(), tagged) << name;
  }
}

}  // namespace
