// Hazards in whole runs of the headless runner: the laser lane and its switch, the spitting boss's
// rings, and a lawn with every hazard kind played for 25 s without a complaint.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace {

const std::string kLayouts = std::string(BM_SOURCE_DIR) + "/tests/scenarios/layouts/";

std::string Folder(const std::string& name) {
  const auto d = std::filesystem::path(BM_TEST_OUTPUT_DIR) / "hazards" / name;
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d.string();
}

// Plays the layout as Normal 31 with the timeline, printing the events.
Ran Play(const std::string& name, const std::string& layout, const std::string& timeline, int seconds) {
  const std::string dir = Folder(name);
  const std::string input = dir + "/timeline.txt";
  std::ofstream(input) << timeline;
  return RunCommand(std::string(BM_SIM_PATH) + " --data-dir " + dir + " --level Normal:31 --layout " + kLayouts +
                    layout + " --input " + input + " --seconds " + std::to_string(seconds) + " --events --seed 5");
}

// The times of an event in a --events trace.
std::vector<double> Times(const std::string& out, const std::string& event) {
  std::vector<double> t;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const size_t space = line.find(' ');
    if (space != std::string::npos && line.substr(space + 1) == event) t.push_back(std::stod(line.substr(0, space)));
  }
  return t;
}

TEST(HazardRuns, TheLaserLaneEmptiesTheTankAtOnceUnlessItsSwitchHoldsTheBeamOff) {
  // Straight along the lane into the beam.
  const Ran straight = Play("straight", "laser-lane.json", "0.5 right\n", 20);
  ASSERT_EQ(straight.code, 0) << straight.out;
  const std::vector<double> hits = Times(straight.out, "cameraShake");
  const std::vector<double> empty = Times(straight.out, "outOfFuel");
  ASSERT_FALSE(hits.empty()) << straight.out;
  ASSERT_EQ(empty.size(), 1u) << straight.out;
  EXPECT_LT(empty[0], 3.0);
  EXPECT_LT(empty[0] - hits[0], 0.6);

  // Onto the switch below the start and back, across and back unhurt, and across once more
  // after the beam has come back.
  const Ran switched = Play("switched", "laser-lane.json", "0.5 bottom\n1.0 up\n1.5 right\n5 left\n12 right\n", 25);
  ASSERT_EQ(switched.code, 0) << switched.out;
  const std::vector<double> off = Times(switched.out, "outOfFuel");
  ASSERT_EQ(off.size(), 1u) << switched.out;
  EXPECT_GT(off[0], 10.7);
  EXPECT_LT(off[0], 15.0);
  const std::vector<double> early = Times(switched.out, "cameraShake");
  ASSERT_FALSE(early.empty());
  EXPECT_GT(early[0], 12.0);  // nothing hurt it on the crossings while the beam was off
}

TEST(HazardRuns, TheSpittingBossRingsBurstOnTheWallsRoundIt) {
  const Ran r = Play("ring", "spittle-ring.json", "0.5 up\n", 21);
  ASSERT_EQ(r.code, 0) << r.out;
  const std::vector<double> start = Times(r.out, "startGame");
  ASSERT_EQ(start.size(), 1u) << r.out;
  int by15 = 0, by19 = 0;
  for (double t : Times(r.out, "cameraShakeHalf")) {
    by15 += t - start[0] <= 15.0;
    by19 += t - start[0] <= 19.5;
  }
  EXPECT_EQ(by15, 4 + 4 + 8 + 16);
  EXPECT_EQ(by19, 36);
}

TEST(HazardRuns, EveryHazardKindPlaysTwentyFiveSecondsWithoutAComplaint) {
  // Against the top wall from the start: the level is played while the mower stays put.
  const Ran r = Play("all", "hazards.json", "0.5 up\n", 25);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("\"result\":\"running\",\"stars\":0,\"seconds\":25.000"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("not supported yet"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("rror"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("warning"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"level\":31"), std::string::npos) << r.out;
}

}  // namespace
