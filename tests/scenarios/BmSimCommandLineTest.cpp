// The headless runner's command line: its final line, and exit 2 with a message for anything
// it cannot run.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "foundation/Balance.h"
#include "foundation/BonusRewardData.h"
#include "foundation/FuelData.h"
#include "level/sim/HeadlessRun.h"
#include "support/ChildProcess.h"

namespace {

// Runs bm-sim with the arguments; stdout is kept, stderr folded into it.
Ran Sim(const std::string& args) { return RunCommand(std::string(BM_SIM_PATH) + " " + args); }

// A campaign level without a file yet: the last such one.
std::string Dir(const std::string& name) {
  const auto d = std::filesystem::path(BM_TEST_OUTPUT_DIR) / "bm-sim" / name;
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d.string();
}

// The game's files with only Normal's first level: level 5 there is a level without a file (every
// level of the shipped sets has one).
std::string SparseResources(const std::string& name) {
  const std::string dir = Dir(name + "-resources");
  std::filesystem::create_directories(dir + "/Levels/Normal");
  std::filesystem::copy_file(std::filesystem::path(BM_SOURCE_DIR) / "resources/Levels/Normal/Level001.json",
                             dir + "/Levels/Normal/Level001.json");
  return dir;
}

TEST(BmSim, AutopilotRunEndsWithTheResultLine) {
  const std::string dir = Dir("clear");
  const Ran r = Sim("--data-dir " + dir + " --level Normal:1 --autopilot --seconds 300 --seed 7");
  ASSERT_EQ(r.code, 0) << r.out;
  const std::string last = r.out.substr(r.out.rfind('{'));
  EXPECT_EQ(last.rfind("{\"scene\":3,\"set\":\"Normal\",\"level\":1,\"result\":\"levelClear\",\"stars\":", 0), 0u)
      << last;
  EXPECT_NE(last.find("\"seconds\":"), std::string::npos);
  EXPECT_NE(last.find("\"fuel\":"), std::string::npos);
  EXPECT_NE(last.find("\"cell\":["), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "progress.db"));
  // The clear is booked: the first-clear bonus and the stars' coins are paid.
  engine::Storage store;
  ASSERT_TRUE(store.OpenDataDir(dir));
  EXPECT_EQ(store.GetInt("FirstReward_Normal1", 0), 1);
  const int stars = std::stoi(last.substr(last.find("\"stars\":") + 8));
  const int reward =
      Balance::NUM_BONUS_FOR_FIRST_COMPLETE() + stars * Data::BonusRewardData::GetRewardStar("Normal", 1);
  EXPECT_GE(store.GetInt(Balance::NUM_COINS, 0), reward);
  EXPECT_NE(last.find("\"coins\":" + std::to_string(store.GetInt(Balance::NUM_COINS, 0)) + ","), std::string::npos);
}

// The endless run repeats by its seed; the record in the data folder is the best run's grass.
TEST(BmSim, EndlessRunsRepeatByTheirSeedAndTheRecordKeepsTheBest) {
  const std::string dir = Dir("endless");
  auto run = [](const std::string& folder, int seed) {
    const Ran r =
        Sim("--data-dir " + folder + " --level Dynamical:0 --autopilot --seconds 300 --seed " + std::to_string(seed));
    EXPECT_EQ(r.code, 0) << r.out;
    return r.out.substr(r.out.rfind('{'));
  };
  auto number = [](const std::string& line, const std::string& key) {
    const size_t at = line.find("\"" + key + "\":");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + key.size() + 3));
  };
  auto record = [&] {
    engine::Storage stored;
    EXPECT_TRUE(stored.OpenDataDir(dir));
    return stored.GetInt("record_dynamic_level", -1);
  };
  const std::string first = run(dir, 11);
  EXPECT_EQ(first.rfind("{\"scene\":3,\"set\":\"Dynamical\",\"level\":0,", 0), 0u) << first;
  EXPECT_NE(first.find(",\"lawns\":"), std::string::npos) << first;
  const int grass = number(first, "grass");
  EXPECT_GE(grass, 100) << first;
  EXPECT_EQ(record(), grass);
  EXPECT_EQ(run(Dir("endless-again"), 11), first);

  const std::string other = run(dir, 13);
  EXPECT_NE(number(other, "grass"), grass) << "another seed, another maze";
  EXPECT_EQ(record(), std::max(grass, number(other, "grass")));
}

// The autopilot's route over a generated lawn cuts all of it, and the next lawn loads. A fresh
// 75 s tank cannot do it: the best route takes two or three seconds more with no monster about,
// and the first lawn has its chaser. The tank here is the one the fuel skill has reached by
// level 32 (165 s), as with a player who comes to the endless run from the campaign. The first
// lawns fall at 81-86 s; the run stops before the second is far on.
TEST(BmSim, TheAutopilotClearsTheFirstEndlessLawn) {
  for (int seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string dir = Dir("endless-first-" + std::to_string(seed));
    {
      engine::Storage store;
      ASSERT_TRUE(store.OpenDataDir(dir));
      store.SetInt(Data::FuelData::LEVEL_FUEL, 2);
      store.Flush();
    }
    const Ran r =
        Sim("--data-dir " + dir + " --level Dynamical:0 --autopilot --seconds 120 --seed " + std::to_string(seed));
    ASSERT_EQ(r.code, 0) << r.out;
    const std::string last = r.out.substr(r.out.rfind('{'));
    const size_t lawns = last.find("\"lawns\":");
    ASSERT_NE(lawns, std::string::npos) << last;
    EXPECT_GE(std::stoi(last.substr(lawns + 8)), 1) << last;
  }
}

TEST(BmSim, BadArgumentsAndFilesExitTwo) {
  const std::string dir = Dir("bad");
  std::ofstream(dir + "/bad-input.txt") << "0.5 right\nsoon left\n";
  const struct {
    std::string args;
    const char* says;
  } cases[] = {
      {"", "--level"},
      {"--frobnicate", "unknown argument"},
      {"--level Normal", "SET:NUM"},
      {"--level Normal:0", "not in \"Normal\""},
      {"--level Normal:109", "not in \"Normal\""},
      {"--level Nowhere:1", "unknown level set"},
      {"--resources " + SparseResources("bad") + " --level Normal:5", "no level file"},
      {"--level Dynamical:1", "the endless set \"Dynamical\" has one level, 0"},
      {"--level Normal:1 --seconds -3", "--seconds"},
      {"--level Normal:1 --seconds inf", "not \"inf\""},
      {"--level Normal:1 --seconds 86401", "at most 86400"},
      {"--level Normal:99999999999999999999", "not \"Normal:99999999999999999999\""},
      {"--level Normal:1 --seed 18446744073709551616", "not \"18446744073709551616\""},
      {"--level Normal:1 --screenshot x.png --at nan", "not \"nan\""},
      {"--level Normal:1 --seconds 5 --screenshot x.png --at 6", "after the end of the run"},
      {"--level Normal:1 --input " + dir + "/missing.txt", "cannot read"},
      {"--level Normal:1 --input " + dir + "/bad-input.txt", "bad-input.txt:2:"},
      {"--level Normal:1 --input " + dir + "/bad-input.txt --autopilot", "bad-input.txt:2:"},
      {"--level Normal:1 --scene 1", "exclude"},
      {"--level Normal:1 --screenshot x.png", "--at"},
      {"--scene 99", "0 to 15"},
      {"--level Normal:1 --collect-coins", "give --autopilot"},
      {"--scene 1 --measuring", "give --level"},
      {"--level Normal:1 --record", "--record needs a file"},
  };
  for (const auto& c : cases) {
    const Ran r = Sim(c.args);
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
  }
  const Ran help = Sim("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("usage: bm-sim"), std::string::npos);
  EXPECT_NE(help.out.find("\nNormal: 1 to "), std::string::npos) << "the levels that exist";
}

TEST(BmSim, ALevelFileWithProblemsIsRefusedWithThem) {
  const std::string dir = Dir("bad-level");
  std::filesystem::create_directories(dir + "/Levels/Normal");
  std::ofstream(dir + "/Levels/Normal/Level001.json") << R"({"version":1,"settings":{},"start":[0,0],"ground":[" "]})";
  const std::string root = engine::Resources::Root();
  engine::Resources::SetRoot(dir);
  HeadlessRun::Options o;
  o.set = "Normal";
  o.level = 1;
  const std::string problem = HeadlessRun::Check(o);
  const HeadlessRun::Result r = HeadlessRun::Run(o);  // bm-sim exits 2 with this error
  engine::Resources::SetRoot(root);
  EXPECT_EQ(problem, dir + "/Levels/Normal/Level001.json:1: the lawn has no cells: every row is empty");
  EXPECT_EQ(r.error, problem);
}

TEST(BmSim, SignalsEndTheRunAtTheNextFrameWithItsFinalLine) {
  for (const auto& [signal, code] : {std::pair{SIGTERM, 143}, std::pair{SIGINT, 130}}) {
    SCOPED_TRACE(signal);
    const std::string dir = Dir("signal");
    ChildProcess sim(BM_SIM_PATH, {"--data-dir", dir, "--scene", "3", "--seconds", "86400"}, dir + "/out.txt");
    ASSERT_TRUE(sim.started());
    ASSERT_FALSE(sim.Wait(0.5)) << "a day of play ended early";
    sim.Signal(signal);
    ASSERT_TRUE(sim.Wait(10));
    EXPECT_EQ(sim.result().code, code) << sim.result().out;
    EXPECT_NE(sim.result().out.find("{\"scene\":3,"), std::string::npos) << sim.result().out;
  }
}

TEST(BmSim, ProgressThatCannotBeStoredInTheDataDirExitsOne) {
  const std::string dir = Dir("data-dir-file");
  std::ofstream(dir + "/a-file") << "x";
  const Ran r = Sim("--data-dir " + dir + "/a-file --level Normal:1 --seconds 1");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("is a file, not a folder"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("{\"scene\":3,"), std::string::npos) << r.out;
}

// A yard of three rows; the start is its second cell of the middle row.
const char* kYard = R"({ "version": 1, "settings": {}, "start": [-5, 4],
  "ground": [".......", ".......", "......."], "objects": [] })";

TEST(BmSim, LayoutPlaysAFileInPlaceOfTheLevelsOwn) {
  const std::string dir = Dir("layout");
  std::ofstream(dir + "/yard.json") << kYard;
  std::ofstream(dir + "/drive.txt") << "0.5 right\n";
  // A level without a file of its own: the yard is played under its number.
  const std::string n = "5";
  const Ran still = Sim("--data-dir " + dir + " --resources " + SparseResources("layout") + " --level Normal:" + n +
                        " --layout " + dir + "/yard.json --seconds 1");
  ASSERT_EQ(still.code, 0) << still.out;
  EXPECT_NE(still.out.find("\"level\":" + n + ",\"result\":\"running\""), std::string::npos) << still.out;
  EXPECT_NE(still.out.find("\"cell\":[-5,4]}"), std::string::npos) << still.out;
  const Ran moved = Sim("--data-dir " + dir + " --level Normal:1 --layout " + dir + "/yard.json --input " + dir +
                        "/drive.txt --seconds 1.2");
  ASSERT_EQ(moved.code, 0) << moved.out;
  EXPECT_NE(moved.out.find(",4]}"), std::string::npos) << moved.out;
  EXPECT_EQ(moved.out.find("\"cell\":[-5,4]}"), std::string::npos) << moved.out;
}

// The trace's lines "SECONDS EVENT" among the names asked for.
std::vector<std::pair<double, std::string>> Trace(const std::string& out, std::initializer_list<const char*> names) {
  std::vector<std::pair<double, std::string>> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    const auto space = line.find(' ');
    if (space == std::string::npos || line[0] == '{') continue;
    const std::string name = line.substr(space + 1);
    for (const char* n : names)
      if (name == n) lines.push_back({std::stod(line.substr(0, space)), name});
  }
  return lines;
}

// The end screens played from a timeline: the tutorial's two texts closed, then the screens'
// buttons pressed by name through the pointer.
TEST(BmSim, TheEndScreensButtonsArePressedFromTheTimeline) {
  const std::string dir = Dir("end-screens");
  std::ofstream(dir + "/next.txt") << "0.3 close\n0.4 close\n25 close\n27 press Next\n";
  const Ran next =
      Sim("--data-dir " + dir + "/next --level Normal:1 --autopilot --seed 7 --input " + dir + "/next.txt");
  ASSERT_EQ(next.code, 0) << next.out;
  // The autopilot clears level 2 too, and that last end is the line's.
  EXPECT_NE(next.out.find("\"level\":2,\"result\":\"levelClear\""), std::string::npos) << next.out;
  {
    engine::Storage store;
    ASSERT_TRUE(store.OpenDataDir(dir + "/next"));
    EXPECT_EQ(store.GetInt("TUTORIAL_MESSAGES1Normal", 0), 1);
    EXPECT_EQ(store.GetInt("COUNT_GMAING_LEVEL2Normal", 0), 1) << "Next opened level 2, after the rank window";
  }
  // Dry 30 s after the first move; Replay plays the level again.
  std::ofstream(dir + "/replay.txt") << "0.3 close\n0.4 close\n0.5 right\n40 press Replay\n";
  const Ran replay = Sim("--data-dir " + dir + "/replay --level Normal:1 --events --input " + dir + "/replay.txt");
  ASSERT_EQ(replay.code, 0) << replay.out;
  const auto t = Trace(replay.out, {"start_move", "outOfFuel", "gameOver"});
  ASSERT_EQ(t.size(), 3u) << replay.out;
  EXPECT_EQ(t[1].second, "outOfFuel");
  EXPECT_EQ(t[2].second, "gameOver");
  // A full 30 s tank: 200 ticks after a free first one.
  EXPECT_GE(t[1].first - t[0].first, 30.0);
  EXPECT_LE(t[1].first - t[0].first, 30.2);
  EXPECT_NE(replay.out.find("\"result\":\"outOfFuel\""), std::string::npos);
  engine::Storage store;
  ASSERT_TRUE(store.OpenDataDir(dir + "/replay"));
  EXPECT_EQ(store.GetInt("COUNT_GMAING_LEVEL1Normal", 0), 2);
  // A name that is not shown is a warning naming the line, and the run goes on.
  std::ofstream(dir + "/nothing.txt") << "0.3 press Nowhere\n";
  const Ran nothing =
      Sim("--data-dir " + dir + "/nothing --level Normal:1 --seconds 2 --input " + dir + "/nothing.txt");
  EXPECT_EQ(nothing.code, 0) << nothing.out;
  EXPECT_NE(nothing.out.find("input line 1: nothing named \"Nowhere\" is shown to press"), std::string::npos)
      << nothing.out;
}

// Once its timeline is through, a run ends at its result: not at the time limit.
TEST(BmSim, ATimelineRunEndsAtTheResultAfterItsLastLine) {
  HeadlessRun::Options o;
  o.dataDir = Dir("timeline-end");
  o.set = "Normal";
  o.level = 1;
  o.autopilot = true;
  o.seed = 7;
  std::string error;
  ASSERT_TRUE(HeadlessRun::ParseInput("0.3 close\n0.4 close\n", o.input, error)) << error;
  const HeadlessRun::Result r = HeadlessRun::Run(o);
  ASSERT_EQ(r.result, "levelClear") << r.error;
  EXPECT_LT(r.simulated, r.seconds + 5) << "the run went on after the clear";
}

// Every level object on one lawn: crates plain and strapped, water, ivy and its manager, an
// electric fence with a timed button, a crate and a fence that break, a portal and wind.
const char* kEveryObject = R"({ "version": 1, "settings": { "numFailsBoxes": 1 }, "start": [-6, 5],
  "ground": ["_.........", "...._.....", "..iii....w", "_________.", "..._._....", ".........."],
  "blocks": ["..........", "....X.....", "..........", "HHHH.X....", "..........", ".........."],
  "objects": [
    { "kind": "Water", "at": [3, 3], "failBox": false },
    { "kind": "IvyManager", "ivy": [[-4, 3], [-3, 3], [-2, 3]] },
    { "kind": "HedgeButton", "at": [-2, 2], "hedges": [[-6, 2], [-5, 2], [-4, 2], [-3, 2]], "withTimer": true },
    { "kind": "DestructibleBox", "at": [-1, 2], "numHitPoint": 2 },
    { "kind": "DestructibleStaticObj", "model": "Crate", "at": [-3, 1], "numHitPoint": 3 },
    { "kind": "DestructibleStaticObj", "model": "Fence", "at": [-1, 1] },
    { "kind": "Portal", "at": [0, 5], "exit": [2, 0] },
    { "kind": "Wind", "at": [2, 4], "size": [1, 1, 3] }
  ] })";

TEST(BmSim, EveryLevelObjectIsBuiltAndPlays) {
  const std::string dir = Dir("objects");
  std::ofstream(dir + "/objects.json") << kEveryObject;
  std::ofstream(dir + "/drive.txt") << "0.5 right\n3 bottom\n";
  const Ran r = Sim("--data-dir " + dir + " --level Normal:9 --layout " + dir + "/objects.json --input " + dir +
                    "/drive.txt --seconds 8 --events");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out.find("not supported yet"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("[error]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" startGame\n"), std::string::npos) << r.out;
}

double FuelOf(const std::string& out) {
  const auto at = out.rfind("\"fuel\":");
  return at == std::string::npos ? -1 : std::stod(out.substr(at + 7));
}

TEST(BmSim, APitTwoCellsRightOfTheStartCostsAQuarterAndEndsAtTheStart) {
  const std::string dir = Dir("pit");
  std::ofstream(dir + "/yard.json") << R"({ "version": 1, "settings": {}, "start": [-5, 4],
  "ground": [".......", "._.....", "......."], "objects": [] })";
  std::ofstream(dir + "/pit.json") << R"({ "version": 1, "settings": {}, "start": [-5, 4],
  "ground": [".......", "._o....", "......."], "objects": [] })";
  std::ofstream(dir + "/drive.txt") << "0.5 right\n";
  const std::string run = " --level Normal:1 --input " + dir + "/drive.txt --seconds 4 --layout " + dir;
  const Ran yard = Sim("--data-dir " + dir + "/a" + run + "/yard.json");
  const Ran pit = Sim("--data-dir " + dir + "/b" + run + "/pit.json");
  ASSERT_EQ(yard.code, 0) << yard.out;
  ASSERT_EQ(pit.code, 0) << pit.out;
  EXPECT_NE(pit.out.find("\"cell\":[-5,4]}"), std::string::npos) << pit.out;
  EXPECT_NEAR(FuelOf(yard.out) - FuelOf(pit.out), 0.25, 0.006) << yard.out << pit.out;
}

// A screenshot's pixels as RGB, row by row.
struct Shot {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  bool Load(const std::string& path) {
    engine::Image img;
    if (!engine::Image::LoadPNG(path, img)) return false;
    w = img.width;
    h = img.height;
    for (size_t i = 0; i < img.rgba.size(); i += 4) rgb.insert(rgb.end(), &img.rgba[i], &img.rgba[i] + 3);
    return true;
  }
  // Pixels in the box around (x, y) that pass the test.
  template <class F>
  int Count(int x, int y, int half, F f) const {
    int n = 0;
    for (int j = y - half; j < y + half; ++j)
      for (int i = x - half; i < x + half; ++i) {
        const unsigned char* p = &rgb[static_cast<size_t>((j * w + i) * 3)];
        n += f(p[0], p[1], p[2]) ? 1 : 0;
      }
    return n;
  }
  double Brightness(int x, int y, int half) const {
    double sum = 0;
    Count(x, y, half, [&](int r, int g, int b) {
      sum += r + g + b;
      return true;
    });
    return sum / (4.0 * half * half);
  }
};

TEST(BmSim, ThePauseScreenshotShowsTheDimmedLawnPauseAndFourButtons) {
  const std::string dir = Dir("pause");
  // The first level's two tutorial texts closed first.
  std::ofstream(dir + "/pause.txt") << "0.3 close\n0.4 close\n0.5 right\n2 close\n";
  std::ofstream(dir + "/drive.txt") << "0.3 close\n0.4 close\n0.5 right\n";
  const std::string level = "--data-dir " + dir + " --level Normal:1 --at 3 --seconds 3.2 --input " + dir;
  const Ran paused = Sim(level + "/pause.txt --screenshot " + dir + "/pause.png");
  const Ran playing = Sim(level + "/drive.txt --screenshot " + dir + "/play.png");
  ASSERT_EQ(paused.code, 0) << paused.out;
  ASSERT_EQ(playing.code, 0) << playing.out;
  Shot p, q;
  ASSERT_TRUE(p.Load(dir + "/pause.png"));
  ASSERT_TRUE(q.Load(dir + "/play.png"));
  ASSERT_EQ(p.w, 1280);
  // The lawn below the buttons, dimmed.
  EXPECT_LT(p.Brightness(640, 620, 60), 0.6 * q.Brightness(640, 620, 60));
  // "PAUSE": white letters over the dimmed lawn, where play shows none.
  auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  EXPECT_GT(p.Count(640, 265, 60, white), 400);
  EXPECT_EQ(q.Count(640, 265, 60, white), 0);
  // Four round buttons in a row: green, orange, blue, violet.
  const std::pair<int, bool (*)(int, int, int)> buttons[] = {
      {406, [](int r, int g, int b) { return g > r + 40 && g > b + 40; }},
      {562, [](int r, int g, int b) { return r > g + 40 && g > b + 40; }},
      {718, [](int r, int g, int b) { return b > r + 60 && b > g + 20; }},
      {874, [](int r, int g, int b) { return r > g + 40 && b > g + 40; }},
  };
  for (const auto& [x, colour] : buttons) EXPECT_GT(p.Count(x, 400, 50, colour), 2500) << x;
}

// Each bonus set has its own look around the lawn: the fields seen beyond the walls are steel
// grey, turquoise or pink.
TEST(BmSim, EachBonusSetShowsItsOwnFieldsBeyondTheLawn) {
  const std::string dir = Dir("set-looks");
  std::ofstream(dir + "/small.json") << R"({ "version": 1, "settings": {}, "start": [-5, 4],
  "ground": ["....", "...."], "objects": [] })";
  const std::pair<const char*, bool (*)(int, int, int)> cases[] = {
      {"Terminator", [](int r, int g, int b) { return r < 110 && std::abs(r - g) < 12 && b > r && b < r + 25; }},
      {"Paradise", [](int r, int g, int b) { return g > r + 60 && b > r + 60; }},
      {"Sweet", [](int r, int g, int b) { return r > 200 && r > g + 30 && b > g; }},
  };
  for (const auto& [set, fields] : cases) {
    const std::string shot = dir + "/" + set + ".png";
    const Ran r = Sim("--data-dir " + dir + "/" + set + " --level " + set + ":1 --layout " + dir +
                      "/small.json --at 1 --seconds 1.2 --screenshot " + shot);
    ASSERT_EQ(r.code, 0) << r.out;
    Shot s;
    ASSERT_TRUE(s.Load(shot));
    EXPECT_GT(s.Count(640, 30, 20, fields), 1500) << set;
  }
}

TEST(BmSim, ABadLayoutExitsTwoWithItsProblems) {
  const std::string dir = Dir("bad-layout");
  std::ofstream(dir + "/short.json") << R"({ "version": 1, "settings": {}, "start": [-5, 4],
  "ground": ["....", "..."], "objects": [] })";
  const Ran bad = Sim("--level Normal:1 --layout " + dir + "/short.json");
  EXPECT_EQ(bad.code, 2) << bad.out;
  EXPECT_NE(bad.out.find(dir + "/short.json:2: ground row 2 is 3 long, not 4"), std::string::npos) << bad.out;
  EXPECT_NE(Sim("--level Normal:1 --layout " + dir + "/missing.json").out.find("cannot read"), std::string::npos);
  EXPECT_EQ(Sim("--scene 1 --layout " + dir + "/short.json").code, 2);
}

// The autopilot's commands, recorded, replay to the same end; asked to, it takes the level's coin.
// Level 94 took a hit from its boss on replay while the first command was kept a frame early.
TEST(BmSim, ARecordedRunReplaysToItsOwnFinalLine) {
  const std::string dir = Dir("record");
  struct Case {
    std::string run, pilot, coins;
  };
  for (const Case& c : {Case{"--seed 1 --level Normal:8", " --collect-coins", "\"coinsTaken\":1,"},
                        Case{"--seed 1 --level Normal:94 --measuring", "", ""}}) {
    const std::string route = dir + "/route.txt";
    const Ran recorded = Sim("--data-dir " + Dir("record/a") + " " + c.run + c.pilot + " --autopilot --record " + route);
    ASSERT_EQ(recorded.code, 0) << recorded.out;
    const std::string line = recorded.out.substr(recorded.out.rfind('{'));
    EXPECT_NE(line.find("\"result\":\"levelClear\""), std::string::npos) << line;
    EXPECT_NE(line.find(c.coins), std::string::npos) << line;
    std::ifstream in(route);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first[0], '#');
    std::getline(in, first);
    EXPECT_EQ(first, "0.020 right") << "the first command, sent in the first frame's update, acts from the next";
    const Ran replayed = Sim("--data-dir " + Dir("record/b") + " " + c.run + " --input " + route);
    ASSERT_EQ(replayed.code, 0) << replayed.out;
    EXPECT_EQ(replayed.out.substr(replayed.out.rfind('{')), line) << c.run;
  }
  EXPECT_EQ(Sim("--data-dir " + Dir("record/c") + " --level Normal:1 --seconds 1 --record " + dir).code, 1)
      << "a folder cannot take the timeline";
}

// The measuring state: the earlier levels open, the skills their clears gave, the battery,
// and no power-up even where a folder held one.
TEST(BmSim, MeasuringStoresWhatClearingEveryEarlierLevelGives) {
  const std::string dir = Dir("measuring");
  std::ofstream(dir + "/yard.json") << kYard;
  const struct {
    int level, fuel, bonus, battery;
  } cases[] = {{8, 0, 0, 0}, {14, 0, 0, 1}, {15, 1, 0, 1}, {26, 1, 1, 1}, {32, 2, 1, 1}, {47, 3, 1, 1}, {49, 3, 2, 1}};
  for (const auto& c : cases) {
    const std::string data = Dir("measuring/" + std::to_string(c.level));
    {
      engine::Storage store;
      ASSERT_TRUE(store.OpenDataDir(data));
      store.SetInt("LEVEL_POWERUPS", 2);
    }
    const Ran r = Sim("--data-dir " + data + " --measuring --level Normal:" + std::to_string(c.level) + " --layout " +
                      dir + "/yard.json --seconds 1");
    ASSERT_EQ(r.code, 0) << r.out;
    engine::Storage store;
    ASSERT_TRUE(store.OpenDataDir(data));
    EXPECT_EQ(store.GetInt("LEVEL_FUEL", -9), c.fuel) << c.level;
    EXPECT_EQ(store.GetInt("LEVEL_BONUS_REWARD", -9), c.bonus) << c.level;
    EXPECT_EQ(store.GetInt("LEVEL_POWERUPS", -9), -1) << c.level;
    EXPECT_EQ(store.GetInt("NormalBatteryUnlocked", 0), c.battery) << c.level;
    EXPECT_EQ(store.GetInt("status" + std::to_string(c.level), 0), 1) << c.level;
    EXPECT_EQ(store.GetInt("status" + std::to_string(c.level + 1), 0), 0) << c.level;
  }
}

}  // namespace
