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
  EXPECT_NE(last.find("\"coins\":0}"), std::string::npos);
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

}  // namespace
