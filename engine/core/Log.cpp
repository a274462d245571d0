/*
 * Write is the single path for messages: it copies each one into the living captures, then prints
 * it to stderr if its level reaches the threshold. A capture adds itself to the shared list when
 * constructed and leaves it when destroyed, and one mutex guards both that list and the threshold.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<LogCapture*> g_captures;
LogLevel g_stderrLevel = LogLevel::Info;
}  // namespace

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

void Log::SetStderrLevel(LogLevel level) {
  std::lock_guard lock(g_mutex);
  g_stderrLevel = level;
}

void Log::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(g_mutex);
  for (LogCapture* c : g_captures) c->lines_.push_back({level, std::string(message)});
  // The test relies on LogLevel being declared in rising severity. It comes after the captures are
  // fed, so they receive lines that stderr drops.
  if (level < g_stderrLevel) return;
  const char* prefix = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
  // The length is passed explicitly because a string_view need not end in a null.
  std::fprintf(stderr, "[%s] %.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() {
  std::lock_guard lock(g_mutex);
  g_captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(g_mutex);
  g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end());
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: "no no" adds one for "no".
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

bool LogCapture::Has(LogLevel level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text == text; });
}

}  // namespace engine
