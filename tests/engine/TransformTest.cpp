/*
 * Pins down the rotation convention and how poses and active flags pass from parent to child. Each
 * test makes a World before its objects, changes them through setters and reads the derived values
 * back.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

TEST(Transform, YawTableMatchesTheGridDirections) {
  struct Row {
    float yaw;
    glm::vec3 dir;
  };
  // Positive yaw turns +x towards -z, so 90 gives (0, 0, -1).
  const Row rows[] = {{0, {1, 0, 0}}, {90, {0, 0, -1}}, {180, {-1, 0, 0}}, {-90, {0, 0, 1}}};
  World w;
  for (const Row& r : rows) {
    auto* g = GameObject::Create("m");
    g->transform().setEulerAngles({0, r.yaw, 0});
    const glm::vec3 right = g->transform().right();
    EXPECT_NEAR(right.x, r.dir.x, 1e-5) << r.yaw;
    EXPECT_NEAR(right.z, r.dir.z, 1e-5) << r.yaw;
    const glm::vec3 d = Transform::YawToDirection(r.yaw);
    // Compared exactly, unlike right() above: a sine or cosine residue near 1e-8 in place of a
    // zero would fail here.
    EXPECT_EQ(d, r.dir) << r.yaw;
  }
}

TEST(Transform, ParentingKeepsWorldPoseAndComposes) {
  World w;
  auto* parent = GameObject::Create("p");
  parent->transform().setPosition({10, 0, 0});
  parent->transform().setEulerAngles({0, 90, 0});
  auto* child = GameObject::Create("c");
  child->transform().setPosition({11, 0, 0});
  // Attaching recomputes the local pose so that the world pose stays put. The world offset (1, 0,
  // 0), seen from a parent turned 90 degrees, becomes local (0, 0, 1).
  child->transform().SetParent(&parent->transform());
  EXPECT_NEAR(child->transform().position().x, 11, 1e-4);
  // Local +x of a parent turned 90 degrees is world -z.
  EXPECT_NEAR(child->transform().localPosition().z, 1, 1e-4);
  // The child keeps its place relative to the parent when the parent moves and turns.
  parent->transform().setPosition({0, 0, 0});
  EXPECT_NEAR(child->transform().position().x, 1, 1e-4);
  // The child's local yaw is -90, from its world 0 under a parent at 90; at 180 the same local yaw
  // gives 90.
  EXPECT_NEAR(child->transform().eulerAngles().y, 0, 1e-3);
  parent->transform().setEulerAngles({0, 180, 0});
  EXPECT_NEAR(child->transform().position().z, -1, 1e-4);
  EXPECT_NEAR(child->transform().eulerAngles().y, 90, 1e-3);
  EXPECT_EQ(parent->transform().Find("c"), &child->transform());
}

TEST(Transform, WorldEulerReadsBackInZeroTo360) {
  World w;
  auto* g = GameObject::Create("g");
  g->transform().setEulerAngles({0, -90, 0});
  EXPECT_NEAR(g->transform().eulerAngles().y, 270, 1e-4);
  // Three different non-zero angles reveal a mismatch in rotation order between setting and
  // reading back, which a single-axis turn would hide.
  g->transform().setLocalEulerAngles({10, 20, 30});
  const glm::vec3 e = Transform::QuatToEuler(g->transform().localRotation());
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST(Transform, ActiveInHierarchyFollowsParents) {
  World w;
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b", &a->transform());
  a->SetActive(false);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_FALSE(b->activeInHierarchy());
  // Find passes over an object switched off by its parent, although its own flag is still set.
  EXPECT_EQ(GameObject::Find("b"), nullptr);
  a->SetActive(true);
  EXPECT_TRUE(b->activeInHierarchy());
}
