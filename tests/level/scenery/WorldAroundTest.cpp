// The rest of the world around the lawn: the flare of a flashing light, graffiti on its cell, the
// ghost house and the doors on their events, the TV in real time, rain's sound, the windmill,
// rotators, ambient colours and burst effects.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/storage/Storage.h"
#include "foundation/GameEvents.h"
#include "foundation/VolumeManager.h"
#include "level/scenery/DAX_Rotator_XYZ.h"
#include "level/scenery/DoorsInParadise.h"
#include "level/scenery/EllipsoidEmitterPrewarm.h"
#include "level/scenery/FlashLights.h"
#include "level/scenery/GhostHouse.h"
#include "level/scenery/GraffitiGenerator.h"
#include "level/scenery/ParticleDisabler.h"
#include "level/scenery/Rain.h"
#include "level/scenery/ScenePictures.h"
#include "level/scenery/TvSlider.h"
#include "tests/level/scenery/SceneryFixture.h"

namespace {

using glm::vec3;

class WorldAround : public SceneryWorld {};

TEST_F(WorldAround, AFlareGrowsAQuarterAStepToItsRangeFallsBackAndRests) {
  engine::GameObject* g = Build("FlashLights", R"("position": [2, 0, 7])");
  auto* flash = g->GetComponent<FlashLights>();
  flash->light->range = 1;  // as the scene would set it
  // The light takes its peak from the range it has when it starts, so the range is set before this
  // frame. The frame is kept tiny so that the flare has not yet begun to grow.
  world.Frame(0.001);       // it starts
  ASSERT_EQ(flash->maxRangeLight, 1);
  std::vector<float> ranges;
  for (int i = 0; i < 9; ++i) {
    world.Frame(0.02);
    ranges.push_back(flash->light->range);
  }
  // One value for each 0.02 s frame: four steps up, one frame held at the peak, four steps down.
  // Quarters are exact in binary, so the floats can be compared for equality.
  EXPECT_EQ(ranges, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1, 0.75f, 0.5f, 0.25f, 0}));
  // Dark for 0.5 to 2 s, at the same spot.
  const vec3 at = flash->light->transform().position();
  double rested = 0;
  // Ends when the light comes on again, or after 3 s so that a light that stays dark fails the
  // upper bound instead of hanging the test.
  while (flash->light->range == 0 && rested < 3) {
    world.Frame(0.02);
    rested += 0.02;
  }
  EXPECT_GE(rested, 0.5);
  // The longest rest plus two frames, as time is counted in whole frames of 0.02 s.
  EXPECT_LE(rested, 2.04);
  EXPECT_EQ(flash->light->transform().position(), at);
}

TEST_F(WorldAround, GraffitiLandsOnTheCellUnderItsGeneratorFromTheFirstStartOnly) {
  struct Row {
    float x, z, cellX, cellZ;
  };
  // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2. The last
  // row has no halves and goes to the nearest cell, -1.4 to -1 and 0.6 to 1.
  const Row rows[] = {{2.5f, 3.5f, 2, 4}, {3.5f, -2.5f, 4, -2}, {-1.4f, 0.6f, -1, 1}};
  struct Copy {
    double at;
    engine::GameObject* object;
  };
  // Sized for all three generators at once, because the lambdas below keep pointers to its
  // elements and growing the vector would leave those dangling.
  std::vector<std::vector<Copy>> made(3);
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* g = engine::GameObject::Create("GraffitiGenerator");
    g->transform().setPosition(vec3(rows[i].x, 0.4f, rows[i].z));
    auto* log = &made[i];
    // Stands in for the real graffiti and records when each copy is made. The copy starts at x and
    // z of 0 and height 0.03, so the final check can tell what the generator moved from what it
    // left alone.
    g->AddComponent<GraffitiGenerator>()->exampleGraffiti = [this, log](engine::Transform* parent) {
      engine::GameObject* copy = engine::GameObject::Create("Graffiti", parent);
      copy->transform().setPosition(vec3(0, 0.03f, 0));
      log->push_back({Now(), copy});
      return copy;
    };
  }
  RunTo(5);
  EXPECT_TRUE(made[0].empty());  // nothing before play
  EventManager::DispatchEvent(GameEvents::START_GAME);
  RunTo(60);
  // Were this to start a second run of timers, copies from the two runs would mix and some gaps
  // would fall below the 20 s checked later.
  EventManager::DispatchEvent(GameEvents::START_GAME);  // a continue starts nothing new
  // Long enough even for the slowest timing: a first copy by 45 s and then one every 120 s still
  // gives 13 copies, well over the five required.
  RunTo(1500);
  for (int i = 0; i < 3; ++i) {
    ASSERT_GE(made[i].size(), 5u) << i;
    // Play began at 5 s, so that is taken off before comparing with the first wait of 10 to 40 s.
    // The 0.05 allows for times falling on whole frames.
    EXPECT_GE(made[i][0].at - 5, 10 - 0.05) << i;
    EXPECT_LE(made[i][0].at - 5, 40 + 0.05) << i;
    // Later waits are measured from the copy before, and have their own range of 20 to 120 s.
    for (size_t k = 1; k < made[i].size(); ++k) {
      EXPECT_GE(made[i][k].at - made[i][k - 1].at, 20 - 0.05) << i << " " << k;
      EXPECT_LE(made[i][k].at - made[i][k - 1].at, 120 + 0.05) << i << " " << k;
    }
    // The centre of the cell under it (halves to the even neighbour), at the copy's own height.
    for (const Copy& c : made[i])
      EXPECT_EQ(c.object->transform().position(), vec3(rows[i].cellX, 0.03f, rows[i].cellZ));
  }
}

TEST_F(WorldAround, TheGhostHouseWakesThirtySecondsAfterEachStart) {
  auto* house = Build("GhostHouse", R"("position": [7, 0, 7])")->GetComponent<GhostHouse>();
  ASSERT_NE(house->animator, nullptr);
  RunTo(2);
  EXPECT_FALSE(house->animator->enabled());
  EventManager::DispatchEvent(GameEvents::START_GAME);
  // The start was sent at 2 s, so waking is due at 32 s; the checks at 31.9 and 32.1 close in on
  // it from both sides.
  RunTo(31.9);
  EXPECT_FALSE(house->animator->enabled());
  RunTo(32.1);
  EXPECT_TRUE(house->animator->enabled());
  // Its ghost rises out of the house.
  RunTo(36);
  EXPECT_GT(house->transform().Find("Ghost")->localPosition().y, 2);
  // A continue's start waits again; off meanwhile, it is switched on once more.
  house->animator->setEnabled(false);
  // Sent at 36 s, this puts the next waking at 66 s. The animator was switched off by hand just
  // before, so finding it on again proves that the wait ran a second time.
  EventManager::DispatchEvent(GameEvents::START_GAME);
  RunTo(65.9);
  EXPECT_FALSE(house->animator->enabled());
  RunTo(66.1);
  EXPECT_TRUE(house->animator->enabled());
}

TEST_F(WorldAround, ParadiseDoorsOpenWhenTheLevelIsCleared) {
  auto* doors = Build("DoorsInParadise", R"("position": [0, 0, 7])")->GetComponent<DoorsInParadise>();
  RunTo(3);
  EXPECT_FALSE(doors->anim->enabled());
  // The door must still be shut after three seconds without the event, which rules out an
  // animation that plays on its own from the start.
  EXPECT_EQ(doors->transform().Find("DoorLeft")->localEulerAngles().y, 0);
  EventManager::DispatchEvent(GameEvents::LEVEL_CLEAR);
  RunTo(5);
  EXPECT_NEAR(doors->transform().Find("DoorLeft")->localEulerAngles().y, 110, 0.5);
}

TEST_F(WorldAround, TheTvStepsInRealTimeEvenWhilePaused) {
  auto* tv = Build("TvSlider", R"("position": [0, 0, 7], "textures": ["Mower", "Lawn", "Monster"], "autoChange": true)")
                 ->GetComponent<TvSlider>();
  world.Frame(0.001);
  ASSERT_EQ(tv->textures.size(), 3u);
  // Reads the texture afresh at each call, so the same expression can be checked after every step.
  auto shown = [&] { return tv->meshRander->material().mainTexture; };
  EXPECT_EQ(shown(), tv->textures[0]);
  // Game time stands still from here while RunTo goes on, so a slider counting game time would
  // stay on its first picture.
  engine::Time::setTimeScale(0);
  RunTo(1.05);
  EXPECT_EQ(shown(), tv->textures[1]);
  RunTo(2.05);
  EXPECT_EQ(shown(), tv->textures[2]);
  RunTo(3.05);
  EXPECT_EQ(shown(), tv->textures[0]);  // back to the first
  // The time scale is global, so it is put back for the sliders below and for later tests.
  engine::Time::setTimeScale(1);

  // One picture keeps showing; none shows nothing and breaks nothing.
  auto* one = Build("TvSlider", R"("position": [3, 0, 7], "textures": ["Noise"], "autoChange": true)")
                  ->GetComponent<TvSlider>();
  auto* empty = Build("TvSlider", R"("position": [6, 0, 7], "textures": ["Noise"], "autoChange": true)")
                    ->GetComponent<TvSlider>();
  // The level checker refuses an empty list, so this slider is built with one picture and emptied
  // before time moves on.
  empty->textures.clear();
  // About three and a half more seconds give both sliders several changes to get through.
  RunTo(6.5);
  EXPECT_EQ(one->meshRander->material().mainTexture, ScenePictures::Tv("Noise"));
  EXPECT_EQ(empty->meshRander->material().mainTexture, 0u);
  // Called directly with no pictures to choose from. There is nothing to compare afterwards; the
  // check is that neither call reaches into the empty list.
  empty->nextTexture();
  empty->updateTexture();
}

TEST_F(WorldAround, RainLoopsAtTheSoundVolumeAndFollowsItsChanges) {
  engine::Storage store;
  // The volumes below are set while a store local to this test is current, and the one in use
  // before is kept to be put back at the end.
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  VolumeManager::SetVolume(VolumeManager::TypeVolume::SOUND, 0.6f);
  auto* rain = Build("Rain", "")->GetComponent<Rain>();
  ASSERT_NE(rain->audioSource->clip(), nullptr);
  EXPECT_TRUE(rain->audioSource->loop());
  EXPECT_TRUE(rain->audioSource->isPlaying());
  EXPECT_FLOAT_EQ(rain->audioSource->volume(), 0.6f);
  VolumeManager::SetVolume(VolumeManager::TypeVolume::SOUND, 0.2f);
  // No frame runs between the change and this check, so the new volume has to reach the source at
  // once rather than on the next update.
  EXPECT_FLOAT_EQ(rain->audioSource->volume(), 0.2f);
  RunTo(10);
  EXPECT_TRUE(rain->audioSource->isPlaying());
  engine::GameObject::Destroy(rain->gameObject());
  // A frame is run after the destroy so that the object's removal is complete before the volume
  // changes again.
  world.Frame(0.02);
  // The rain must have stopped listening when it was destroyed; a listener left behind would be
  // called on an object that is gone.
  VolumeManager::SetVolume(VolumeManager::TypeVolume::SOUND, 0.5f);  // nobody listens now
  // Must come before the local store goes out of scope, or the current store would point at a dead
  // object.
  engine::Storage::SetCurrent(previous);
}

TEST_F(WorldAround, WindmillAndRotatorsTurnAtTheirSpeeds) {
  engine::GameObject* mill = Build("Windmil", R"("position": [0, 0, 7])");
  engine::Transform* blades = mill->transform().Find("Propeller");
  auto* gem =
      Build("DAX_Rotator_XYZ", R"("position": [3, 0, 7], "ZRotation": false, "YRotation": true, "YAngularSpeed": 90)")
          ->transform()
          .Find("Gem");
  engine::Transform* rotor =
      Build("DAX_Rotator", R"("position": [6, 0, 7], "AngularSpeed": 45)")->transform().Find("Rotor");
  engine::Transform* vane =
      Build("ModelRotator", R"("position": [9, 0, 7], "speedRotate": 1)")->transform().Find("Vane");
  // After exactly one second the angle turned equals the speed per second, so the figures below
  // can be read straight from the settings.
  RunTo(1.0);
  // 90 degrees a second about the hub, 90 about the gem's own y, 45 about the pinwheel's z, one
  // radian a second for the vane.
  EXPECT_NEAR(std::abs(blades->localEulerAngles().z), 90, 2.5);
  // The tolerance of 2.5 degrees is a little more than one 0.02 s frame at this speed, which is
  // 1.8 degrees.
  EXPECT_NEAR(gem->localEulerAngles().y, 90, 2.5);
  EXPECT_NEAR(rotor->localEulerAngles().z, 45, 1.5);
  // The speed is in radians, so the expected angle is about 57.3 degrees. The absolute value
  // accepts a turn of either sign.
  EXPECT_NEAR(std::abs(vane->localEulerAngles().y), glm::degrees(1.0f), 2.5);
}

TEST_F(WorldAround, SunAmbientColorSetsTheSceneAmbientLight) {
  // Clears colours left by an earlier test, so those checked below can only come from the object
  // built next, which is given no fields and uses its defaults.
  engine::RenderSettings::Current().Reset();
  Build("SunAmbientColor", "");
  const auto& rs = engine::RenderSettings::Current();
  EXPECT_EQ(rs.ambientSkyColor, glm::vec4(0.294117f, 0.3098039f, 0.37647f, 1));
  EXPECT_EQ(rs.ambientEquatorColor, glm::vec4(0.5647059f, 0.5647059f, 0.5647059f, 1));
  EXPECT_EQ(rs.ambientGroundColor, glm::vec4(0, 0.5372549f, 1, 1));
}

TEST_F(WorldAround, APrewarmedEffectStartsFull) {
  engine::GameObject* g = engine::GameObject::Create("Smoke");
  auto* e = g->AddComponent<engine::ParticleEmitter>();
  // Equal minimum and maximum take the chance out of the count. At 40 particles a second, each
  // living 2 s, half a lifetime gives 40 * 1 = 40.
  e->simulation.minEmission = e->simulation.maxEmission = 40;
  e->simulation.minEnergy = e->simulation.maxEnergy = 2;
  // Added after the emitter's settings, since the prewarming depends on them.
  g->AddComponent<EllipsoidEmitterPrewarm>();
  // A frame this short would emit only 40 * 0.001 = 0.04 particles by itself, so the count checked
  // next has to come from the prewarming.
  world.Frame(0.001);
  EXPECT_NEAR(e->particleCount(), 40, 2);  // a second's worth: half the lifetime
}

TEST_F(WorldAround, AParticleDisablerEmitsForItsTimeEachTimeItIsShown) {
  engine::GameObject* g = engine::GameObject::Create("Splash");
  // Hidden while the components are added, so that showing it afterwards is what starts the
  // emission.
  g->SetActive(false);
  auto* e = g->AddComponent<engine::ParticleEmitter>();
  e->simulation.maxEnergy = 1.5f;
  auto* d = g->AddComponent<ParticleDisabler>();
  g->SetActive(true);
  EXPECT_FLOAT_EQ(d->time, 1.0f);
  EXPECT_TRUE(e->emit());
  RunTo(0.98);
  EXPECT_TRUE(e->emit());
  // The emitter was still on at 0.98 s, so the switch-off lies within 0.04 s around the one second
  // held in the disabler's time.
  RunTo(1.02);
  EXPECT_FALSE(e->emit());
  // Starts the emission again although the object has stayed visible since the last run ended.
  d->enable();
  EXPECT_TRUE(e->emit());
  // Hiding the object ends the emission at once, before the second run has used up its time.
  g->SetActive(false);
  EXPECT_FALSE(e->emit());
}

}  // namespace
