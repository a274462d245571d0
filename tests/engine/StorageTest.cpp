/*
 * Tests a key-value store kept in a SQLite file: what survives a reopen, a kill, damage or hand
 * edits, and when writes reach the disk. Results are checked from outside the writing store,
 * through a second Storage, a raw SQLite connection or another process. For the process tests the
 * binary starts itself again; a static initialiser sees BM_STORAGE_CHILD, does the child's part
 * and exits before any test runs. The fixture gives a test its own folder, and its kill helper
 * waits for one byte on a pipe before it sends SIGKILL.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"

extern char** environ;

using namespace engine;
namespace fs = std::filesystem;

namespace {

// "k7" and the like (built by append: GCC 12 misreads literal + temporary string).
std::string Numbered(const char* prefix, size_t i) { return std::string(prefix).append(std::to_string(i)); }

// The other process of the two-process tests is this same binary, started with
// BM_STORAGE_CHILD set: it does its part before gtest starts and exits.
int RunChild(const char* mode) {
  const char* file = std::getenv("BM_STORAGE_FILE");
  // The exit codes keep the failures apart: 2 for no file name, 3 for a store that did not open, 4
  // for a failed pipe write, 5 for an unknown mode.
  if (!file) return 2;
  Storage s;
  if (!s.Open(file)) return 3;
  if (std::string(mode) == "copy") {
    // If the parent's value is not visible here, -1 is stored and the parent's check for 1234
    // fails.
    s.SetInt("child.saw", s.GetInt("parent.value", -1));
    s.SetString("child.says", "hello from the child");
    return 0;
  }
  if (std::string(mode) == "write-then-hang") {
    for (int i = 0; i < 50; ++i) s.SetInt(Numbered("k", i), i * 7);
    s.SetString("last", "written before the kill");
    int fd = std::atoi(std::getenv("BM_STORAGE_FD"));
    char ready = '1';
    if (write(fd, &ready, 1) != 1) return 4;
    // Never returning keeps the Storage destructor from running, so the parent finds only what had
    // reached the file before the kill.
    for (;;) pause();
  }
  if (std::string(mode) == "frames-then-hang") {
    // One frame's writes are committed at its end; the next frame is killed halfway.
    struct Writer : Component {
      Storage* store = nullptr;
      int frame = 0;
      void Update() override {
        ++frame;
        // Frame 1 writes done0 to done19 and ends normally; frame 2 writes cut0 to cut19 and then
        // blocks below, before its end.
        for (int i = 0; i < 20; ++i) store->SetInt(Numbered(frame == 1 ? "done" : "cut", i), i);
        if (frame < 2) return;
        int fd = std::atoi(std::getenv("BM_STORAGE_FD"));
        char ready = '1';
        if (write(fd, &ready, 1) != 1) std::_Exit(4);
        for (;;) pause();
      }
    };
    World world;
    GameObject::Create("writer")->AddComponent<Writer>()->store = &s;
    for (;;) world.Frame(1.0 / 60);
  }
  return 5;
}

const bool g_childDone = [] {
  // RunChild has returned by the time _Exit runs, so its local Storage is already destroyed; _Exit
  // then skips static destructors and exit handlers.
  if (const char* mode = std::getenv("BM_STORAGE_CHILD")) std::_Exit(RunChild(mode));
  return true;
}();

// Returns the child's pid, or -1 if it could not be started. The default fd of -1 suits a mode
// that never signals, such as "copy".
pid_t SpawnChild(const std::string& mode, const std::string& file, int fd = -1) {
  std::vector<std::string> vars = {"BM_STORAGE_CHILD=" + mode, "BM_STORAGE_FILE=" + file,
                                   "BM_STORAGE_FD=" + std::to_string(fd)};
  // envp only points into environ and vars, so vars must stay alive and unchanged until
  // posix_spawn returns.
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) envp.push_back(*e);
  for (auto& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  char exe[] = "/proc/self/exe";
  char* argv[] = {exe, nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()) != 0) return -1;
  return pid;
}

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Creates the file if it is not there. A failed ASSERT leaves only this function, and the calling
// test goes on.
void RawSql(const fs::path& p, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Lists databases that were moved aside. Their -wal and -shm companions are left out, so one
// damaged database counts as one copy.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("progress.db.damaged-", 0) == 0 &&
        e.path().filename().string().find("-wal") == std::string::npos &&
        e.path().filename().string().find("-shm") == std::string::npos)
      out.push_back(e.path());
  return out;
}

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and pid keep test processes that run side by side out of each other's folders.
    dir_ = fs::path(BM_TEST_OUTPUT_DIR) / "storage" / (std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "progress.db";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Starts the child in `mode`, waits for the word that it wrote, and kills it there.
  void KillChildWhenReady(const char* mode) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = SpawnChild(mode, file_.string(), fds[1]);
    // The parent must drop its own write end. While it stayed open, a child that died early would
    // leave the read below waiting forever instead of giving EOF.
    close(fds[1]);
    ASSERT_GT(pid, 0);
    char ready = 0;
    ASSERT_EQ(read(fds[0], &ready, 1), 1);  // EOF here means the child failed before writing
    close(fds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Confirms that the signal ended the child; a child that had exited by itself would prove
    // nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));
  }

  fs::path dir_;
  fs::path file_;
};

}  // namespace

TEST_F(StorageTest, EveryKindSurvivesReopenAndIsReadableAsPlainRows) {
  const std::vector<int> ints = {0, 1, -1, INT_MAX, INT_MIN};
  const std::vector<float> floats = {0.f, -0.5f, 0.1f, FLT_MAX, FLT_MIN, -INFINITY};
  // The explicit length of 10 keeps the NUL and the text after it; without it the string would end
  // at "nul".
  const std::vector<std::string> strings = {"", "plain", "Ünïcødé ✓ العربية", std::string("nul\0inside", 10),
                                            std::string(100000, 'x')};
  {
    Storage s;
    ASSERT_TRUE(s.Open(file_));
    for (size_t i = 0; i < ints.size(); ++i) s.SetInt(Numbered("i", i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) s.SetFloat(Numbered("f", i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) s.SetString(Numbered("s", i), strings[i]);
  }
  Storage s;
  ASSERT_TRUE(s.Open(file_));
  // The defaults 42, 42.f and "?" are not among the stored values, so a lost row cannot pass as a
  // correct read.
  for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(s.GetInt(Numbered("i", i), 42), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) EXPECT_EQ(s.GetFloat(Numbered("f", i), 42.f), floats[i]);
  for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(s.GetString(Numbered("s", i), "?"), strings[i]);

  // What the sqlite3 command would show.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* q = nullptr;
  // i3 holds INT_MAX, f2 holds 0.1f and s1 holds "plain": one row of each kind, to check both the
  // kind column and SQLite's own storage type.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, typeof(value) FROM prefs WHERE key IN ('i3','f2','s1')", -1, &q,
                               nullptr),
            SQLITE_OK);
  std::map<std::string, std::string> seen;
  while (sqlite3_step(q) == SQLITE_ROW)
    seen[reinterpret_cast<const char*>(sqlite3_column_text(q, 0))] =
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 1))) + "/" +
        reinterpret_cast<const char*>(sqlite3_column_text(q, 2));
  sqlite3_finalize(q);
  sqlite3_close(db);
  EXPECT_EQ(seen["i3"], "int/integer");
  EXPECT_EQ(seen["f2"], "float/real");
  EXPECT_EQ(seen["s1"], "string/text");
}

TEST_F(StorageTest, MissingAndMistypedKeysReadAsTheDefault) {
  Storage s;
  ASSERT_TRUE(s.Open(file_));
  s.SetInt("int", 7);
  s.SetFloat("float", 2.5f);
  s.SetString("string", "text");
  EXPECT_EQ(s.GetInt("missing", -3), -3);
  EXPECT_EQ(s.GetFloat("missing"), 0.f);
  EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
  // Reads do not convert between kinds: the 2.5 stored as a float comes back as the default -1,
  // not as 2.
  EXPECT_EQ(s.GetInt("float", -1), -1);
  EXPECT_EQ(s.GetInt("string", -1), -1);
  EXPECT_EQ(s.GetFloat("int", -1.f), -1.f);
  EXPECT_EQ(s.GetFloat("string", -1.f), -1.f);
  EXPECT_EQ(s.GetString("int", "d"), "d");
  EXPECT_EQ(s.GetString("float", "d"), "d");
  EXPECT_TRUE(s.HasKey("float"));

  // A write of another kind replaces the value and its kind, on disk too.
  s.SetString("int", "now text");
  // s is still open here, so the replaced value must already be in the file without a close.
  Storage again;
  ASSERT_TRUE(again.Open(file_));
  EXPECT_EQ(again.GetInt("int", -1), -1);
  EXPECT_EQ(again.GetString("int"), "now text");
}

TEST_F(StorageTest, NanIsNotStoredSoTheOldValueStays) {
  Storage s;
  ASSERT_TRUE(s.Open(file_));
  s.SetFloat("speed", 3.f);
  LogCapture log;
  s.SetFloat("speed", NAN);
  EXPECT_TRUE(log.Contains("NaN"));
  // A second store reads the file, which shows that the refused NaN did not disturb the 3 on disk
  // either.
  Storage again;
  ASSERT_TRUE(again.Open(file_));
  EXPECT_EQ(again.GetFloat("speed"), 3.f);
}

TEST_F(StorageTest, DeleteKeyAndDeleteAllReachTheFile) {
  {
    Storage s;
    ASSERT_TRUE(s.Open(file_));
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.DeleteKey("a");
    s.DeleteKey("never there");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_TRUE(s.HasKey("b"));
  }
  Storage s;
  ASSERT_TRUE(s.Open(file_));
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("b"), 2);
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("b"));
  s.SetInt("after", 3);
  Storage again;
  ASSERT_TRUE(again.Open(file_));
  EXPECT_FALSE(again.HasKey("b"));
  EXPECT_EQ(again.GetInt("after"), 3);
}

TEST_F(StorageTest, KeysWithQuotesOrSqlAreJustKeys) {
  const std::vector<std::string> keys = {
      "it's", "\"quoted\"", "'; DROP TABLE prefs; --", "%", "_", "a' OR '1'='1", "back\\slash", ""};
  {
    Storage s;
    ASSERT_TRUE(s.Open(file_));
    s.SetInt("bystander", 99);
    for (size_t i = 0; i < keys.size(); ++i) s.SetInt(keys[i], static_cast<int>(i) + 1);
    // If this were matched with LIKE, "%" would delete every row, bystander included.
    s.DeleteKey("%");  // not a pattern
  }
  Storage s;
  ASSERT_TRUE(s.Open(file_));
  EXPECT_EQ(s.GetInt("bystander"), 99);
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == "%")
      EXPECT_FALSE(s.HasKey(keys[i]));
    else
      EXPECT_EQ(s.GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
  }
}

TEST_F(StorageTest, RowsEditedByHandReadAsDefaultsAndAreReplacedOnWrite) {
  {
    // Opening and closing once creates the prefs table that the raw INSERT needs.
    Storage s;
    ASSERT_TRUE(s.Open(file_));
  }
  // 3000000000 is above INT_MAX (2147483647), so it cannot be returned as an int. The integer 2
  // under kind float is still a usable number and reads as 2.0.
  RawSql(file_,
         "INSERT INTO prefs VALUES ('text-as-int', 'int', 'abc'), ('odd-kind', 'colour', 1),"
         " ('whole-float', 'float', 2), ('too-big', 'int', 3000000000), ('null', 'string', NULL)");
  LogCapture log;
  Storage s;
  ASSERT_TRUE(s.Open(file_));
  EXPECT_EQ(s.GetInt("text-as-int", -1), -1);
  EXPECT_EQ(s.GetInt("odd-kind", -1), -1);
  EXPECT_EQ(s.GetInt("too-big", -1), -1);
  EXPECT_EQ(s.GetString("null", "d"), "d");
  EXPECT_EQ(s.GetFloat("whole-float"), 2.f);
  // The four are text-as-int, odd-kind, too-big and null; whole-float is accepted and logs
  // nothing.
  EXPECT_EQ(log.Count("ignoring stored value"), 4);
  s.SetInt("text-as-int", 5);
  Storage again;
  ASSERT_TRUE(again.Open(file_));
  EXPECT_EQ(again.GetInt("text-as-int"), 5);
}

TEST_F(StorageTest, DamagedFileIsMovedAsideKeptAndProgressStartsFresh) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases = {
      {"garbage bytes", [](const fs::path& p) { WriteBytes(p, std::string(5000, '\x5a') + "not a database"); }},
      {"foreign tables",
       [](const fs::path& p) { RawSql(p, "CREATE TABLE scores (x); INSERT INTO scores VALUES (1)"); }},
      {"prefs of another layout", [](const fs::path& p) { RawSql(p, "CREATE TABLE prefs (key TEXT, value)"); }},
      {"broken page",
       [](const fs::path& p) {
         {
           Storage s;
           ASSERT_TRUE(s.Open(p));
           // 300 values of 200 bytes make 60,000 bytes of text, well past the three 4096-byte
           // pages asserted below.
           for (int i = 0; i < 300; ++i) s.SetString("key" + std::to_string(i), std::string(200, 'v'));
         }
         std::string bytes = ReadBytes(p);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Overwrites 64 bytes from offset 4096. With 4096-byte pages that is the start of the
         // second page, so the header in the first stays intact and the damage lies deeper in the
         // file.
         for (size_t i = 4096; i < 4096 + 64; ++i) bytes[i] = '\xff';
         WriteBytes(p, bytes);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's database and its moved copy, so the count of one below belongs to
    // this case alone.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(file_);
    const std::string before = ReadBytes(file_);

    LogCapture log;
    Storage s;
    ASSERT_TRUE(s.Open(file_));
    auto copies = DamagedCopies(dir_);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(ReadBytes(copies[0]) == before);  // kept as found
    EXPECT_EQ(s.movedAsideTo(), copies[0].string());  // for the player's notice
    bool warned = false;
    // A single warning must name both the original file and the copy; two lines with one path each
    // would not do.
    for (const auto& line : log.Lines())
      warned |= line.level == LogLevel::Warning && line.text.find(file_.string()) != std::string::npos &&
                line.text.find(copies[0].string()) != std::string::npos;
    EXPECT_TRUE(warned);

    // The broken-page case did store key1, so this also shows that nothing is carried over from
    // the damaged file.
    EXPECT_FALSE(s.HasKey("key1"));
    s.SetInt("fresh", 1);
    Storage again;
    ASSERT_TRUE(again.Open(file_));
    EXPECT_EQ(again.GetInt("fresh"), 1);
    // Still one copy: the replacement database opens normally and is not moved aside in its turn.
    EXPECT_EQ(DamagedCopies(dir_).size(), 1u);
  }
}

TEST_F(StorageTest, EmptyFileIsANewStoreNotDamage) {
  WriteBytes(file_, "");
  LogCapture log;
  Storage s;
  ASSERT_TRUE(s.Open(file_));
  EXPECT_TRUE(DamagedCopies(dir_).empty());
  EXPECT_FALSE(log.Contains("damaged"));
}

TEST_F(StorageTest, UnopenablePathKeepsValuesInMemoryAndMovesNothing) {
  WriteBytes(dir_ / "a-file", "x");
  const struct {
    fs::path bad;
    bool asDataDir;
    const char* says;
  } cases[] = {
      {dir_ / "no-such-folder" / "progress.db", false, "cannot open the progress file"},
      {dir_, false, "cannot open the progress file"},
      {dir_ / "a-file", true, "is a file, not a folder"},
  };
  // asDataDir picks the entry point: the last case passes a plain file where OpenDataDir expects a
  // folder, the others give Open a path it cannot use as a database.
  for (const auto& [bad, asDataDir, says] : cases) {
    SCOPED_TRACE(bad.string());
    LogCapture log;
    Storage s;
    EXPECT_FALSE(asDataDir ? s.OpenDataDir(bad.string()) : s.Open(bad.string()));
    EXPECT_FALSE(s.IsOpen());
    EXPECT_TRUE(log.Contains(bad.string()));
    EXPECT_NE(s.openProblem().find(says), std::string::npos) << s.openProblem();
    EXPECT_TRUE(log.Contains(says));
    s.SetInt("kept", 4);
    EXPECT_EQ(s.GetInt("kept"), 4);
  }
  EXPECT_TRUE(DamagedCopies(dir_).empty());
  // dir_ itself was passed as a database path in the second case and must not have been renamed as
  // if it were damaged.
  EXPECT_TRUE(fs::exists(dir_));
}

TEST_F(StorageTest, OpenDataDirMakesTheFolderAndUsesProgressDb) {
  Storage s;
  ASSERT_TRUE(s.OpenDataDir((dir_ / "a" / "b").string()));
  s.SetInt("x", 1);
  EXPECT_EQ(s.path(), (dir_ / "a" / "b" / "progress.db").string());
  EXPECT_TRUE(fs::exists(dir_ / "a" / "b" / "progress.db"));
}

TEST_F(StorageTest, CurrentIsTheSetStoreOrAMemoryOnlyOne) {
  Storage::Current().SetInt("memory", 1);
  EXPECT_EQ(Storage::Current().GetInt("memory"), 1);
  EXPECT_FALSE(Storage::Current().IsOpen());
  {
    Storage s;
    ASSERT_TRUE(s.Open(file_));
    // Null means no store had been set; the memory-only fallback used above is not reported as a
    // previous one.
    EXPECT_EQ(Storage::SetCurrent(&s), nullptr);
    Storage::Current().SetInt("disk", 2);
    EXPECT_EQ(s.GetInt("disk"), 2);
  }
  // A destroyed store is no longer current.
  EXPECT_FALSE(Storage::Current().IsOpen());
  // The value went into s, not into the fallback, which takes over again once s is destroyed.
  EXPECT_FALSE(Storage::Current().HasKey("disk"));
  // The fallback outlives this test within the process, so the "memory" key is cleared from it.
  Storage::Current().DeleteAll();
}

TEST_F(StorageTest, AnotherProcessReadsAndWritesTheSameFileWhileItIsOpen) {
  Storage s;
  ASSERT_TRUE(s.Open(file_));
  s.SetInt("parent.value", 1234);

  pid_t pid = SpawnChild("copy", file_.string());
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  // Zero means the child opened the file while s still held it open, and ran its copy branch to
  // the end.
  ASSERT_EQ(WEXITSTATUS(status), 0);

  Storage after;
  ASSERT_TRUE(after.Open(file_));
  EXPECT_EQ(after.GetInt("child.saw"), 1234);
  EXPECT_EQ(after.GetString("child.says"), "hello from the child");
  EXPECT_EQ(after.GetInt("parent.value"), 1234);
}

TEST_F(StorageTest, WritesSurviveAKillRightAfterThem) {
  KillChildWhenReady("write-then-hang");
  // An ASSERT that fails inside the helper returns only from the helper, so the test has to stop
  // itself here.
  if (HasFatalFailure()) return;

  Storage s;
  ASSERT_TRUE(s.Open(file_));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(s.GetInt(Numbered("k", i), -1), i * 7);
  EXPECT_EQ(s.GetString("last"), "written before the kill");
}

TEST_F(StorageTest, AFramesWritesReachTheFileTogetherAtItsEnd) {
  Storage s;
  ASSERT_TRUE(s.Open(file_));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // Counts rows over a separate connection, which sees only committed data. It gives -1 if the
  // query yields no row.
  auto rows = [&] {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(other, "SELECT count(*) FROM prefs", -1, &st, nullptr);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return n;
  };
  s.SetInt("outside", 1);  // no frame runs: at once
  EXPECT_EQ(rows(), 1);

  struct Writer : Component {
    Storage* store = nullptr;
    std::function<int()> rows;
    int seen = -1;
    void Update() override {
      for (int i = 0; i < 100; ++i) store->SetInt(Numbered("tile", i), i);
      store->DeleteKey("outside");
      EXPECT_EQ(store->GetInt("tile99"), 99) << "the store reads its own writes at once";
      // Counted after 100 writes and one delete, yet still 1: the file holds only the "outside"
      // row until the frame ends. Afterwards it is 1 + 100 - 1 = 100.
      seen = rows();
    }
  };
  World world;
  auto* w = GameObject::Create("writer")->AddComponent<Writer>();
  w->store = &s;
  w->rows = rows;
  world.Frame(1.0 / 60);
  EXPECT_EQ(w->seen, 1) << "nothing of the frame is in the file before its end";
  EXPECT_EQ(rows(), 100);
  EXPECT_EQ(s.failedWrites(), 0);
  sqlite3_close(other);

  Storage after;
  ASSERT_TRUE(after.Open(file_));
  EXPECT_EQ(after.GetInt("tile42", -1), 42);
  EXPECT_FALSE(after.HasKey("outside"));
}

TEST_F(StorageTest, AKillInTheMiddleOfAFrameLosesThatFrameOnly) {
  KillChildWhenReady("frames-then-hang");
  if (HasFatalFailure()) return;

  Storage s;
  ASSERT_TRUE(s.Open(file_));
  // 20 matches the child's loop. The done keys were committed when frame 1 ended; the cut keys
  // were written in frame 2, which never reached its end.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(s.GetInt(Numbered("done", i), -1), i);
    EXPECT_FALSE(s.HasKey(Numbered("cut", i)));
  }
}
