/*
 * Turns the command-line words into an AppOptions, or into one error text at the first thing
 * refused. ParseAppOptions walks the words once, filling fields as it meets options, and only then
 * checks the rules between options, so their order does not matter. A repeated option with a value
 * keeps the last one. Nothing is printed or opened here: main shows the error with AppUsage, and
 * RunGame acts on the fields.
 */
#include "app/AppOptions.h"

#include <cmath>
#include <cstdlib>

const char* AppUsage() {
  return "usage: brackenmoor [--data-dir DIR] [--resources DIR] [--fullscreen | --windowed]\n"
         "                   [--level SET:NUM [--layout FILE]]\n"
         "                   [--headless [--seconds S] [--events]] [--help] [--version]\n"
         "  --data-dir DIR  keep stored progress in DIR\n"
         "  --resources DIR the game's files in DIR (default: $BM_RESOURCE_DIR, else those installed\n"
         "                  beside the game, else the source tree's)\n"
         "  --fullscreen    start in full screen\n"
         "  --windowed      start in a window\n"
         "  --level SET:NUM open a level directly, e.g. Normal:1\n"
         "  --layout FILE   play the level file FILE in place of the level's layout (its tank, coins\n"
         "                  and set stay); a file with problems is refused, each named by FILE:LINE\n"
         "  --headless      run without a window, as fast as the machine allows\n"
         "  --seconds S     stop after S seconds of game-loop real time (at most 86400)\n"
         "  --events        print every event as SECONDS EVENT\n";
}

namespace {
// Comes to 86400, which the usage text and the --seconds error spell out by hand; change all three
// together.
constexpr double kMaxSeconds = 24 * 60 * 60;
}  // namespace

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the word after the option and moves i onto it, so the loop's own step then passes over
    // it. When the option is the last word, it fills error and returns null.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--events") {
      o.events = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--windowed") {
      o.windowed = true;
    } else if (a == "--editor") {
      o.editor = true;
    } else if (a == "--resources") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--resources needs a folder";
        return std::nullopt;
      }
      o.resources = *v;
    } else if (a == "--data-dir") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      o.dataDir = *v;
    } else if (a == "--seconds") {
      const std::string* v = value("a number of seconds");
      if (!v) return std::nullopt;
      char* end = nullptr;
      const double s = std::strtod(v->c_str(), &end);
      // strtod stops at the first character it cannot use, so "90s" leaves end on the s. An empty
      // word leaves end on its terminator and needs its own test, and NaN would slip through both
      // comparisons without isfinite.
      if (v->empty() || *end != '\0' || !std::isfinite(s) || s < 0 || s > kMaxSeconds) {
        error = "--seconds needs a number of seconds from 0 to 86400 (a day), not \"" + *v + "\"";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--level") {
      const std::string* v = value("SET:NUM");
      if (!v) return std::nullopt;
      const auto colon = v->find(':');
      char* end = nullptr;
      // For "Normal:12" colon is 6 and the number is read from index 7. Without a colon end stays
      // null. A number too big for long comes back clamped and fails the 999 limit, so the later
      // cast to int loses nothing.
      const long n = colon == std::string::npos ? 0 : std::strtol(v->c_str() + colon + 1, &end, 10);
      if (colon == std::string::npos || colon == 0 || !end || *end != '\0' || n < 0 || n > 999) {
        error = "--level needs SET:NUM (for example Normal:1), not \"" + *v + "\"";
        return std::nullopt;
      }
      o.levelSet = v->substr(0, colon);
      o.levelNumber = static_cast<int>(n);
    } else if (a == "--layout") {
      const std::string* v = value("a level file");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--layout needs a level file";
        return std::nullopt;
      }
      o.layout = *v;
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  if (o.fullscreen && o.windowed) {
    error = "--fullscreen and --windowed exclude each other";
    return std::nullopt;
  }
  // Empty stands for not given here, since the loop refuses an empty file name and an empty set
  // name.
  if (!o.layout.empty() && o.levelSet.empty()) {
    error = "--layout plays in place of a level: give --level";
    return std::nullopt;
  }
  // Asks whether seconds is present, not its value, so --seconds 0 also needs --headless.
  if ((o.seconds || o.events) && !o.headless) {
    error = std::string(o.seconds ? "--seconds" : "--events") + " only works with --headless";
    return std::nullopt;
  }
  return o;
}
