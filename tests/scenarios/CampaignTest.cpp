// The first campaign levels played by the autopilot (or by the timeline "LevelNNN.input" beside
// a level's file, where there is one), each in a fresh data folder, through the same run as the
// headless runner: every one is cleared with at least one star, and its results are in the
// stored progress.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/UIImage.h"
#include "level/sim/HeadlessRun.h"
#include "ui/framework/SpriteOnShow.h"

namespace {

std::string FreshDir(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(BM_TEST_OUTPUT_DIR) / "scenarios" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

class Campaign : public ::testing::TestWithParam<int> {};

TEST_P(Campaign, TheAutopilotClearsTheLevelAndItsResultsAreStored) {
  const int level = GetParam();
  HeadlessRun::Options o;
  o.dataDir = FreshDir("level" + std::to_string(level));
  o.set = "Normal";
  o.level = level;
  o.seconds = 300;
  char name[32];
  std::snprintf(name, sizeof name, "Level%03d.input", level);
  const auto timeline = std::filesystem::path(BM_SOURCE_DIR) / "resources/Levels/Normal" / name;
  if (std::ifstream in(timeline); in) {
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    ASSERT_TRUE(HeadlessRun::ParseInput(text.str(), o.input, error)) << timeline << ":" << error;
  } else {
    o.autopilot = true;
  }
  const HeadlessRun::Result r = HeadlessRun::Run(o);
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.result, "levelClear") << HeadlessRun::Json(r);
  EXPECT_GE(r.stars, 1);
  EXPECT_EQ(r.scene, 3);

  engine::Storage stored;
  ASSERT_TRUE(stored.OpenDataDir(o.dataDir));
  const std::string n = std::to_string(level);
  EXPECT_EQ(stored.GetInt("NUM_STARS_Normal_" + n, 0), r.stars);
  EXPECT_EQ(stored.GetInt("status" + std::to_string(level + 1), 0), 1);
  EXPECT_GE(stored.GetInt("time" + n, 0), 1);
  EXPECT_LE(stored.GetInt("time" + n, 0), static_cast<int>(r.seconds) + 1);
  EXPECT_EQ(stored.GetInt("COUNT_GMAING_LEVEL" + n + "Normal", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Normal, Campaign, ::testing::Range(1, 10));

// The brook: the crossings are made by sinking crates, and the first clear frees the battery.
TEST(CampaignObjects, ClearingTheBrookSinksACrateAndUnlocksTheNormalBattery) {
  HeadlessRun::Options o;
  o.dataDir = FreshDir("brook");
  o.set = "Normal";
  o.level = 8;
  o.autopilot = true;
  o.seconds = 300;
  // The battery comes in the clear's chain of windows: the tutorial's text closed, later the
  // rank window.
  std::string error;
  ASSERT_TRUE(HeadlessRun::ParseInput("0.3 close\n150 close\n", o.input, error)) << error;
  const HeadlessRun::Result r = HeadlessRun::Run(o);
  ASSERT_EQ(r.result, "levelClear") << HeadlessRun::Json(r);
  engine::Storage stored;
  ASSERT_TRUE(stored.OpenDataDir(o.dataDir));
  EXPECT_GE(stored.GetInt("DROP", 0), 1);
  EXPECT_EQ(stored.GetInt("NormalBatteryUnlocked", 0), 1);
}

TEST(CampaignInput, NoInputNoStart) {
  HeadlessRun::Options o;
  o.dataDir = FreshDir("noinput");
  o.set = "Normal";
  o.level = 1;
  o.seconds = 60;
  std::string trace;
  char* buf = nullptr;
  size_t size = 0;
  o.events = true;
  o.out = open_memstream(&buf, &size);
  const HeadlessRun::Result r = HeadlessRun::Run(o);
  std::fclose(o.out);
  trace.assign(buf, size);
  std::free(buf);
  EXPECT_EQ(r.result, "running");
  EXPECT_EQ(trace.find("startGame"), std::string::npos) << trace;
  EXPECT_NEAR(r.seconds, 60, 1e-3);
  EXPECT_FLOAT_EQ(r.fuel, 1.0f);
}

// A run that draws nothing and points at nothing leaves the screens' pictures unmade; the
// level plays the same.
TEST(CampaignInput, ARunThatDrawsNothingMakesNoScreenPictures) {
  HeadlessRun::Options o;
  o.dataDir = FreshDir("nopictures");
  o.set = "Normal";
  o.level = 1;
  o.seconds = 1;
  int seen = 0, drawn = 0;
  o.afterFrame = [&](double) {
    for (const char* name : {"ButtonsPC", "Play"})
      if (engine::GameObject* g = engine::GameObject::Find(name))
        if (auto* image = g->GetComponent<engine::UIImage>(); image && g->activeInHierarchy()) {
          ++seen;
          drawn += image->sprite != nullptr;
        }
  };
  const HeadlessRun::Result r = HeadlessRun::Run(o);
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_GT(seen, 0) << "the start's help is shown";
  EXPECT_EQ(drawn, 0);
  EXPECT_TRUE(SpriteOnShow::Drawing()) << "the next run draws again";
}

TEST(CampaignInput, OneDirectionDrivesUntilTheTankIsDry) {
  HeadlessRun::Options o;
  o.dataDir = FreshDir("oneright");
  o.set = "Normal";
  o.level = 1;
  o.seconds = 60;
  std::string error;
  ASSERT_TRUE(HeadlessRun::ParseInput("# one turn, then nothing\n0.5 right\n", o.input, error)) << error;
  o.events = true;
  char* buf = nullptr;
  size_t size = 0;
  o.out = open_memstream(&buf, &size);
  const HeadlessRun::Result r = HeadlessRun::Run(o);
  std::fclose(o.out);
  const std::string trace(buf, size);
  std::free(buf);
  EXPECT_EQ(r.result, "outOfFuel");
  EXPECT_EQ(r.stars, 0);
  const size_t start = trace.find(" startGame\n");
  const size_t dry = trace.find(" outOfFuel\n");
  const size_t over = trace.find(" gameOver\n", dry == std::string::npos ? 0 : dry);
  ASSERT_NE(start, std::string::npos) << trace;
  ASSERT_NE(dry, std::string::npos) << trace;
  ASSERT_NE(over, std::string::npos) << trace;
  EXPECT_LT(start, dry);
  EXPECT_EQ(trace.find("levelClear"), std::string::npos);
  // Play starts at the command, half a second in; a 30-second tank runs dry about 30 s later.
  EXPECT_EQ(trace.substr(trace.rfind('\n', start) + 1, start - trace.rfind('\n', start) - 1), "0.500");
  EXPECT_NEAR(r.seconds, 30.65, 0.4);
}

}  // namespace

// A monster paces across every lane: the autopilot waits for it to pass or goes round, and rams
// it never (a ram costs a fifth of the tank).
TEST(CampaignMonsters, TheAutopilotKeepsClearOfAMonsterPacingAcrossItsLanes) {
  HeadlessRun::Options o;
  o.dataDir = FreshDir("patrol-across");
  o.set = "Normal";
  o.level = 18;
  o.layout = std::string(BM_SOURCE_DIR) + "/tests/scenarios/layouts/patrol-across.json";
  o.autopilot = true;
  o.seconds = 100;
  for (uint64_t seed : {1u, 2u}) {
    o.seed = seed;
    const HeadlessRun::Result r = HeadlessRun::Run(o);
    ASSERT_EQ(r.result, "levelClear") << HeadlessRun::Json(r);
    EXPECT_GT(r.fuel, 0.5f) << HeadlessRun::Json(r);
    engine::Storage stored;
    ASSERT_TRUE(stored.OpenDataDir(o.dataDir));
    EXPECT_EQ(stored.GetInt("KAMIKAZE", 0), 0) << "seed " << seed;
  }
}

// A spitter looks down the middle lane: the autopilot cuts round the lane, pushes the crate
// beside its head into the spit and then cuts the lane, never spat at (a spit costs a fifth).
TEST(CampaignMonsters, TheAutopilotCoversASpittersLaneWithACrateBeforeCuttingIt) {
  HeadlessRun::Options o;
  o.dataDir = FreshDir("spit-lane");
  o.set = "Normal";
  o.level = 18;
  o.layout = std::string(BM_SOURCE_DIR) + "/tests/scenarios/layouts/spit-lane.json";
  o.autopilot = true;
  o.seconds = 60;
  for (uint64_t seed : {1u, 2u}) {
    o.seed = seed;
    const HeadlessRun::Result r = HeadlessRun::Run(o);
    ASSERT_EQ(r.result, "levelClear") << HeadlessRun::Json(r);
    EXPECT_GT(r.fuel, 0.8f) << HeadlessRun::Json(r);
  }
}
