/*
 * Keeps typed key-value pairs in a map and mirrors each change to one SQLite table. Opening checks
 * the file, loads the readable rows into the map and prepares three statements; a damaged file is
 * moved aside and opening is tried once more. Setters and deletes change the map first, then Batch
 * joins or starts the frame's transaction and Step runs the statement. Getters read the map alone,
 * so they work the same with no database. Flush ends the transaction, at the frame's end or when
 * the handles close.
 */
#include "engine/storage/Storage.h"

#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Not owned: whoever calls SetCurrent keeps the store alive, and the destructor clears this
// pointer if it still names the dying store.
Storage* g_current = nullptr;

Storage& Fallback() {
  static Storage memoryOnly;
  return memoryOnly;
}

// The index follows the order of alternatives in Value (int, float, string), and the names are the
// ones CheckAndLoad compares when loading. Reordering the variant without this switch would
// mislabel saved rows.
const char* KindName(std::size_t index) {
  switch (index) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

// Extended result codes keep the primary code in their low byte, so the mask is needed once they
// are turned on. For example SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, which is
// SQLITE_CORRUPT.
bool IsDamageCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// NULL gives an empty string. The byte count is asked for after the text, so it measures the UTF-8
// form, and passing it keeps embedded zero bytes.
std::string ColumnText(sqlite3_stmt* s, int col) {
  const unsigned char* t = sqlite3_column_text(s, col);
  if (!t) return {};
  return std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(s, col)));
}

std::string Quoted(std::string_view key) { return std::string("\"").append(key).append("\""); }

// Gives 15 characters, eight for the day, a dash and six for the time, which fits the buffer. Two
// calls within one second give the same stamp, so MoveAside adds a counter.
std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Runs a statement that returns no rows we need; returns the SQLite result code.
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

}  // namespace

// Closing first commits an open transaction and withdraws the frame-end callback, which holds a
// raw pointer to this store.
Storage::~Storage() {
  CloseHandles();
  if (g_current == this) g_current = nullptr;
}

Storage& Storage::Current() { return g_current ? *g_current : Fallback(); }

Storage* Storage::SetCurrent(Storage* storage) {
  Storage* previous = g_current;
  g_current = storage;
  return previous;
}

std::string Storage::DefaultDataDir() {
  char* pref = SDL_GetPrefPath("Brackenmoor", "Brackenmoor");
  if (!pref) {
    Log::Warning(std::string("Storage: no user data folder: ") + SDL_GetError());
    return {};
  }
  // The text is copied so that SDL's buffer can be freed at once. Trailing slashes are then cut,
  // but a lone "/" stays, since an empty result means that there is no folder.
  std::string dir(pref);
  SDL_free(pref);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string Storage::FileIn(const std::string& dir) { return (std::filesystem::path(dir) / kFileName).string(); }

bool Storage::OpenDataDir(const std::string& dir) {
  std::error_code ec;
  // If exists itself fails it yields false, and create_directories below then reports the error.
  // Close runs before OpenFailed here and below, because it clears the problem text that
  // OpenFailed sets.
  if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
    Close();
    OpenFailed("the data folder " + dir + " is a file, not a folder");
    return false;
  }
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Close();
    OpenFailed("cannot create the data folder " + dir + ": " + ec.message());
    return false;
  }
  return Open(FileIn(dir));
}

void Storage::OpenFailed(const std::string& message) {
  openProblem_ = message;
  Log::Error("Storage: " + message + "; progress is kept in memory for this run only");
}

// Also drops values set while the store lived in memory only: Open calls this first, so they are
// not carried into the file.
void Storage::Close() {
  CloseHandles();
  cache_.clear();
  path_.clear();
  movedAsideTo_.clear();
  openProblem_.clear();
  failedWrites_ = 0;
}

// The order matters: the commit needs the open database, and sqlite3_close refuses to close while
// prepared statements remain. Null handles are skipped or ignored, so this also cleans up after a
// half-finished open and may run twice.
void Storage::CloseHandles() {
  Flush();
  if (frameWorld_) frameWorld_->CancelFrameEnd(this);
  frameWorld_ = nullptr;
  for (sqlite3_stmt** s : {&upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool Storage::Open(const std::string& path) {
  Close();
  std::string reason;
  // On any result but Ok, TryOpen has already closed the database, so the file can be renamed
  // below.
  OpenResult result = TryOpen(path, reason);
  std::error_code ec;
  // Only a file of ours is ever moved; anything else at that path is left alone.
  if (result == OpenResult::Damaged && !std::filesystem::is_regular_file(path, ec)) result = OpenResult::Failed;
  if (result == OpenResult::Damaged) {
    CloseHandles();
    cache_.clear();
    std::string movedTo;
    if (!MoveAside(path, movedTo)) {
      OpenFailed("the progress file " + path + " is damaged (" + reason + ") and could not be moved aside");
      return false;
    }
    movedAsideTo_ = movedTo;
    Log::Warning("Storage: the progress file " + path + " was damaged (" + reason + "); it is kept as " + movedTo +
                 " and fresh progress started");
    // The path is now free, so this creates a new file. There is no second move: a Damaged result
    // here ends as a failure like any other.
    result = TryOpen(path, reason);
  }
  if (result != OpenResult::Ok) {
    CloseHandles();
    cache_.clear();
    OpenFailed("cannot open the progress file " + path + " (" + reason + ")");
    return false;
  }
  path_ = path;
  return true;
}

Storage::OpenResult Storage::TryOpen(const std::string& path, std::string& reason) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; it carries the message and must
    // still be closed. Without one, only the code's general text is available.
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    CloseHandles();
    return OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Another copy of the game may hold a write lock for a moment.
  sqlite3_busy_timeout(db_, 5000);
  OpenResult r = CheckAndLoad(reason);
  if (r != OpenResult::Ok) CloseHandles();
  return r;
}

Storage::OpenResult Storage::CheckAndLoad(std::string& reason) {
  // Must be called before the handles close, as the message is read from the connection. Only the
  // damage codes lead to a move; a busy or unreadable file is Failed and stays where it is.
  auto fail = [&](int rc) {
    reason = sqlite3_errmsg(db_);
    return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
  };

  // Checks first and read-only, so a damaged file is moved aside exactly as it was found.
  // The first read is where SQLite notices a file is not a database.
  int rc;
  {
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    std::string verdict;
    int rows = 0;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
      if (rows++ == 0) verdict = ColumnText(check, 0);
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return fail(rc);
    // A sound database answers with exactly one row, "ok". Otherwise each row names a problem, and
    // the first one is kept for the log.
    if (rows != 1 || verdict != "ok") {
      reason = "integrity check failed: " + verdict;
      return OpenResult::Damaged;
    }
  }

  // Schema: either an empty database (new file) or our one table as we make it.
  int tables = 0;
  bool hasPrefs = false;
  {
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &s, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      ++tables;
      const unsigned char* name = sqlite3_column_text(s, 0);
      if (name && std::string_view(reinterpret_cast<const char*>(name)) == "prefs") hasPrefs = true;
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) return fail(rc);
  }
  // No tables at all means a new file, which is set up below. One table called "scores", say,
  // means a database of another kind.
  if (!hasPrefs && tables > 0) {
    reason = "no prefs table";
    return OpenResult::Damaged;
  }
  if (hasPrefs) {
    struct Column {
      const char* name;
      const char* type;
      int notNull;
      int pk;
    };
    // These must mirror the CREATE TABLE below, or every existing store would count as damaged.
    // SQLite reports a TEXT primary key as nullable unless declared otherwise, hence 0 for key,
    // and a column without a type as "".
    const Column expected[] = {{"key", "TEXT", 0, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 0, 0}};
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &s, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    int n = 0;
    bool match = true;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      if (n >= 3) {
        match = false;
      } else {
        const Column& c = expected[n];
        // In table_info rows, column 1 is the name, 2 the type, 3 the not-null flag and 5 the
        // place in the primary key. Type names are compared without regard to case.
        if (ColumnText(s, 1) != c.name || SDL_strcasecmp(ColumnText(s, 2).c_str(), c.type) != 0 ||
            sqlite3_column_int(s, 3) != c.notNull || sqlite3_column_int(s, 5) != c.pk)
          match = false;
      }
      ++n;
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) return fail(rc);
    if (!match || n != 3) {
      reason = "prefs table has another layout";
      return OpenResult::Damaged;
    }
  }
  // A new store holds nothing yet, so it is made without waiting for the disk: a store cut short
  // while being made fails its check at the next open and is made again.
  rc = Exec(db_, hasPrefs ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=OFF");
  if (rc != SQLITE_OK) return fail(rc);
  rc = Exec(db_, "PRAGMA journal_mode=WAL");
  if (rc != SQLITE_OK) return fail(rc);
  if (!hasPrefs) {
    rc = Exec(db_, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
    // Back to the normal setting before any progress is written.
    if (rc == SQLITE_OK) rc = Exec(db_, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return fail(rc);
  }

  {
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &s, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      std::string key = ColumnText(s, 0);
      std::string kind = ColumnText(s, 1);
      int type = sqlite3_column_type(s, 2);
      if (kind == "int" && type == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(s, 2);
        // SQLite integers have 64 bits. A stored 3000000000 is above 2147483647, so it falls
        // through to the warning instead of being cut to a wrong int.
        if (v >= INT32_MIN && v <= INT32_MAX) {
          cache_[key] = static_cast<int>(v);
          continue;
        }
      } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        // Whole numbers are accepted too, so a value edited to 2 reads as 2.0.
        cache_[key] = static_cast<float>(sqlite3_column_double(s, 2));
        continue;
      } else if (kind == "string" && type == SQLITE_TEXT) {
        cache_[key] = ColumnText(s, 2);
        continue;
      }
      // A row edited by hand into something we cannot read: leave it in the file, read the
      // default, and let the next write of that key replace it.
      Log::Warning("Storage: ignoring stored value of " + Quoted(key) + " (kind \"" + kind + "\")");
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) {
      // A load that broke off halfway must not leave some of the keys readable.
      cache_.clear();
      return fail(rc);
    }
  }

  // One statement serves new and existing keys. Replacing kind along with value lets a key change
  // its type.
  const char* upsertSql =
      "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
  if ((rc = sqlite3_prepare_v3(db_, upsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr)) != SQLITE_OK ||
      (rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_,
                               nullptr)) != SQLITE_OK ||
      (rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &deleteAll_, nullptr)) !=
          SQLITE_OK) {
    cache_.clear();
    return fail(rc);
  }
  return OpenResult::Ok;
}

// Tries the stamped name, then the same with "-2", "-3" and so on, until neither it nor its "-wal"
// file exists. If the main file cannot be renamed, nothing has been touched and the result is
// false.
bool Storage::MoveAside(const std::string& path, std::string& movedTo) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string base = path + ".damaged-" + UtcStamp();
  movedTo = base;
  for (int n = 2; fs::exists(movedTo, ec) || fs::exists(movedTo + "-wal", ec); ++n)
    movedTo = base + "-" + std::to_string(n);
  if (fs::exists(path, ec)) {
    fs::rename(path, movedTo, ec);
    if (ec) return false;
  }
  // The journal files belong to the damaged file: a stale WAL replayed into the fresh store
  // would bring the damage back. Kept beside it under the names SQLite looks for.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(path + suffix, ec)) {
      fs::rename(path + suffix, movedTo + suffix, ec);
      if (ec) fs::remove(path + suffix, ec);
    }
  }
  return true;
}

bool Storage::Step(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
  // The reset makes the statement ready for its next use, and clearing the bindings releases the
  // copied text. Success is SQLITE_DONE, as none of these statements returns rows.
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc == SQLITE_DONE) return true;
  ++failedWrites_;
  std::string where = key.empty() ? std::string() : std::string(" ").append(Quoted(key));
  Log::Error("Storage: could not " + std::string(what) + where + " in " + path_ + ": " + sqlite3_errmsg(db_));
  return false;
}

// Called before each write. Outside a frame, or when BEGIN fails, no transaction is open and
// SQLite commits the statement by itself.
void Storage::Batch() {
  if (inTransaction_ || !db_ || !World::Exists() || !World::Current().InFrame()) return;
  if (Exec(db_, "BEGIN") != SQLITE_OK) {
    Log::Error(std::string("Storage: could not begin the frame's writes in ") + path_ + ": " + sqlite3_errmsg(db_));
    return;
  }
  inTransaction_ = true;
  // Writes outside a transaction also raise this count, so it has to start again from zero here.
  batched_ = 0;
  frameWorld_ = &World::Current();
  frameWorld_->CallAtFrameEnd(this, &Storage::CommitAtFrameEnd);
}

void Storage::CommitAtFrameEnd(void* store) {
  auto* s = static_cast<Storage*>(store);
  // Cleared first, since the callback has now run and CloseHandles must not try to cancel it
  // later.
  s->frameWorld_ = nullptr;
  s->Flush();
}

void Storage::Flush() {
  if (!inTransaction_) return;
  // Reset before any return, so the next write in a frame begins a new transaction whatever
  // happens to this one.
  inTransaction_ = false;
  const int statements = batched_;
  batched_ = 0;
  // A failed statement may have ended the transaction already.
  if (!db_ || sqlite3_get_autocommit(db_)) return;
  if (Exec(db_, "COMMIT") == SQLITE_OK) return;
  // One failed commit loses all of its statements, so each is counted. The cache keeps the new
  // values, while the rollback returns the file to its state before the transaction.
  failedWrites_ += std::max(statements, 1);
  Log::Error("Storage: could not save " + std::to_string(statements) + " change(s) in " + path_ + ": " +
             sqlite3_errmsg(db_));
  Exec(db_, "ROLLBACK");
}

// The cache is updated even if the file then refuses the write, so the game reads the new value
// for the rest of the run.
void Storage::Write(std::string_view key, const Value& value) {
  auto it = cache_.find(key);
  if (it != cache_.end())
    it->second = value;
  else
    cache_.emplace(std::string(key), value);
  if (!db_) return;
  // A string_view need not end in a zero, so the length is passed, and SQLITE_TRANSIENT makes
  // SQLite take its own copy. The kind names are literals and need none.
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(upsert_, 2, KindName(value.index()), -1, SQLITE_STATIC);
  if (auto* i = std::get_if<int>(&value))
    sqlite3_bind_int64(upsert_, 3, *i);
  else if (auto* f = std::get_if<float>(&value))
    sqlite3_bind_double(upsert_, 3, *f);
  else {
    const auto& s = std::get<std::string>(value);
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  Batch();
  if (Step(upsert_, "save", key)) ++batched_;
}

// No conversion between kinds: after SetFloat("x", 2), GetInt("x", 7) returns 7.
int Storage::GetInt(std::string_view key, int def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

float Storage::GetFloat(std::string_view key, float def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string Storage::GetString(std::string_view key, const std::string& def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

void Storage::SetInt(std::string_view key, int value) { Write(key, Value(value)); }

void Storage::SetFloat(std::string_view key, float value) {
  // SQLite stores NaN as NULL, which would read back as a missing value after a restart.
  if (std::isnan(value)) {
    // A value saved earlier under this key stays as it was, in the cache and in the file.
    Log::Warning("Storage: not saving NaN for " + Quoted(key));
    return;
  }
  Write(key, Value(value));
}

void Storage::SetString(std::string_view key, std::string_view value) {
  // The string is built in place because a string_view does not convert to std::string implicitly.
  Write(key, Value(std::in_place_type<std::string>, value));
}

bool Storage::HasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

void Storage::DeleteKey(std::string_view key) {
  auto it = cache_.find(key);
  if (it != cache_.end()) cache_.erase(it);
  if (!db_) return;
  // Runs even when the cache lacks the key, since the file may hold a row that was skipped as
  // unreadable while loading.
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  Batch();
  if (Step(delete_, "delete", key)) ++batched_;
}

void Storage::DeleteAll() {
  cache_.clear();
  if (!db_) return;
  Batch();
  if (Step(deleteAll_, "delete every key", {})) ++batched_;
}

}  // namespace engine
