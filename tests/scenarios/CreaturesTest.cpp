// Creatures in whole runs of the headless runner: a monster rammed twice, dying, counting down as
// a ghost and coming back; every creature on one lawn for 20 s; the kennel and the chicken of
// Normal 4, which the autopilot still clears with three stars; the game playing a layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Storage.h"
#include "support/ChildProcess.h"

namespace {

// Runs the simulator and game binaries as child processes and judges them from outside. A test
// first gets an emptied folder, writes its move timeline or altered layout there, and starts the
// binary with a data folder inside it or the folder itself. Verdicts then come from the exit code,
// the printed text and the counters the run left in its store, so the store is opened only after
// the command has returned.
const std::string kLayouts = std::string(BM_SOURCE_DIR) + "/tests/scenarios/layouts/";

Ran Sim(const std::string& args) { return RunCommand(std::string(BM_SIM_PATH) + " " + args); }

// Wipes whatever an earlier run left, so stored counters start from nothing. Two tests using one
// name would delete each other's files.
std::string Dir(const std::string& name) {
  const auto d = std::filesystem::path(BM_TEST_OUTPUT_DIR) / "creatures" / name;
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d.string();
}

std::string Write(const std::string& dir, const std::string& name, const std::string& text) {
  const std::string path = dir + "/" + name;
  // The temporary stream closes at the end of this statement, so the text is on disk before a
  // child process reads it.
  std::ofstream(path) << text;
  return path;
}

// A file that can't be opened reads as an empty string; the searches the tests then make in it
// find nothing, and replace() throws.
std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Takes the last "fuel" in the output, past any event lines before it; -1 means none was printed.
float Fuel(const std::string& out) {
  const size_t at = out.rfind("\"fuel\":");
  return at == std::string::npos ? -1 : std::stof(out.substr(at + 7));
}

// The times of an event in a --events trace.
std::vector<double> Times(const std::string& out, const std::string& event) {
  std::vector<double> t;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const size_t space = line.find(' ');
    // The whole rest of the line must match: "3.25 boom" gives 3.25 for "boom", but "3.25
    // boomHalf" gives nothing.
    if (space != std::string::npos && line.substr(space + 1) == event) t.push_back(std::stod(line.substr(0, space)));
  }
  return t;
}

// A key that was never stored reads as 0, so a missing counter fails the comparison rather than
// the lookup.
int StoredInt(const std::string& dir, const char* key) {
  engine::Storage store;
  EXPECT_TRUE(store.OpenDataDir(dir));
  return store.GetInt(key, 0);
}

TEST(Creatures, AMonsterRammedTwiceDiesTwiceFiveSecondsApartAndCostsTwoRams) {
  const std::string dir = Dir("one-lane");
  const std::string input = Write(dir, "input.txt", "0.5 right\n1.6 right\n3.6 left\n7.6 right\n");
  const std::string lane = kLayouts + "one-lane.json";
  std::string empty = Read(lane);
  // The 32 is the exact length of the searched text, so both must change together with the layout
  // file.
  empty.replace(empty.find("{\"kind\": \"Rival\", \"at\": [-2, 4]}"), 32, "");
  const std::string bare = Write(dir, "no-monster.json", empty);
  const std::string common = " --level Normal:1 --input " + input + " --seconds 10";

  const Ran r = Sim("--data-dir " + dir + "/with --layout " + lane + common + " --events --screenshot " + dir +
                    "/ghost.png --at 3");
  ASSERT_EQ(r.code, 0) << r.out;
  const std::vector<double> booms = Times(r.out, "disable_mode_bomb_after_boom");
  ASSERT_EQ(booms.size(), 2u) << r.out;
  EXPECT_GE(booms[1] - booms[0], 5.0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/ghost.png"));
  EXPECT_EQ(StoredInt(dir + "/with", "KAMIKAZE"), 2);
  EXPECT_EQ(StoredInt(dir + "/with", "DESTROYER"), 2);

  const Ran without = Sim("--data-dir " + dir + "/without --layout " + bare + common);
  ASSERT_EQ(without.code, 0) << without.out;
  // Both runs make the same moves, so driving costs cancel out and the difference is the two rams,
  // about 0.2 of fuel each.
  EXPECT_NEAR(Fuel(without.out) - Fuel(r.out), 0.4f, 0.03f) << r.out << "\n" << without.out;
}

TEST(Creatures, EveryCreatureOnOneLawnRunsTwentySecondsAndTheCatAndBirdsAreScared) {
  const std::string dir = Dir("all");
  const std::string input = Write(dir, "input.txt", "0.5 up\n3.5 right\n");
  const Ran r = Sim("--data-dir " + dir + "/data --level Normal:1 --layout " + kLayouts + "creatures.json --input " +
                    input + " --seconds 20");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out.find("not supported yet"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("[error]"), std::string::npos) << r.out;
  // The level must be neither won nor lost when the 20 seconds are up.
  EXPECT_NE(r.out.find("\"result\":\"running\""), std::string::npos) << r.out;
  EXPECT_EQ(StoredInt(dir + "/data", "SCARED_CATS"), 1);
  EXPECT_GE(StoredInt(dir + "/data", "SCARED_BIRDS"), 1);
}

TEST(Creatures, NormalFourStillClearsWithThreeStarsAndItsDogIsScared) {
  const std::string dir = Dir("normal-4");
  const Ran r = Sim("--data-dir " + dir + " --level Normal:4 --autopilot");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("\"result\":\"levelClear\",\"stars\":3"), std::string::npos) << r.out;
  EXPECT_GE(StoredInt(dir, "SCARED_DOGS"), 1);
}

TEST(Creatures, TheGamePlaysALayoutInItsWindowAndRefusesABrokenOneByFileAndLine) {
  const std::string dir = Dir("game-layout");
  const Ran good = RunCommand(std::string(BM_GAME_PATH) + " --headless --seconds 4 --data-dir " + dir +
                              "/data --level Normal:1 --layout " + kLayouts + "creatures.json");
  EXPECT_EQ(good.code, 0) << good.out;
  EXPECT_NE(good.out.find("{\"scene\":3}"), std::string::npos) << good.out;
  std::string broken = Read(kLayouts + "creatures.json");
  const size_t at = broken.find("\"count\": 3");
  // Both texts are 10 characters long, so nothing after them shifts.
  broken.replace(at, 10, "\"count\": 0");
  const std::string line = std::to_string(1 + std::count(broken.begin(), broken.begin() + static_cast<long>(at), '\n'));
  const std::string file = Write(dir, "broken.json", broken);
  const Ran bad = RunCommand(std::string(BM_GAME_PATH) + " --headless --level Normal:1 --layout " + file);
  EXPECT_EQ(bad.code, 2) << bad.out;
  EXPECT_NE(bad.out.find(file + ":" + line + ": Birds \"count\" must be from 1 to 12 birds"), std::string::npos) << bad.out;
  EXPECT_EQ(RunCommand(std::string(BM_GAME_PATH) + " --headless --layout " + file).code, 2);
}

}  // namespace
