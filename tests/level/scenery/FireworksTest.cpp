// Fireworks: the box fired once from its plate (by the mower or a pushed box only), its rockets'
// launches, bursts and removal, and the sky show's bursts one after another.
#include "combat/weapons/Shockwave.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "foundation/GameElementsList.h"
#include "level/scenery/FireworActivator.h"
#include "level/scenery/Firework.h"
#include "level/scenery/FireworkRocket.h"
#include "level/scenery/Fireworkbox.h"
#include "level/scenery/Fireworks.h"
#include "tests/level/scenery/SceneryFixture.h"

namespace {

using glm::vec3;

// Follows fireworks through time on a bare world, from trigger to removal. A mover crossing the
// plate, or a direct Fire call, sets off the box, whose rockets launch in turn, hide their bodies
// as they burst and later disappear; the sky show instead reuses a list of emitters that hide
// themselves. The timed tests run 0.01 s frames and note when a state first changes, so their
// tolerance of 0.015 is a little over one frame.
class Fireworks_ : public SceneryWorld {
 protected:
  Fireworkbox* MakeBox() {
    engine::GameObject* g = Build("Fireworkbox", R"("at": [0, 8], "activator": [-6, 5])");
    return g ? g->GetComponent<Fireworkbox>() : nullptr;
  }
  // Something driven over the plate: a kinematic body with a box, moved a step at a time.
  engine::GameObject* Mover(const std::string& name, const std::string& tag) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->setTag(tag);
    g->transform().setPosition(vec3(-9, 0, 5));
    g->AddComponent<engine::BoxCollider>(vec3(0.6f, 0.5f, 0.6f), vec3(0, 0.25f, 0));
    g->AddComponent<engine::Rigidbody>()->isKinematic = true;
    return g;
  }
  void DriveOver(engine::GameObject* g) {
    for (int i = 0; i < 60; ++i) {
      // Sixty moves of 0.1 carry it from x = -9 to -3, across the plate at x = -6. A move is far
      // shorter than the 0.6 wide collider, so the plate cannot be jumped.
      g->transform().Translate(vec3(0.1f, 0, 0));
      world.Frame(0.02);
    }
  }
};

TEST_F(Fireworks_, RocketsLeaveAQuarterSecondApartBurstAMomentLaterAndGoThreeSecondsAfter) {
  Fireworkbox* box = MakeBox();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->rockets.size(), 3u);
  // Rockets are destroyed during the run, so they are held weakly; their shockwaves are noted
  // beforehand because they cannot be reached through a rocket that is gone.
  std::vector<engine::Weak<FireworkRocket>> rockets(box->rockets.begin(), box->rockets.end());
  std::vector<Shockwave*> bursts;
  for (FireworkRocket* r : box->rockets) bursts.push_back(r->shockwave);
  RunTo(1.0);
  box->Fire();
  box->Fire();  // once only
  // -1 marks what has not happened yet, so each time is written only once.
  std::vector<double> launched(3, -1), burst(3, -1), gone(3, -1);
  while (Now() < 6) {
    world.Frame(0.01);
    for (int i = 0; i < 3; ++i) {
      FireworkRocket* r = rockets[i].get();
      if (!r) {
        if (gone[i] < 0) gone[i] = Now();
        continue;
      }
      const vec3 v = r->rBody->velocity();
      if (launched[i] < 0 && v.y > 0) {
        launched[i] = Now();
        EXPECT_EQ(v.y, 12);
        EXPECT_LE(std::abs(v.x), 1);
        EXPECT_LE(std::abs(v.z), 1);
      }
      if (burst[i] < 0 && !r->rocketBody->activeSelf()) burst[i] = Now();
    }
  }
  for (int i = 0; i < 3; ++i) {
    // The first frame after each whole step of the box's routine.
    EXPECT_NEAR(launched[i], 1.0 + 0.25 * i, 0.015) << i;
    // From launch to burst takes between 0.25 / 1.5, about 0.167 s, and 0.25 s, give or take the
    // frame in which it is noticed.
    EXPECT_GE(burst[i] - launched[i], 0.25 / 1.5 - 0.015) << i;
    EXPECT_LE(burst[i] - launched[i], 0.25 + 0.015) << i;
    EXPECT_NEAR(gone[i] - burst[i], 3.0, 0.015) << i;
    // The burst outlives its rocket, under the box.
    ASSERT_TRUE(bursts[i]->alive());
    EXPECT_EQ(bursts[i]->transform().parent(), &box->transform());
  }
  EXPECT_TRUE(box->fired);
}

TEST_F(Fireworks_, OnlyTheMowerOrAPushedBoxFiresThePlateAndOnlyOnce) {
  struct Row {
    const char* name;
    const char* tag;
    bool fires;
  };
  const Row rows[] = {
      {"Rival", GameElementsList::RIVAL, false},
      {"Pig", "Animal", false},
      {"Box x=-6; z=5", GameElementsList::BOX, true},
      {"LawnMowerWhite", GameElementsList::TURFER, true},
  };
  for (const Row& r : rows) {
    // Each row needs a fresh box, since a fired one is spent and its plate hidden.
    Fireworkbox* box = MakeBox();
    auto* plate = engine::GameObject::FindObjectOfType<FireworActivator>();
    ASSERT_NE(plate, nullptr);
    engine::GameObject* m = Mover(r.name, r.tag);
    DriveOver(m);
    EXPECT_EQ(box->fired, r.fires) << r.name;
    EXPECT_EQ(plate->gameObject()->activeSelf(), !r.fires) << r.name;
    engine::GameObject::Destroy(m);
    engine::GameObject::Destroy(box->gameObject());
    // The next row looks for its plate by type alone, so nothing of this row may be left in the
    // scene.
    world.Frame(0.02);
  }
}

TEST_F(Fireworks_, TheShowWaitsForABurstStillShowingAndBangsFromItsFirstShowing) {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->setTag("MainCamera");
  eye->AddComponent<engine::Camera>()->fieldOfView = 50;
  // The camera has to exist already: the show hangs itself from it and fits its bounds to the
  // view.
  engine::GameObject* g = Build("Fireworks", "");
  auto* show = g->GetComponent<Fireworks>();
  ASSERT_EQ(show->emmiters.size(), 6u);
  for (Firework* f : show->emmiters) EXPECT_FALSE(f->gameObject()->activeSelf());
  // One emitter left: it is shown again only once it has hidden itself (1 s later).
  show->emmiters.resize(1);
  Firework* only = show->emmiters[0];
  std::vector<double> shown;
  bool was = false;
  int bangs = 0;
  while (Now() < 8) {
    world.Frame(0.01);
    const bool is = only->gameObject()->activeSelf();
    if (is && !was) {
      shown.push_back(Now());
      // Read in the same frame as the appearance. The total must equal the number of showings, so
      // even the first one has to sound.
      bangs += only->audioSource->isPlaying();
    }
    was = is;
  }
  ASSERT_GE(shown.size(), 4u);
  EXPECT_NEAR(shown[0], 0.25, 0.015);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i] - shown[i - 1], 1.0) << i;
  EXPECT_EQ(bangs, static_cast<int>(shown.size()));
  // Within the camera's view: a unit in from its sides at the show's distance, hanging from it.
  const float halfH = show->distance * std::tan(glm::radians(25.0f));
  EXPECT_NEAR(show->maxY, halfH, 1e-4);
  EXPECT_NEAR(show->minY, -halfH, 1e-4);
  EXPECT_LT(show->maxX, halfH * 2);  // whatever the screen's shape, inside it
  EXPECT_NEAR(show->minX, -show->maxX, 1e-4);
  EXPECT_EQ(show->transform().parent(), &eye->transform());
}

TEST_F(Fireworks_, ABurstShownBeforeItWasEverEnabledHidesSilentlyOnce) {
  engine::GameObject* g = Build("Fireworks", "");
  auto* show = g->GetComponent<Fireworks>();
  engine::GameObject* late = engine::GameObject::Create("Firework", &g->transform());
  // Inactive before the component is added, so firstLaunch stays set. The first activation only
  // uses up that flag and hides the object again; the second one shows it and plays the sound.
  late->SetActive(false);
  auto* source = late->AddComponent<engine::AudioSource>();
  // With play on awake the source could start by itself, and isPlaying would say nothing about
  // Firework.
  source->setPlayOnAwake(false);
  source->setClip(engine::SoundBank::Get("firework"));
  Firework* f = late->AddComponent<Firework>();
  EXPECT_TRUE(f->firstLaunch);
  late->SetActive(true);
  EXPECT_FALSE(late->activeSelf());
  EXPECT_FALSE(f->firstLaunch);
  EXPECT_FALSE(source->isPlaying());
  late->SetActive(true);
  EXPECT_TRUE(late->activeSelf());
  EXPECT_TRUE(source->isPlaying());
  (void)show;
}

}  // namespace
