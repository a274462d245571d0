#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's messages are quoted exactly by its rules, so the log never decorates the text
// it is given except for a level prefix on stderr.
class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Lines below this level are not printed to stderr (captures still see them).
  static void SetStderrLevel(LogLevel level);
};

struct LogLine {
  LogLevel level;
  std::string text;
};

// Collects every log line written while it lives (nested captures all see each line).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view text) const;             // any line containing text
  int Count(std::string_view text) const;                 // lines containing text
  bool Has(LogLevel level, std::string_view text) const;  // exact text at that level
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

}  // namespace engine
