// Normal 7's railway in real runs: the train comes (and shakes the camera a quarter of the way)
// only when the level is in play by the end of the track's first wait.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "level/sim/HeadlessRun.h"

namespace {

struct Row {
  const char* name;
  bool autopilot;
  double seconds;
  const char* result;
  bool shakes;
};

TEST(TrafficRun, TheTrainShakesTheCameraOnlyWhenTheLevelIsPlayed) {
  const Row rows[] = {
      {"autopilot", true, 300, "levelClear", true},
      {"idle", false, 45, "running", false},
  };
  for (const Row& row : rows) {
    const std::filesystem::path dir = std::filesystem::path(BM_TEST_OUTPUT_DIR) / "scenarios" / "train" / row.name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    HeadlessRun::Options o;
    o.dataDir = dir.string();
    o.seed = 3;
    o.set = "Normal";
    o.level = 7;
    o.autopilot = row.autopilot;
    o.seconds = row.seconds;
    o.events = true;
    std::FILE* trace = std::tmpfile();
    ASSERT_NE(trace, nullptr);
    o.out = trace;
    const HeadlessRun::Result r = HeadlessRun::Run(o);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.result, row.result) << row.name << " " << HeadlessRun::Json(r);

    std::rewind(trace);
    double first = -1;
    char line[256];
    while (first < 0 && std::fgets(line, sizeof line, trace)) {
      double at = 0;
      char name[128] = {};
      if (std::sscanf(line, "%lf %127s", &at, name) == 2 && std::string(name) == "cameraShakeHalf") first = at;
    }
    std::fclose(trace);
    if (row.shakes) {
      EXPECT_GE(first, 14.0) << row.name;
      EXPECT_LE(first, 32.0) << row.name;
    } else {
      EXPECT_LT(first, 0) << row.name << ": shook at " << first;
    }
  }
}

}  // namespace
