// What shots fly through: ground, pickups, animals, soft ground and the mower's own field, and
// things known by name; a robot cat is a target.
#include <gtest/gtest.h>

#include "combat/weapons/GunData.h"

namespace {

TEST(GunData, ShotsFlyThroughGroundPickupsAnimalsAndTheMowersField) {
  struct Row {
    const char* tag;
    const char* name;
    bool skip;
  } rows[] = {
      {"Animal", "Pig", true},          {"Untagged", "Ground", true},      {"Rival", "CatMonster", true},
      {"Rival", "RobotCat", false},     {"Rival", "GrassMonster", false},  {"Untagged", "EnergyCan", true},
      {"Border", "Hedge", false},       {"ForceFieldTurfer", "F", true},   {"Untagged", "BirdFLy", true},
      {"Untagged", "ButtonActivateLaser", true}, {"Tree", "Tree", false}, {"Untagged", "cat", false},
      {"Mud", "Mud", true},             {"Powerup", "Box", true},          {"Coin", "x", true},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Data::GunData::SkipObjectCollide(r.tag, r.name), r.skip) << r.tag << " " << r.name;
}

}  // namespace
