// Stored progress against abrupt ends: bm-sim clearing levels in one data folder and killed at
// random moments, a damaged file in the folder, and a file size limit.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "support/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

std::string Dir(const std::string& name) {
  const auto d = fs::path(BM_TEST_OUTPUT_DIR) / "progress-kill" / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d.string();
}

std::vector<std::string> SimArgs(const std::string& dir, int level) {
  return {"--data-dir", dir, "--level", "Normal:" + std::to_string(level), "--autopilot", "--seed", "7"};
}

Ran RunToEnd(const std::string& dir, int level) {
  std::string cmd = BM_SIM_PATH;
  for (const std::string& a : SimArgs(dir, level)) cmd += " '" + a + "'";
  return RunCommand(cmd);
}

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the file holds, as the next run will find it: the integrity verdict and every row.
struct Stored {
  std::string integrity;
  std::map<std::string, std::pair<std::string, std::string>> rows;  // key -> kind, value
};

Stored Read(const std::string& dir) {
  Stored s;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((fs::path(dir) / "progress.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    s.integrity = sqlite3_errmsg(db);
    sqlite3_close(db);
    return s;
  }
  auto each = [&](const char* sql, auto row) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
      s.integrity = sqlite3_errmsg(db);
      return;
    }
    while (sqlite3_step(st) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
  };
  auto text = [](sqlite3_stmt* st, int col) {
    const unsigned char* t = sqlite3_column_text(st, col);
    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
  };
  each("PRAGMA integrity_check", [&](sqlite3_stmt* st) { s.integrity += text(st, 0); });
  each("SELECT key, kind, value FROM prefs",
       [&](sqlite3_stmt* st) { s.rows[text(st, 0)] = {text(st, 1), text(st, 2)}; });
  sqlite3_close(db);
  return s;
}

// Every key of the last completed run is still there, and no count went down.
void ExpectKept(const Stored& before, const Stored& now, const std::string& when) {
  EXPECT_EQ(now.integrity, "ok") << when;
  for (const auto& [key, row] : before.rows) {
    auto it = now.rows.find(key);
    if (it == now.rows.end()) {
      ADD_FAILURE() << when << ": \"" << key << "\" is missing";
      continue;
    }
    if (row.first == "int" && it->second.first == "int") {
      EXPECT_GE(std::stoll(it->second.second), std::stoll(row.second)) << when << ": \"" << key << "\" went down";
    }
  }
}

TEST(ProgressKill, KilledRunsLoseNothingThatWasStored) {
  const std::string dir = Dir("kills");
  // Kills land anywhere in a run: from the start to a little past its usual end. How long a run
  // takes swings with the machine's load, so each level's length is measured on its latest run.
  std::map<int, double> runSeconds;
  auto timedRun = [&](int level) {
    const auto t0 = std::chrono::steady_clock::now();
    Ran ran = RunToEnd(dir, level);
    runSeconds[level] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return ran;
  };
  for (int level = 1; level <= 7; ++level) {
    const Ran first = timedRun(level);
    ASSERT_EQ(first.code, 0) << first.out;
  }
  Stored last = Read(dir);
  ASSERT_EQ(last.integrity, "ok");
  ASSERT_FALSE(last.rows.empty());

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> share(0, 1.2);
  int kills = 0;
  for (int i = 0; i < 50; ++i) {
    const int level = 1 + i % 7;
    const std::string when = "kill " + std::to_string(i) + " in level " + std::to_string(level);
    {
      ChildProcess sim(BM_SIM_PATH, SimArgs(dir, level), dir + "/out.txt");
      ASSERT_TRUE(sim.started());
      std::this_thread::sleep_for(std::chrono::duration<double>(share(random) * runSeconds[level]));
      sim.Signal(SIGKILL);
      ASSERT_TRUE(sim.Wait(30));
      kills += sim.result().signal == SIGKILL;
    }
    ExpectKept(last, Read(dir), when);
    // The next run starts from what is there, and ends as usual.
    const Ran next = timedRun(level);
    ASSERT_EQ(next.code, 0) << when << "\n" << next.out;
    ASSERT_NE(next.out.find("\"result\":\"levelClear\""), std::string::npos) << when << "\n" << next.out;
    const Stored now = Read(dir);
    ExpectKept(last, now, when + ", then a whole run");
    last = now;
  }
  // Load that drops between a run and the next lets some finish first; a fifth killed is plenty.
  EXPECT_GE(kills, 10) << "runs are killed, not finished";
}

TEST(ProgressKill, DamagedFileIsKeptByteForByteAndTheRunSaysSo) {
  const struct {
    const char* name;
    bool fresh;         // a fresh store is made beside the kept file
    const char* notice;
  } cases[] = {
      {"garbage", true, "was damaged"},
      {"truncated", true, "was damaged"},
      {"directory", false, "cannot open the progress file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = Dir(std::string("damaged-") + c.name);
    const fs::path file = fs::path(dir) / "progress.db";
    const std::string name = c.name;
    if (name == "garbage") {
      std::ofstream(file, std::ios::binary) << std::string(3000, 'g') << "not progress";
    } else if (name == "truncated") {
      ASSERT_EQ(RunToEnd(dir, 1).code, 0);
      ASSERT_EQ(RunToEnd(dir, 2).code, 0);
      for (const char* extra : {"-wal", "-shm"}) fs::remove(file.string() + extra);
      fs::resize_file(file, fs::file_size(file) / 2 + 100);
    } else {
      fs::create_directories(file / "inside");
    }
    const std::string before = fs::is_regular_file(file) ? ReadBytes(file) : "";

    const Ran r = RunToEnd(dir, 1);
    EXPECT_NE(r.out.find(c.notice), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"result\":\"levelClear\""), std::string::npos) << r.out;
    if (c.fresh) {
      EXPECT_EQ(r.code, 0) << r.out;
      std::vector<fs::path> kept;
      for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("progress.db.damaged-", 0) == 0) kept.push_back(e.path());
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_NE(r.out.find(kept[0].string()), std::string::npos) << "the notice names the kept file\n" << r.out;
      EXPECT_TRUE(ReadBytes(kept[0]) == before) << "kept byte for byte";
      EXPECT_EQ(Read(dir).integrity, "ok");
    } else {
      EXPECT_EQ(r.code, 1) << "asked to store progress there and could not\n" << r.out;
      EXPECT_TRUE(fs::is_directory(file / "inside")) << "left as it was";
    }
  }
}

TEST(ProgressKill, AFileSizeLimitFailsWritesWithoutKillingTheRun) {
  const std::string dir = Dir("size-limit");
  ASSERT_EQ(RunToEnd(dir, 1).code, 0);
  const Stored before = Read(dir);
  // Past the limit a write gets an error instead of the signal that would end the process.
  const Ran r = RunCommand("ulimit -f 24 && exec " + std::string(BM_SIM_PATH) + " --data-dir '" + dir +
                           "' --level Normal:2 --autopilot --seed 7");
  EXPECT_EQ(r.signal, 0) << r.out;
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("\"result\":\"levelClear\""), std::string::npos) << r.out;
  ExpectKept(before, Read(dir), "after the limited run");
}

}  // namespace
