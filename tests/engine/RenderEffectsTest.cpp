// Effects and screen state that need no GL: particle emitters, lightning bolts, the interface
// layer's ordering and the display list.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"

using namespace engine;

TEST(ParticleEmitterTest, EmissionLifetimeAndSimulatingAhead) {
  ParticleSimulation sim;
  sim.minEnergy = 1;
  sim.maxEnergy = 2;
  sim.minEmission = sim.maxEmission = 30;
  // Switches off steady emission so that the burst alone is counted.
  sim.emit = false;
  sim.Emit(10);
  EXPECT_EQ(sim.particleCount(), 10) << "a burst";
  sim.Simulate(0.9f);
  EXPECT_EQ(sim.particleCount(), 10) << "none older than the shortest lifetime";
  // The burst is now 0.9 + 1.2 = 2.1 s old, beyond the longest lifetime of 2 s, whatever lifetime
  // each particle drew.
  sim.Simulate(1.2f);
  EXPECT_EQ(sim.particleCount(), 0) << "all past the longest lifetime";

  sim.emit = true;
  sim.SimulateAhead(1.f);  // half the longest lifetime: a full-looking effect at once
  // 30 a second for one second, and none can have died yet because the shortest lifetime is 1 s.
  // The margin of 2 allows for how emission falls on the internal steps.
  EXPECT_NEAR(sim.particleCount(), 30, 2);
  sim.emit = false;
  sim.Simulate(0.5f);
  int left = sim.particleCount();
  EXPECT_LE(left, 30) << "emission off: only the live ones finish";
  // Together with the half second above this makes 2.5 s without emission, so even the last
  // particle born has run out.
  sim.Simulate(2.f);
  EXPECT_EQ(sim.particleCount(), 0);
}

TEST(ParticleEmitterTest, WorldSpaceParticlesStayWhereBornAndMoveByTheirVelocity) {
  ParticleSimulation sim;
  sim.emit = false;
  sim.minEnergy = sim.maxEnergy = 10;
  sim.worldVelocity = {0, 1, 0};
  sim.force = {0, -2, 0};
  sim.SetEmitterTransform(glm::mat4(1));
  sim.Emit(1);
  // Moved only after the particle was born, so a particle tied to its emitter would show up at x =
  // 5.
  sim.SetEmitterTransform(glm::translate(glm::mat4(1), glm::vec3(5, 0, 0)));
  // Ten steps of 0.05 s are 0.5 s, in which a force of -2 takes exactly the starting speed of 1.
  // The particle is then at the top of its rise, hence above 0.
  for (int frame = 0; frame < 10; ++frame) sim.Simulate(0.05f);
  const Particle& p = sim.particles()[0];
  EXPECT_NEAR(p.position.x, 0, 1e-5) << "the emitter moved away, the particle did not";
  EXPECT_NEAR(p.velocity.y, 0, 1e-5) << "gravity took the upward speed";
  EXPECT_GT(p.position.y, 0);
}

TEST(ParticleEmitterTest, EffectsLeaveTheGamesRandomSequenceAlone) {
  Random::Seed(42);
  float expected = Random::Value();
  // The same seed again, this time with particle work before the draw. The spread in velocity and
  // position needs random numbers, and taking them from the game's generator would shift the value
  // compared below.
  Random::Seed(42);
  ParticleSimulation sim;
  sim.rndVelocity = {1, 1, 1};
  sim.ellipsoid = {1, 1, 1};
  sim.Emit(50);
  sim.SimulateAhead(3);
  EXPECT_EQ(Random::Value(), expected);
}

TEST(ParticleEmitterTest, ComponentRunsInGameTime) {
  World world;
  auto* e = GameObject::Create("Dust")->AddComponent<ParticleEmitter>();
  e->simulation.minEmission = e->simulation.maxEmission = 10;
  // Lifetimes of 100 s outlast the whole test, so the count changes through emission alone: 10 a
  // second for one second.
  e->simulation.minEnergy = e->simulation.maxEnergy = 100;
  world.RunFor(1.0, 0.1);
  EXPECT_NEAR(e->particleCount(), 10, 1);
  Time::setTimeScale(0);
  world.RunFor(1.0, 0.1);
  EXPECT_NEAR(e->particleCount(), 10, 1) << "paused";
  // Time runs again from here but emission is off, so the count must hold. The live particles are
  // kept, not cleared.
  e->setEmit(false);
  Time::setTimeScale(1);
  world.RunFor(1.0, 0.1);
  EXPECT_NEAR(e->particleCount(), 10, 1);
}

TEST(LightningBoltTest, ManualFlashLastsItsDurationAndTheStartFollowsItsObject) {
  World world;
  GameObject* mower = GameObject::Create("Mower");
  GameObject* strike = GameObject::Create("Strike");
  // Kept inactive while the bolt is set up, so its flash starts with the duration and end points
  // given here.
  strike->SetActive(false);
  auto* bolt = strike->AddComponent<LightningBolt>();
  bolt->duration = 0.3f;
  bolt->startObject = mower;
  bolt->endPosition = {3, 0, 4};
  strike->SetActive(true);  // showing starts a flash
  ASSERT_TRUE(bolt->showing());
  EXPECT_EQ(bolt->points().front(), glm::vec3(0));
  EXPECT_EQ(bolt->points().back(), glm::vec3(3, 0, 4));

  // The start is tied to the mower and must move with it in the middle of a flash, while the end
  // is a fixed position and must stay.
  mower->transform().setPosition({1, 0, 1});
  world.Frame(0.01);
  EXPECT_NEAR(glm::distance(bolt->points().front(), glm::vec3(1, 0, 1)), 0, 1e-4) << "start on the moving mower";
  EXPECT_NEAR(glm::distance(bolt->points().back(), glm::vec3(3, 0, 4)), 0, 1e-4) << "end on the struck spot";
  // 0.01 + 0.25 = 0.26 s into a flash of 0.3 s. The next run brings it to 0.36 s, past its end.
  world.RunFor(0.25, 0.05);
  EXPECT_TRUE(bolt->showing());
  world.RunFor(0.1, 0.05);
  EXPECT_FALSE(bolt->showing()) << "one flash in manual mode";
  world.RunFor(3, 0.05);
  EXPECT_FALSE(bolt->showing());

  bolt->manualMode = false;  // automatic: flashes again after a pause
  int flashes = 0;
  bool was = false;
  for (int i = 0; i < 200; ++i) {
    world.Frame(0.05);
    // Counts the changes from hidden to showing, so a flash lasting several frames counts once.
    // The loop covers 200 x 0.05 = 10 s.
    if (bolt->showing() && !was) ++flashes;
    was = bolt->showing();
  }
  EXPECT_GE(flashes, 4);
}

TEST(Renderer2DTest, BatchesSortBySortOrderAndKeepSubmissionOrderWithin) {
  Renderer2D& ui = Renderer2D::Instance();
  // The renderer is one shared instance, so quads left queued by another test would upset the
  // counts.
  ui.Discard();
  auto quad = [&](int order, TextureId tex) {
    Quad2D q;
    q.rect = {0, 0, 10, 10};
    q.sortOrder = order;
    q.texture = tex;
    ui.DrawQuad(q);
  };
  quad(2, 1);
  quad(0, 2);
  quad(2, 3);
  quad(0, 4);
  quad(0, 4);  // same texture and order right after: merged
  Quad2D hidden;
  hidden.rect = {0, 0, 10, 10};
  hidden.color.a = 0;
  ui.DrawQuad(hidden);
  const auto& b = ui.SortedBatches();
  // Order 0 comes first with textures 2 and 4, then order 2 with 1 and 3, each in the order they
  // were queued. The two quads with texture 4 share a batch of 2 x 6 = 12 vertices, though
  // QuadCount still counts them singly.
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0].texture, 2u);
  EXPECT_EQ(b[1].texture, 4u);
  EXPECT_EQ(b[1].vertexCount, 12u);
  EXPECT_EQ(b[2].texture, 1u);
  EXPECT_EQ(b[3].texture, 3u);
  EXPECT_EQ(ui.QuadCount(), 5u) << "a fully transparent quad is not drawn";
  ui.Discard();
  EXPECT_TRUE(ui.SortedBatches().empty());
}

TEST(ScreenTest, ResolutionAndWindowModeWithoutAWindow) {
  DisplayInfo one{
      "One", {2560, 1440, 60}, 0, 0, {{1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 60}, {2560, 1440, 144}}};
  DisplayInfo two{"Two", {1920, 1080, 60}, 2560, 0, {{1920, 1080, 60}}};
  Display::SetFakeDisplays({one, two});
  Screen::ResetForTests();
  EXPECT_EQ(Display::Count(), 2);
  EXPECT_EQ(Display::Resolutions(0).size(), 4u) << "the platform's list as it is";
  // An index with no display gives an empty list here and an empty optional below, not an error.
  EXPECT_TRUE(Display::Resolutions(5).empty());
  EXPECT_EQ(Display::NativeResolution(1)->width, 1920);
  EXPECT_FALSE(Display::NativeResolution(2).has_value());
  EXPECT_EQ(Screen::currentResolution(), (Resolution{2560, 1440, 60})) << "starts at the first display's own size";

  Screen::SetResolution(1920, 1080, true);
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  EXPECT_TRUE(Screen::fullScreen());
  Screen::setFullScreen(false);
  EXPECT_FALSE(Screen::fullScreen());
  EXPECT_EQ(Screen::width(), 1920) << "the window mode keeps the size";
  Screen::MoveToDisplay(1);
  EXPECT_EQ(Screen::display(), 1);
  Screen::MoveToDisplay(7);
  EXPECT_EQ(Screen::display(), 1) << "no such display";
  // Displays and screen state are static and outlive the test, so both are put back for whatever
  // runs next.
  Display::ClearFakeDisplays();
  Screen::ResetForTests();
}

TEST(RenderSystemTest, WithoutGLTheGameRunsAndTheInterfaceLayerStillEmpties) {
  World world;
  LogCapture log;
  RenderSystem render;
  // Attaching fails without a window, but the system is still added to the world below and must go
  // through its frames.
  EXPECT_FALSE(render.Attach(nullptr));
  EXPECT_TRUE(log.Contains("Rendering off"));
  world.AddSystem(&render);
  GameObject::Create("Box")->AddComponent<MeshRenderer>(Mesh::Box(), Material::Create());
  Quad2D q;
  q.rect = {0, 0, 10, 10};
  Renderer2D::Instance().DrawQuad(q);
  int captured = 0;
  render.RequestCapture([&](const Image& img) {
    ++captured;
    EXPECT_EQ(img.width, 0) << "nothing to capture";
  });
  world.RunFor(0.1);
  EXPECT_EQ(Renderer2D::Instance().QuadCount(), 0u);
  EXPECT_EQ(captured, 1) << "the request is answered, empty";
  // The render system was declared after the world and is destroyed first, so it is taken out
  // while it still exists.
  world.RemoveSystem(&render);
}

// A sphere is closed: its caps at both poles are there, so nothing shows through its top.
TEST(MeshTest, ASphereIsClosedAtItsPoles) {
  // Two rings are the smallest case here, with nothing but the two caps: 2 x 12 x 1 = 24
  // triangles. Eight rings give 2 x 12 x 7 = 168.
  for (int rings : {2, 3, 8}) {
    auto m = Mesh::Sphere(1, rings, 12);
    float area = 0;
    int degenerate = 0;
    float top = 0;
    for (size_t i = 0; i < m->indices.size(); i += 3) {
      const glm::vec3 a = m->vertices[m->indices[i]].position, b = m->vertices[m->indices[i + 1]].position,
                      c = m->vertices[m->indices[i + 2]].position;
      // The length of this cross product is twice the triangle's area and its direction follows
      // the winding. The sum of the corners points from the centre to the triangle, so a positive
      // dot product means it faces outward.
      const glm::vec3 n = glm::cross(b - a, c - a);
      const float twice = glm::length(n);
      degenerate += twice < 1e-6f;
      area += twice / 2;
      // Wound counter-clockwise seen from outside: the normal points away from the centre.
      EXPECT_GT(glm::dot(n, a + b + c), 0) << rings;
      // Keeps the highest of the triangles' lowest corners, so a value above 0.3 needs a triangle
      // lying wholly up there. With two rings the caps reach down to the equator, which is why
      // that case is left out below.
      top = std::max(top, std::min({a.y, b.y, c.y}));
    }
    EXPECT_EQ(degenerate, 0) << rings;
    EXPECT_EQ(m->triangleCount(), 2 * 12 * (rings - 1)) << rings;
    if (rings > 2) {
      EXPECT_GT(top, 0.3f) << rings;  // the top cap is there, round the pole
    }
    if (rings == 8) {
      // Flat facets cut inside the sphere and lose some of its area of 12.57, so only the finest
      // mesh is held to it.
      EXPECT_NEAR(area, 4 * 3.14159265f, 0.7f);
    }
  }
}
