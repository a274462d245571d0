#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class World;

// Typed key-value store for the player's progress, on one SQLite file with one table
// `prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)`, `kind` one of int, float, string.
// Reads come from a cache loaded at open. The writes of one frame of the running world go to the
// file in one transaction committed at the frame's end (WAL, synchronous=NORMAL); a write made
// outside a frame is committed at once. A killed process loses at most the frame it was in.
// A store that is not open keeps its values in memory only.
class Storage {
 public:
  static constexpr const char* kFileName = "progress.db";

  Storage() = default;
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  // Opens or creates the file. A damaged file (not a database, a foreign schema, a failed
  // integrity check) is renamed to "<path>.damaged-<UTC time>" and a fresh store is made.
  // Returns false when the file cannot be opened at all; the store then lives in memory.
  bool Open(const std::string& path);
  // Creates `dir` if needed and opens `dir`/progress.db.
  bool OpenDataDir(const std::string& dir);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  // Commits the writes of the frame so far now.
  void Flush();
  const std::string& path() const { return path_; }
  // What the last open met, for the player's notice: the file a damaged store was moved to,
  // and why a store could not be opened (both empty when all went well).
  const std::string& movedAsideTo() const { return movedAsideTo_; }
  const std::string& openProblem() const { return openProblem_; }
  // Writes the file refused since the store opened (a full disk, a size limit).
  int failedWrites() const { return failedWrites_; }

  // The user's data folder for the game (trailing separator removed); empty if the
  // platform gives none.
  static std::string DefaultDataDir();
  static std::string FileIn(const std::string& dir);

  // The process-wide store the game reads and writes. With none set, a memory-only store.
  static Storage& Current();
  // Returns the previous one (nullptr when it was the memory-only fallback).
  static Storage* SetCurrent(Storage* storage);

  // A missing key, or a key holding another kind, reads as the default.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  std::string GetString(std::string_view key, const std::string& def = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  using Value = std::variant<int, float, std::string>;
  enum class OpenResult { Ok, Damaged, Failed };

  OpenResult TryOpen(const std::string& path, std::string& reason);
  OpenResult CheckAndLoad(std::string& reason);
  bool MoveAside(const std::string& path, std::string& movedTo);
  void CloseHandles();
  void Write(std::string_view key, const Value& value);
  // Opens the frame's transaction on the first write of a frame.
  void Batch();
  static void CommitAtFrameEnd(void* store);
  bool Step(sqlite3_stmt* stmt, std::string_view what, std::string_view key);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  void OpenFailed(const std::string& message);

  std::string path_;
  std::string movedAsideTo_, openProblem_;
  int failedWrites_ = 0;
  bool inTransaction_ = false;
  int batched_ = 0;                   // statements in the open transaction
  World* frameWorld_ = nullptr;  // the world that commits it at its frame's end
  std::map<std::string, Value, std::less<>> cache_;
};

}  // namespace engine
