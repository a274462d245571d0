// The outside services in whole runs of the game binary and the headless runner: a missing,
// broken or wrong settings file never stops the game; the start-up fix of the medal; the unlock
// popup over the level clear of a first campaign level, and none once it is known.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "support/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

// Runs a program with XDG_CONFIG_HOME set.
Ran Launch(const std::string& program, const std::string& config, const std::string& args) {
  return RunCommand("XDG_CONFIG_HOME='" + config + "' " + program + " " + args);
}

fs::path Dir(const std::string& name) {
  const fs::path d = fs::path(BM_TEST_OUTPUT_DIR) / "outside-services" / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// A config folder whose settings file holds `text` (none when empty).
std::string Config(const std::string& name, const std::string& text) {
  const fs::path d = Dir("config-" + name);
  if (!text.empty()) {
    fs::create_directories(d / "brackenmoor");
    std::ofstream(d / "brackenmoor" / "settings.json") << text;
  }
  return d.string();
}

int StoredInt(const fs::path& data, const char* key) {
  engine::Storage store;
  store.Open((data / engine::Storage::kFileName).string());
  return store.GetInt(key);
}

int Lines(const fs::path& file, const std::string& text) {
  std::ifstream in(file);
  int n = 0;
  for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
  return n;
}

// Pixels of the popup's blue plate at the top centre of a screenshot.
int PlateBlue(const fs::path& png) {
  engine::Image s;
  if (!engine::Image::LoadPNG(png.string(), s)) return -1;
  int n = 0;
  for (int y = 30; y < 110; ++y)
    for (int x = 460; x < 880; ++x) {
      const glm::u8vec4 p = s.At(x, y);
      n += p.b > 70 && p.b > p.r + 30;
    }
  return n;
}

// Pixels of the popup's place that differ between two screenshots.
int PlateChanged(const fs::path& a, const fs::path& b) {
  engine::Image sa, sb;
  if (!engine::Image::LoadPNG(a.string(), sa) || !engine::Image::LoadPNG(b.string(), sb)) return -1;
  int n = 0;
  for (int y = 30; y < 110; ++y)
    for (int x = 460; x < 880; ++x) {
      const glm::u8vec4 p = sa.At(x, y);
      const glm::u8vec4 q = sb.At(x, y);
      n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 40;
    }
  return n;
}

}  // namespace

TEST(OutsideServicesRun, NoBrokenOrWrongSettingsNeverStopTheGame) {
  const struct {
    const char* name;
    const char* text;
    bool warns;
  } cases[] = {
      {"none", "", false},
      {"broken", "{\"clockUrl\": \"https://time.example.org\",", true},
      {"wrong", R"({"clockUrl": 7, "analytics": {"enabled": "yes"}, "ads": [], "urls": {"a": "file:///etc"}})", true},
  };
  for (const auto& c : cases) {
    const fs::path data = Dir(std::string("game-") + c.name);
    const Ran r = Launch(BM_GAME_PATH, Config(c.name, c.text), "--headless --seconds 6 --data-dir " + data.string());
    EXPECT_EQ(r.code, 0) << c.name << "\n" << r.out;
    EXPECT_NE(r.out.find("{\"scene\":1}"), std::string::npos) << c.name << "\n" << r.out;
    EXPECT_EQ(r.out.find("[warning] ") != std::string::npos && r.out.find("settings.json") != std::string::npos,
              c.warns)
        << c.name << "\n"
        << r.out;
  }
}

TEST(OutsideServicesRun, TheMedalGivesThePresidentOnceAtStart) {
  const fs::path data = Dir("medal");
  const std::string config = Config("medal", "");
  {
    engine::Storage store;
    ASSERT_TRUE(store.OpenDataDir(data.string()));
    store.SetInt("HEROS_MEDAL", 1);
  }
  for (int start = 0; start < 2; ++start) {
    const Ran r = Launch(BM_SIM_PATH, config, "--scene 1 --seconds 3 --data-dir " + data.string());
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(StoredInt(data, "MR_PRESIDENT"), 1);
    EXPECT_EQ(Lines(data / "analytics.log", "\"event\":\"GET_ACHIEVEMENT\",\"params\":{\"IDAch\":\"MR_PRESIDENT\"}"), 1)
        << "start " << start;
  }
}

TEST(OutsideServicesRun, TheFirstClearShowsItsPopupOnce) {
  const fs::path data = Dir("popup");
  const std::string config = Config("popup", "");
  const std::string args = "--seed 1 --level Normal:1 --autopilot --data-dir " + data.string();
  const Ran clear = Launch(BM_SIM_PATH, config, args);
  ASSERT_EQ(clear.code, 0) << clear.out;
  const size_t at = clear.out.find("\"seconds\":");
  ASSERT_NE(at, std::string::npos) << clear.out;
  const double seconds = std::stod(clear.out.substr(at + 10));
  fs::remove_all(data);
  fs::create_directories(data);

  const std::string shot = " --screenshot " + (data / "pop.png").string() + " --at " + std::to_string(seconds + 1);
  const Ran first = Launch(BM_SIM_PATH, config, args + shot);
  ASSERT_EQ(first.code, 0) << first.out;
  if (!fs::exists(data / "pop.png")) GTEST_SKIP() << "no GL offscreen for the screenshot";
  EXPECT_EQ(StoredInt(data, "EASY_MONEY"), 1);
  EXPECT_GT(PlateBlue(data / "pop.png"), 15000) << "the popup's plate";
  fs::copy_file(data / "pop.png", data / "pop-first.png");

  const Ran again = Launch(BM_SIM_PATH, config, args + shot);
  ASSERT_EQ(again.code, 0) << again.out;
  // The same frame of the same run, the level-clear screen under it: only the popup differs.
  EXPECT_GT(PlateChanged(data / "pop-first.png", data / "pop.png"), 15000) << "no popup for a known achievement";
}
