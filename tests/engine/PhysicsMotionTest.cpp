/*
 * Checks how bodies move and come to rest, how collider bounds follow their transforms, and what
 * raycasts return. Each test builds its own World and, where motion matters, runs it in 0.02 s
 * frames before comparing the result with values worked out from sizes and speeds. Boxes start out
 * static and take part as moving bodies only once a test adds a Rigidbody. The raycast test runs
 * no frame at all: its queries must see objects as soon as they are created or changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, bool trigger = false) {
  GameObject* g = GameObject::Create(name);
  g->transform().setPosition(pos);
  g->AddComponent<BoxCollider>(size)->isTrigger = trigger;
  return g;
}

TEST(PhysicsMotion, GravityDropsABodyOntoTheGroundWithoutBounce) {
  World world;
  // Its top lies at y = 0, so a crate 0.5 high comes to rest with its centre at 0.25.
  Box("ground", {0, -0.5f, 0}, {4, 1, 4});
  GameObject* b = Box("crate", {0, 1, 0}, glm::vec3(0.5f));
  auto* rb = b->AddComponent<Rigidbody>();
  rb->useGravity = true;
  world.RunFor(2.0, 0.02);
  EXPECT_NEAR(b->transform().position().y, 0.25f, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
}

TEST(PhysicsMotion, FrozenAxesHoldAgainstVelocityGravityAndPushOut) {
  World world;
  GameObject* b = Box("mower", {0, 0.3f, 0}, glm::vec3(0.2f));
  auto* rb = b->AddComponent<Rigidbody>();
  rb->useGravity = true;
  // Only x is left free. The speed of 5 along z must neither move the body nor remain in the
  // velocity it reports, and gravity must not build up any on y.
  rb->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ;
  rb->setVelocity({1, 0, 5});
  world.RunFor(0.2, 0.02);
  EXPECT_NEAR(b->transform().position().x, 0.2f, 1e-4f);
  EXPECT_FLOAT_EQ(b->transform().position().y, 0.3f);
  EXPECT_FLOAT_EQ(b->transform().position().z, 0);
  EXPECT_EQ(rb->velocity(), glm::vec3(1, 0, 0));

  // A low wall is met on x, never by lifting the body over it.
  Box("kerb", {0.6f, 0.25f, 0}, {0.2f, 0.2f, 2});
  // The kerb's near face is at 0.5 and the mower reaches 0.1, so it stops at 0.4. They overlap by
  // only 0.15 in height, which would make lifting a short way out if y were not frozen.
  world.RunFor(1.0, 0.02);
  EXPECT_NEAR(b->transform().position().x, 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(b->transform().position().y, 0.3f);
}

TEST(PhysicsMotion, AngularVelocityTurnsUnlessRotationIsFrozen) {
  World world;
  GameObject* spray = GameObject::Create("spray");
  auto* rb = spray->AddComponent<Rigidbody>();
  rb->isKinematic = false;
  rb->setAngularVelocity({0, glm::radians(90.f), 0});
  world.RunFor(0.5, 0.02);
  EXPECT_NEAR(spray->transform().eulerAngles().y, 45.f, 0.01f);
  // The angular velocity is not reset, so the constraint alone has to hold the angle at the 45
  // degrees reached in the first half second.
  rb->constraints = RigidbodyConstraints::FreezeRotationY;
  world.RunFor(0.5, 0.02);
  EXPECT_NEAR(spray->transform().eulerAngles().y, 45.f, 0.01f);
}

TEST(PhysicsMotion, KinematicBodyIsNeitherMovedNorPushedButBlocks) {
  World world;
  GameObject* box = Box("box", {0, 0, 0}, glm::vec3(1));
  auto* krb = box->AddComponent<Rigidbody>();
  krb->isKinematic = true;
  // Given a speed on purpose: the box must stay at the origin all the same.
  krb->setVelocity({3, 0, 0});
  GameObject* m = Box("mower", {-1, 0, 0}, glm::vec3(0.2f));
  m->AddComponent<Rigidbody>()->setVelocity({2, 0, 0});
  world.RunFor(1.0, 0.02);
  EXPECT_EQ(box->transform().position(), glm::vec3(0));
  // Half the box plus half the mower is 0.6. The mower gets there in 0.2 s and has the rest of the
  // second in which it could wrongly push the box.
  EXPECT_NEAR(m->transform().position().x, -0.6f, 1e-4f);
}

TEST(PhysicsMotion, DisabledBodyLeavesItsCollidersStatic) {
  World world;
  GameObject* g = Box("g", {0, 0, 0}, glm::vec3(0.2f));
  auto* rb = g->AddComponent<Rigidbody>();
  rb->setVelocity({1, 0, 0});
  // Besides stopping the motion, this must detach the collider, which then reports no body.
  rb->setEnabled(false);
  world.RunFor(0.2, 0.02);
  EXPECT_EQ(g->transform().position(), glm::vec3(0));
  EXPECT_EQ(g->GetComponent<Collider>()->attachedRigidbody(), nullptr);
}

// A collider's bounds are kept between steps: every way of moving, turning, scaling or
// reparenting any link of its chain must show at once, in bounds() and in the next step's contacts.
TEST(PhysicsMotion, KeptBoundsFollowEveryChangeOfTheChain) {
  struct Case {
    const char* name;
    int level;  // 0 the collider's object, 1 its parent, 2 the root
    std::function<void(Transform&, Transform& elsewhere)> change;
  };
  // Each change has to alter the bounds, because the test also fails if they come out the same as
  // before.
  const std::vector<Case> cases = {
      {"local position", 2, [](Transform& t, Transform&) { t.setLocalPosition({3, 0, 0}); }},
      {"position", 1, [](Transform& t, Transform&) { t.setPosition({3, 0, 0}); }},
      {"local scale", 2, [](Transform& t, Transform&) { t.setLocalScale({4, 1, 1}); }},
      {"local rotation", 1, [](Transform& t, Transform&) { t.setLocalRotation(glm::angleAxis(1.5707964f, glm::vec3(0, 1, 0))); }},
      {"rotation", 0, [](Transform& t, Transform&) { t.setRotation(glm::angleAxis(1.5707964f, glm::vec3(0, 1, 0))); }},
      {"local euler", 2, [](Transform& t, Transform&) { t.setLocalEulerAngles({0, 90, 0}); }},
      {"euler", 1, [](Transform& t, Transform&) { t.setEulerAngles({0, 90, 0}); }},
      {"rotate", 0, [](Transform& t, Transform&) { t.Rotate({0, 90, 0}); }},
      {"translate", 1, [](Transform& t, Transform&) { t.Translate({3, 0, 0}); }},
      {"look at", 0, [](Transform& t, Transform&) { t.LookAtFlat({0, 0, -5}); }},
      {"new parent that then moves", 1,
       [](Transform& t, Transform& e) {
         // Moving the new parent afterwards checks that it now counts as a link of the chain, and
         // not merely that the switch was noticed.
         t.SetParent(&e, true);
         e.setLocalPosition({-4, 0, 0});
       }},
      {"new parent, local kept", 0, [](Transform& t, Transform& e) { t.SetParent(&e, false); }},
      {"no parent", 0, [](Transform& t, Transform&) { t.SetParent(nullptr, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject* root = GameObject::Create("root");
    GameObject* parent = GameObject::Create("parent", &root->transform());
    parent->transform().setLocalPosition({0, 0, 1});
    GameObject* g = GameObject::Create("g", &parent->transform());
    g->transform().setLocalPosition({1, 0, 0});
    // Three different edge lengths, so that a quarter turn about y swaps the extents on x and z. A
    // cube would look the same after it.
    auto* col = g->AddComponent<BoxCollider>(glm::vec3(1, 0.5f, 0.25f));
    col->isTrigger = true;
    GameObject* elsewhere = GameObject::Create("elsewhere");
    elsewhere->transform().setPosition({-6, 0, 2});
    elsewhere->transform().setLocalScale({1, 1, 2});
    // Two steps and the read after them give the collider bounds to keep; without those, the
    // change would have nothing stale to expose.
    world.RunFor(0.04, 0.02);
    const Bounds before = col->bounds();

    // The order matches the level numbers of the cases: own object, parent, root.
    Transform* chain[] = {&g->transform(), &parent->transform(), &root->transform()};
    c.change(*chain[c.level], elsewhere->transform());
    const Bounds after = col->bounds();
    // A second collider of the same size on the same object works out its bounds from the current
    // chain, so the two must agree exactly.
    const Bounds fresh = g->AddComponent<BoxCollider>(col->size)->bounds();  // nothing kept yet
    EXPECT_TRUE(after.min != before.min || after.max != before.max);
    EXPECT_EQ(after.min, fresh.min);
    EXPECT_EQ(after.max, fresh.max);
    const glm::vec3 centre = after.center();

    // A body standing where the collider now is hears it on the next step.
    GameObject* probe = GameObject::Create("probe");
    probe->transform().setPosition(centre);
    probe->AddComponent<SphereCollider>(0.05f);
    // A kinematic body meets triggers but not solids. The comparison collider added above is
    // solid, so the single contact expected must come from the original one.
    probe->AddComponent<Rigidbody>()->isKinematic = true;
    world.RunFor(0.02, 0.02);
    EXPECT_EQ(Physics::Instance().ContactCount(), 1u);
  }
}

TEST(PhysicsRaycast, CollectsEveryHitNearestFirst) {
  World world;
  // Created out of order along the ray, so the results come nearest first only if they are sorted.
  Box("far", {5, 0, 0}, glm::vec3(1));
  GameObject* ball = GameObject::Create("ball");
  ball->transform().setPosition({3, 0, 0});
  ball->AddComponent<SphereCollider>(0.5f);
  Box("near", {1, 0, 0}, glm::vec3(1));
  Box("grass", {2, 0, 0}, glm::vec3(1), true);
  Box("beside", {3, 2, 0}, glm::vec3(1));
  Box("around", {0, 0, 0}, glm::vec3(0.5f));  // holds the origin

  auto names = [](const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject()->name());
    return out;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The direction has length 2, yet distances are in world units: the near box's face at x = 0.5
  // gives 0.5, not 0.25. The box around the origin is not reported, and the last argument leaves
  // out the trigger.
  auto hits = Physics::RaycastAll({0, 0, 0}, {2, 0, 0}, inf, false);
  EXPECT_EQ(names(hits), (std::vector<std::string>{"near", "ball", "far"}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_FLOAT_EQ(hits[0].distance, 0.5f);
  EXPECT_EQ(hits[0].point, glm::vec3(0.5f, 0, 0));
  EXPECT_EQ(hits[0].normal, glm::vec3(-1, 0, 0));
  EXPECT_FLOAT_EQ(hits[1].distance, 2.5f);
  EXPECT_FLOAT_EQ(hits[2].distance, 4.5f);

  EXPECT_EQ(names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, inf, true)),
            (std::vector<std::string>{"near", "grass", "ball", "far"}));
  // The limit is inclusive: the ball's surface at exactly 2.5 is still hit, and a reach of 2.4
  // loses it.
  EXPECT_EQ(names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 2.5f, false)), (std::vector<std::string>{"near", "ball"}));
  EXPECT_EQ(names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 2.4f, false)), (std::vector<std::string>{"near"}));

  GameObject::Find("ball")->setLayer(4);
  // The mask has every bit set except 4, the layer just given to the ball, so the ray passes
  // through it to the far box.
  EXPECT_EQ(names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, inf, false, ~(1 << 4))),
            (std::vector<std::string>{"near", "far"}));
  RaycastHit first;
  ASSERT_TRUE(Physics::Raycast({6, 0, 0}, {-1, 0, 0}, first, inf, false));
  EXPECT_EQ(first.gameObject()->name(), "far");
  // A direction of zero length hits nothing, even though the origin lies inside a box.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, first, inf, true));
}

}  // namespace
