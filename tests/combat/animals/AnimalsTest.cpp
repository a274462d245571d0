// The lawn's animals as the level files build them: the kennel and its dog, the pig, the chicken,
// the fish, the bush, the cat, the birds and the dung, each driven by real contacts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "combat/CombatWorld.h"
#include "combat/animals/Bird.h"
#include "combat/animals/BushDefector.h"
#include "combat/animals/Cat.h"
#include "combat/animals/Chicken.h"
#include "combat/animals/Dog.h"
#include "combat/animals/DogHouse.h"
#include "combat/animals/Fish.h"
#include "combat/animals/Kinds.h"
#include "combat/animals/Pig.h"
#include "combat/animals/ShitAnimal.h"
#include "combat/monsters/Rival.h"
#include "combat/walkers/AnimalAnimator.h"
#include "combat/walkers/AnimationAnimalAround.h"
#include "combat/weapons/GunData.h"
#include "combat/weapons/Shockwave.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "level/flow/PauseGame.h"
#include "level/mower/SpEffectGrassCut.h"

using glm::vec3;

namespace {

class Animals : public CombatWorld {
 protected:
  void SetUp() override {
    CombatWorld::SetUp();
    RegisterAnimalKinds();
  }
  template <class C>
  C* Make(const std::string& kind, const std::string& fields) {
    engine::GameObject* g = Build(kind, fields);
    C* c = g ? g->GetComponentInChildren<C>(true) : nullptr;
    EXPECT_NE(c, nullptr) << kind;
    return c;
  }
  // Something that touches: a small kinematic box with its tag, out of the way until moved.
  engine::GameObject* Toucher(const char* tag, const std::string& name = "Toucher") {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->setTag(tag);
    g->transform().setPosition(vec3(40, 0, 40));
    g->AddComponent<engine::Rigidbody>()->isKinematic = true;
    g->AddComponent<engine::BoxCollider>(vec3(0.4f), vec3(0, 0.2f, 0));
    return g;
  }
  void Put(engine::GameObject* g, vec3 at) {
    g->transform().setPosition(at);
    Run(0.1);
  }
  // Moves g to `at` and gives the time the contact's effect showed, within a second.
  template <class F>
  double Touch(engine::GameObject* g, vec3 at, F shown) {
    g->transform().setPosition(at);
    const double until = Now() + 1;
    while (!shown() && Now() < until) Frame();
    EXPECT_TRUE(shown());
    return Now();
  }
  static float Yaw(const engine::Transform& t) {
    const float y = std::fmod(t.eulerAngles().y + 360.0f, 360.0f);
    return y > 359.5f ? 0 : y;
  }
};

TEST_F(Animals, TheDogHidesFromTwoMonstersUntilTheLastLeavesAndIsIdleTwoSecondsLater) {
  Dog* dog = Make<Dog>("Dog", "\"at\": [0, 0]");
  Rival* a = Make<Rival>("Rival", "\"at\": [4, 2]");
  Rival* b = Make<Rival>("Rival", "\"at\": [4, -2]");
  Play();
  Frame();
  // The area: the kennel's cell, the one to its right and the two in front.
  Put(a->gameObject(), vec3(1, 0, 0));
  EXPECT_FALSE(dog->activeAction);
  Put(b->gameObject(), vec3(1, 0, -1));
  Put(a->gameObject(), vec3(4, 0, 2));
  EXPECT_FALSE(dog->activeAction);  // one is still inside
  Put(b->gameObject(), vec3(4, 0, -2));
  EXPECT_FALSE(dog->activeAction);
  Run(1.8);
  EXPECT_FALSE(dog->activeAction);
  Run(0.2);
  EXPECT_TRUE(dog->activeAction);
  EXPECT_EQ(Stored("SCARED_DOGS"), 2);

  // A quadrocopter is nothing to it; the mower and any other moving breakable thing are.
  engine::GameObject* drone = Toucher(GameElementsList::DESCTRUCTIBLE_DYNAMICAL_OBJECT, "Quadrocopter");
  Put(drone, vec3(0, 0, -1));
  EXPECT_TRUE(dog->activeAction);
  engine::GameObject* crate = Toucher(GameElementsList::DESCTRUCTIBLE_DYNAMICAL_OBJECT, "Crate");
  Put(crate, vec3(0, 0, -1));
  EXPECT_FALSE(dog->activeAction);
  Put(crate, vec3(40, 0, 40));
  engine::GameObject* mower = Toucher(GameElementsList::TURFER);
  Put(mower, vec3(1, 0, -1));
  Put(mower, vec3(40, 0, 40));
  EXPECT_EQ(Stored("SCARED_DOGS"), 4);
}

TEST_F(Animals, AMonsterDyingInTheKennelAreaDoesNotKeepTheDogInside) {
  engine::GameObject* kennel = Build("Dog", "\"at\": [0, 0]");
  Dog* dog = kennel->GetComponentInChildren<Dog>();
  Rival* a = Make<Rival>("Rival", "\"at\": [4, 2]");
  Rival* b = Make<Rival>("Rival", "\"at\": [4, -2]");
  Play();
  Frame();
  Put(a->gameObject(), vec3(1, 0, 0));
  Put(b->gameObject(), vec3(0, 0, -1));
  a->boomRival();  // gone without a word from the contacts
  Run(0.1);
  Put(b->gameObject(), vec3(4, 0, -2));
  EXPECT_EQ(kennel->GetComponent<DogHouse>()->numRivals, 0);
  Run(2.1);
  EXPECT_TRUE(dog->activeAction);
}

TEST_F(Animals, ThePigBathesJumpsAndTrotsEachInItsCountsAndWithoutWayPointsNeverWalks) {
  engine::Random::Seed(8);
  Pig* pig = Make<Pig>("Pig", "\"at\": [0, 0], \"waypoints\": [[2, 0], [2, 2]]");
  Pig* still = Make<Pig>("Pig", "\"at\": [-4, 0]");
  Play();
  // A bounce is counted when the body passes the middle of its swing, once each cycle; each
  // action starts with a puff of dust.
  struct Watch {
    AnimationAnimalAround* anim;
    float mark;
    bool up;  // the jump is counted rising above its mark, the bath dipping below it
    std::multiset<int> counts;
    bool past = false;
    int cycles = 0;
  };
  const float rest = pig->jumpAnim->_yDefaultPos;
  Watch jump{pig->jumpAnim, rest + pig->jumpAnim->_yPos / 2, true, {}};
  Watch bath{pig->bathingAnim, rest - pig->bathingAnim->_yBottomPos / 2, false, {}};
  int trots = 0;
  bool wasTrotting = false, wasDusty = false;
  const vec3 stillAt = still->transform().position();
  while (Now() < 240) {
    Frame();
    const bool dusty = pig->spEffect->Enabled();
    const float y = pig->body->transform().localPosition().y;
    for (Watch* w : {&jump, &bath}) {
      if (dusty && !wasDusty && w->cycles) {
        w->counts.insert(w->cycles);
        w->cycles = 0;
      }
      const bool past = w->anim->running() && (w->up ? y > w->mark : y < w->mark);
      if (past && !w->past) ++w->cycles;
      w->past = past;
    }
    wasDusty = dusty;
    const bool trotting = pig->goingAnim->animated;
    if (trotting && !wasTrotting) ++trots;
    wasTrotting = trotting;
    ASSERT_EQ(still->transform().position(), stillAt);
  }
  const std::multiset<int>& jumps = jump.counts;
  const std::multiset<int>& baths = bath.counts;
  EXPECT_GE(jumps.size(), 3u);
  EXPECT_GE(baths.size(), 3u);
  EXPECT_GE(trots, 3);
  EXPECT_GE(*jumps.begin(), 2);
  EXPECT_LE(*jumps.rbegin(), 3);
  EXPECT_GE(*baths.begin(), 4);
  EXPECT_LE(*baths.rbegin(), 7);
}

TEST_F(Animals, ThePigAndTheChickenMissingWhatTheyNeedSaySoAndDoTheRest) {
  engine::Random::Seed(3);
  world.BeginBuild();
  engine::GameObject* g = engine::GameObject::Create("Ham", &Objects().transform());
  engine::GameObject::Create("Body", &g->transform())->AddComponent<AnimationAnimalAround>()->typeAnim =
      AnimationAnimalAround::TypeAnimtions::Wiggle;
  Pig* bather = g->AddComponent<Pig>();
  world.EndBuild();
  Chicken* chicken = Make<Chicken>("Chicken", "\"at\": [3, 0]");
  EXPECT_EQ(log.Count("Ham: has no jump animation, so it never jumps"), 1);
  EXPECT_EQ(log.Count("Chicken: has no way points, so it only pecks"), 1);
  const vec3 chickenAt = chicken->transform().position();
  Play();
  // One bout after another, standing where it is.
  Frame();
  while (Now() < 30) {
    Frame();
    ASSERT_EQ(chicken->transform().position(), chickenAt);
    ASSERT_TRUE(chicken->pecking());
  }
  EXPECT_EQ(bather->jumpAnim, nullptr);
  EXPECT_NE(bather->bathingAnim, nullptr);
}

TEST_F(Animals, TheChickenPecksAndWalksStrictlyInTurn) {
  for (int seed : {1, 2}) {
    engine::Random::Seed(seed);
    Chicken* c = Make<Chicken>("Chicken", "\"at\": [0, 0], \"waypoints\": [[2, 0], [0, 0]]");
    Play();
    std::vector<char> acts;  // 'p' a bout of pecking, 'w' a walk
    std::vector<double> bouts;
    double since = 0;
    vec3 last = c->transform().position();
    char now = 0;
    const double end = Now() + 60;
    while (Now() < end) {
      Frame();
      const bool moving = c->transform().position() != last;
      last = c->transform().position();
      const char act = c->pecking() ? 'p' : moving ? 'w' : 0;
      if (act && act != now) {
        if (now == 'p') bouts.push_back(Now() - since);
        acts.push_back(act);
        since = Now();
      }
      if (act) now = act;
    }
    ASSERT_GE(acts.size(), 8u);
    for (size_t i = 1; i < acts.size(); ++i) EXPECT_NE(acts[i], acts[i - 1]) << "seed " << seed << " act " << i;
    for (double b : bouts) {
      EXPECT_GE(b, 1 - 0.05);
      EXPECT_LE(b, 4 + 0.05);
    }
    engine::GameObject::Destroy(c->gameObject());
    Frame();
  }
}

TEST_F(Animals, TheFishHeadsAwayFromWhereItDivesAndLeapsItsArc) {
  struct Case {
    vec3 out, in;
    float heading;
  };
  const Case cases[] = {{vec3(2, 0, 0), vec3(0, 0, 0), 0},  {vec3(0, 0, 0), vec3(2, 0, 0), 180},
                        {vec3(0, 0, 0), vec3(0, 0, 2), 90}, {vec3(0, 0, 2), vec3(0, 0, 0), 270},
                        {vec3(1, 0, 1), vec3(1, 0, 1), 0}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Fish::HeadingOf(c.out, c.in), c.heading) << c.in.x << " " << c.in.z;

  Fish* fish = Make<Fish>("Fish", "\"pointOut\": [2, 0], \"pointIn\": [0, 0], \"minDelay\": 1, \"maxDelay\": 2");
  engine::GameObject* body = fish->fishBody;
  EXPECT_FLOAT_EQ(Yaw(body->transform()), 0);
  Frame();
  EXPECT_FALSE(body->activeSelf());
  // Hidden between 1 and 2 s, then 2 s in the air: 1 up at its middle, down at pointIn.
  double out = -1, top = -1;
  float highest = 0;
  while (Now() < 3 && !body->activeSelf()) Frame();
  out = Now();
  EXPECT_GE(out, 1 - 0.05);
  EXPECT_LE(out, 2 + 0.05);
  EXPECT_NEAR(glm::distance(body->transform().position(), vec3(2, 0, 0)), 0, 0.05);
  while (body->activeSelf() && Now() < out + 3) {
    Frame();
    if (body->transform().position().y > highest) {
      highest = body->transform().position().y;
      top = Now();
    }
  }
  EXPECT_NEAR(Now() - out, 2, 0.05);
  EXPECT_NEAR(highest, 1, 0.03);
  EXPECT_NEAR(top - out, 1, 0.05);
  EXPECT_FALSE(body->activeSelf());  // under again, waiting for its next leap
}

TEST_F(Animals, TheBushDozesFiveSecondsWalksAndDozesLaughingAtHitsAndMutedInAPause) {
  BushDefector* bush = Make<BushDefector>(
      "BushDefector", "\"at\": [0, 0], \"waypoints\": [[2, 0], [0, 0]], \"firstMovingDelay\": 2, \"timeSleep\": 3");
  Play();
  const vec3 at = bush->transform().position();
  Run(4.9);
  EXPECT_EQ(bush->transform().position(), at);
  EXPECT_EQ(bush->look(), bush->sleepLook);
  EXPECT_FALSE(bush->animalAnimator->animated);
  Run(0.3);
  EXPECT_GT(bush->transform().position().x, at.x);
  EXPECT_EQ(bush->look(), bush->walkLook);
  EXPECT_TRUE(bush->animalAnimator->animated);
  // Hit while walking: it walks on smiling, not hopping, then hops on with its walking look.
  bush->ToHaveAGoodLaugh();
  EXPECT_EQ(bush->look(), bush->smileLook);
  EXPECT_FALSE(bush->animalAnimator->animated);
  const float x = bush->transform().position().x;
  Run(0.3);
  EXPECT_GT(bush->transform().position().x, x);
  bush->CompleteLaugh();
  EXPECT_EQ(bush->look(), bush->walkLook);
  EXPECT_TRUE(bush->animalAnimator->animated);
  // At the waypoint (2 s of walking) it dozes its 3 s.
  Run(1.8);
  EXPECT_NEAR(bush->transform().position().x, 2, 0.01);
  EXPECT_EQ(bush->look(), bush->sleepLook);
  // Hit while dozing: it smiles, and looks asleep again after the laugh.
  bush->ToHaveAGoodLaugh();
  EXPECT_EQ(bush->look(), bush->smileLook);
  EXPECT_GT(bush->audioB->volume(), 0);
  EventManager::DispatchEvent(PauseGame::PAUSE);
  EXPECT_EQ(bush->audioB->volume(), 0);
  EventManager::DispatchEvent(PauseGame::PLAY);
  EXPECT_GT(bush->audioB->volume(), 0);
  bush->CompleteLaugh();
  EXPECT_EQ(bush->look(), bush->sleepLook);
  Run(2.5);
  EXPECT_NEAR(bush->transform().position().x, 2, 0.01);
  Run(0.5);
  EXPECT_LT(bush->transform().position().x, 2);
}

TEST_F(Animals, TheCatRunsOneSecondThenTwoAndIsGoneScaredOnce) {
  Cat* cat = Make<Cat>("Cat", "\"at\": [0, 0], \"escape\": [[4, 0], [4, -8]]");
  Cat* bare = Make<Cat>("Cat", "\"at\": [-4, 3]");
  Play();
  Frame();
  engine::GameObject* mower = Toucher(GameElementsList::TURFER);
  const double scared = Touch(mower, vec3(0, 0, 0), [&] { return cat->fleeing(); });
  Put(mower, vec3(40, 0, 40));
  Put(mower, cat->transform().position());  // touched again while it runs
  EXPECT_EQ(Stored("SCARED_CATS"), 1);
  bool firstLeg = false;
  while (cat->gameObject()->activeSelf() && Now() < scared + 5) {
    Frame();
    if (!firstLeg && Now() >= scared + 1) {
      firstLeg = true;
      EXPECT_NEAR(glm::distance(cat->transform().position(), vec3(4, 0, 0)), 0, 0.1);
    }
  }
  EXPECT_NEAR(Now() - scared, 3, 0.05);
  EXPECT_NEAR(glm::distance(cat->transform().position(), vec3(4, 0, -8)), 0, 0.1);
  // With no escape path it is gone at once.
  Put(mower, vec3(-4, 0, 3));
  Frame();
  EXPECT_FALSE(bare->gameObject()->activeSelf());
  EXPECT_EQ(Stored("SCARED_CATS"), 2);
}

// Bullets fly through a living cat but stop at a robot one, which they know by its name.
TEST_F(Animals, ARobotCatIsNamedSoBulletsStopAtIt) {
  const Cat* robot = Make<Cat>("Cat", "\"model\": \"Robot\", \"at\": [0, 0]");
  const Cat* cat = Make<Cat>("Cat", "\"at\": [2, 0]");
  EXPECT_FALSE(Data::GunData::SkipObjectCollide("", robot->gameObject()->name()));
  EXPECT_TRUE(Data::GunData::SkipObjectCollide("", cat->gameObject()->name()));
}

TEST_F(Animals, ABirdFliesTwentyAwayAndFourUpInTwoSecondsAndCountsOnce) {
  engine::Random::Seed(12);
  engine::GameObject* flock = Build("Birds", "\"at\": [0, 0], \"count\": 1");
  Bird* bird = flock->GetComponentInChildren<Bird>();
  Play();
  // Idle, it turns to one of four headings every 0.5 to 1.5 s.
  std::set<int> headings;
  while (Now() < 8) {
    Frame();
    headings.insert(static_cast<int>(std::lround(Yaw(bird->transform()))));
  }
  for (int h : headings) EXPECT_EQ(h % 90, 0) << h;
  EXPECT_GE(headings.size(), 3u);
  engine::GameObject* shot = Toucher(GameElementsList::BULLET_DRONE_GUN);
  const vec3 from = bird->transform().position();
  const double off = Touch(shot, from, [&] { return bird->blockStandartAnim; });
  Put(shot, vec3(40, 0, 40));
  Put(shot, bird->transform().position());  // touched again on its way
  EXPECT_EQ(Stored("SCARED_BIRDS"), 1);
  vec3 last = bird->transform().position();
  while (bird->gameObject()->activeSelf() && Now() < off + 4) {
    last = bird->transform().position();
    Frame();
  }
  EXPECT_NEAR(Now() - off, 2, 0.05);
  const vec3 d = last - from;
  EXPECT_NEAR(last.y, 4, 0.1);
  const float along = std::max(std::abs(d.x), std::abs(d.z)), across = std::min(std::abs(d.x), std::abs(d.z));
  EXPECT_NEAR(along, 20, 0.5);  // its last frame's position, a step or two short
  EXPECT_LE(across, 10.01f);
  // It faces its way: its forward, +x turned by its yaw, lies along the flight.
  const float yaw = glm::radians(bird->transform().eulerAngles().y);
  EXPECT_GT(std::cos(yaw) * d.x - std::sin(yaw) * d.z, 0.9f * glm::length(vec3(d.x, 0, d.z)));
}

TEST_F(Animals, DungTouchedByAMonsterBecomesAShockWaveDoneAtFourSecondsAndTheMowerLeavesIt) {
  const engine::Prefab* prefab = engine::Resources::LoadPrefab(ShitAnimal::PATH);
  ASSERT_NE(prefab, nullptr);
  engine::GameObject* dung = engine::GameObject::Instantiate(*prefab, &Objects().transform());
  dung->transform().setPosition(vec3(1, 0, 1));
  Shockwave* wave = dung->GetComponentInChildren<Shockwave>(true);
  ASSERT_NE(wave, nullptr);
  int done = 0;
  wave->AddListenerComplete([&] { ++done; });
  Play();
  engine::GameObject* mower = Toucher(GameElementsList::TURFER);
  Put(mower, vec3(1, 0, 1));
  EXPECT_TRUE(dung->activeSelf());
  Put(mower, vec3(40, 0, 40));
  engine::GameObject* monster = Toucher(GameElementsList::RIVAL);
  const double burst = Touch(monster, vec3(1, 0, 1), [&] { return !dung->activeSelf(); });
  EXPECT_TRUE(wave->gameObject()->activeInHierarchy());
  EXPECT_NEAR(glm::distance(wave->transform().position(), vec3(1, 0, 1)), 0, 1e-4);
  while (!done && Now() < burst + 6) Frame();
  EXPECT_NEAR(Now() - burst, 4, 0.15);
  Run(5);
  EXPECT_EQ(done, 1);
}

}  // namespace
