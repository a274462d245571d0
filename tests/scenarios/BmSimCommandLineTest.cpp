// The headless runner's command line: its final line, and exit 2 with a message for anything
// it cannot run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Ran {
  int code = -1;
  std::string out;
};

// Runs bm-sim with the arguments; stdout is kept, stderr folded into it.
Ran Sim(const std::string& args) {
  Ran r;
  const std::string cmd = std::string(BM_SIM_PATH) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string Dir(const std::string& name) {
  const auto d = std::filesystem::path(BM_TEST_OUTPUT_DIR) / "bm-sim" / name;
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d.string();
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
  EXPECT_NE(last.find("\"coins\":0,\"cell\":["), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "progress.db"));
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
      {"--level Normal:50", "no level file"},
      {"--level Normal:1 --seconds -3", "--seconds"},
      {"--level Normal:1 --input " + dir + "/missing.txt", "cannot read"},
      {"--level Normal:1 --input " + dir + "/bad-input.txt", "bad-input.txt:2:"},
      {"--level Normal:1 --input " + dir + "/bad-input.txt --autopilot", "exclude"},
      {"--level Normal:1 --scene 1", "exclude"},
      {"--level Normal:1 --screenshot x.png", "--at"},
      {"--scene 99", "0 to 15"},
  };
  for (const auto& c : cases) {
    const Ran r = Sim(c.args);
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
  }
  const Ran help = Sim("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("usage: bm-sim"), std::string::npos);
}

// A yard of three rows; the start is its second cell of the middle row.
const char* kYard = R"({ "version": 1, "settings": {}, "start": [-5, 4],
  "ground": [".......", ".......", "......."], "objects": [] })";

TEST(BmSim, LayoutPlaysAFileInPlaceOfTheLevelsOwn) {
  const std::string dir = Dir("layout");
  std::ofstream(dir + "/yard.json") << kYard;
  std::ofstream(dir + "/drive.txt") << "0.5 right\n";
  // Level 50 has no file of its own: the yard is played under its number.
  const Ran still = Sim("--data-dir " + dir + " --level Normal:50 --layout " + dir + "/yard.json --seconds 1");
  ASSERT_EQ(still.code, 0) << still.out;
  EXPECT_NE(still.out.find("\"level\":50,\"result\":\"running\""), std::string::npos) << still.out;
  EXPECT_NE(still.out.find("\"cell\":[-5,4]}"), std::string::npos) << still.out;
  const Ran moved = Sim("--data-dir " + dir + " --level Normal:1 --layout " + dir + "/yard.json --input " + dir +
                        "/drive.txt --seconds 1.2");
  ASSERT_EQ(moved.code, 0) << moved.out;
  EXPECT_NE(moved.out.find(",4]}"), std::string::npos) << moved.out;
  EXPECT_EQ(moved.out.find("\"cell\":[-5,4]}"), std::string::npos) << moved.out;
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

}  // namespace
