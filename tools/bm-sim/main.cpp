// bm-sim: plays the real game without a window, faster than real time, and prints the result.
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "level/sim/HeadlessRun.h"

namespace {

// The text ends with the heading for the level list because --help prints HeadlessRun::LevelSets()
// straight after it. The limits here (scenes 0 to 15, 86400 seconds, NUM in the failure messages)
// are typed by hand, so a changed limit in the parser or in kMaxSeconds has to be carried into
// both this text and the messages.
const char* kUsage =
    "usage: bm-sim [--data-dir DIR] [--resources DIR] [--seed N] [--scene N | --level SET:NUM [--layout FILE]]\n"
    "              [--input FILE] [--autopilot [--collect-coins]] [--measuring] [--record FILE]\n"
    "              [--seconds S] [--events] [--screenshot FILE --at SECONDS]\n"
    "\n"
    "Plays the game without a window as fast as the machine allows and prints one JSON line:\n"
    "  {\"scene\":N,\"set\":\"Normal\",\"level\":1,\"result\":\"levelClear\"|\"outOfFuel\"|\"running\",\n"
    "   \"stars\":N,\"seconds\":S,\"fuel\":F,\"coins\":N,\"coinsTaken\":N,\"cell\":[X,Z]}\n"
    "(\"coins\" is the stored balance at the end, \"coinsTaken\" the coins picked up on the lawn)\n"
    "\n"
    "  --data-dir DIR        stored progress in DIR (default: the user's data folder)\n"
    "  --resources DIR       the game's files in DIR (default: $BM_RESOURCE_DIR, else those installed\n"
    "                        beside bm-sim, else the source tree's)\n"
    "  --seed N              seed of the game's random numbers\n"
    "  --scene N             run scene N (0 to 15)\n"
    "  --level SET:NUM       play level NUM of SET, for example Normal:1\n"
    "  --layout FILE         play the level file FILE in place of the level's layout (its tank,\n"
    "                        coins and set stay); the file is checked as bm-levels check does\n"
    "  --input FILE          timeline, one line each: \"SECONDS COMMAND\" (up, bottom, left, right,\n"
    "                        close, use, ...), \"SECONDS key NAME\", \"SECONDS click X Y\" or\n"
    "                        \"SECONDS press NAME\" (a click on the shown node of that name or path)\n"
    "  --autopilot           steer the mower to cut all the grass (with --scene, in each level\n"
    "                        that opens); with --input the timeline drives the screens\n"
    "  --collect-coins       the autopilot drives to every coin on the lawn first, then cuts on\n"
    "  --measuring           first store in --data-dir what a player who cleared every earlier\n"
    "                        level of the set once has (those levels open, the fuel and reward\n"
    "                        skills they raised, the normal battery; no power-up learned): the\n"
    "                        state the campaign's fuel figures are measured in\n"
    "  --record FILE         write the commands the run sent (timeline or autopilot) to FILE as\n"
    "                        an --input timeline\n"
    "  --seconds S           stop after S seconds (default 300, at most 86400), counted from the\n"
    "                        level's start\n"
    "  --events              print every event as \"SECONDS EVENT\"\n"
    "  --screenshot FILE     write a PNG of the screen (1280 x 720) at --at SECONDS (within the run)\n"
    "  --help                this text\n"
    "\n"
    "Times are real seconds from the moment the level (or scene) is live. With --input a run ends\n"
    "at its result only after its timeline (a scripted continue, the end screens' buttons); the\n"
    "result and seconds are those of the last end. Exit 0 after a run; 1 when the progress could\n"
    "not be stored in --data-dir, or the screenshot or the recorded timeline not written; 2 on a\n"
    "bad argument or file; 130\n"
    "or 143 after SIGINT or SIGTERM, which end the run at the next frame with its final line.\n"
    "\n"
    "Level sets and the levels that have a file:\n";

// Returns the exit code as well as printing, so main can leave with "return Fail(...)" and each
// bad argument or file ends in 2. The message goes to stderr, which keeps stdout free for the
// result line.
int Fail(const std::string& message) {
  std::fprintf(stderr, "bm-sim: %s\n(bm-sim --help for usage)\n", message.c_str());
  return 2;
}

// The whole text as a finite number from lo to hi.
bool Number(const std::string& s, double lo, double hi, double& out) {
  // strtod skips leading white space by itself, so " 5" would pass without this test. Trailing
  // space is caught below, where the parse has to end at the terminator.
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old value would
  // make a good number fail.
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  // "12s" stops at the s and fails the first test, "1e999" fails on errno, and "inf" and "nan",
  // which strtod accepts, fail isfinite. out is written even on failure, so callers use it only
  // after true.
  return *end == '\0' && errno == 0 && std::isfinite(out) && out >= lo && out <= hi;
}

// The whole text as a whole number from lo to hi (digits only, no sign).
bool Whole(const std::string& s, unsigned long long lo, unsigned long long hi, unsigned long long& out) {
  // strtoull accepts a minus sign and wraps the value, so "-1" would become the largest number and
  // pass as a seed. Asking for a digit first shuts out signs and leading space.
  if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(s.c_str(), &end, 10);
  // A number too large for the type comes back as the maximum with errno set, so the errno test is
  // what rejects it when hi is that same maximum, as for --seed.
  return *end == '\0' && errno == 0 && out >= lo && out <= hi;
}

// Nothing inside the text is escaped; it is for messages only. An option whose value is absent
// shows up as "".
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }
// %g drops trailing zeros, so 300 prints as "300" and 12.5 as "12.5", where std::to_string would
// give 300.000000. It keeps six significant digits: 86399.75 prints as 86399.8.
std::string Text(double n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", n);
  return buf;
}

// After the final line: the signal that ended the run, else whether all that was asked got done.
int ExitCode(const HeadlessRun::Options& o, const HeadlessRun::Result& r) {
  // Follows the shell's convention of 128 plus the signal number: SIGINT (2) gives 130 and SIGTERM
  // (15) gives 143. It comes first, so a stopped run reports its signal and not a failed store or
  // screenshot.
  if (r.stoppedBy) return 128 + r.stoppedBy;
  // Storing is judged only when --data-dir was given; a run on the default folder does not fail
  // here.
  if (!o.dataDir.empty() && !r.progressStored) {
    std::fprintf(stderr, "bm-sim: the progress could not be stored in %s\n", o.dataDir.c_str());
    return 1;
  }
  if (!o.screenshot.empty() && !r.screenshotSaved) {
    std::fprintf(stderr, "bm-sim: no screenshot was written to %s\n", o.screenshot.c_str());
    return 1;
  }
  return 0;
}

// Zero means that no signal has come. It is atomic because the handler writes it while the run
// reads it through Options::stop.
std::atomic<int> g_stop{0};

// A handler may interrupt the program at any point, even inside malloc or printf, so it does no
// more than store the number. The run does the stopping and the printing.
void OnStop(int signal) { g_stop.store(signal); }

// SIGINT and SIGTERM end the run at the next frame; a file size limit makes writes fail (and the
// store says so) instead of killing the run.
void HandleSignals() {
  // Zeroed, so no flags are set: the handler stays installed after the first signal, and a second
  // Ctrl+C merely stores the number again.
  struct sigaction sa {};
  sa.sa_handler = OnStop;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

// Works in stages: read the options, check them against each other, load the layout and input
// files, run, then print and write. Everything up to the run leaves with 2 on a problem, before a
// frame is played.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  HeadlessRun::Options o;
  std::string inputFile, recordFile;
  bool sawAt = false, sawLevel = false, sawScene = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it as an option. At the end of the list it returns false and leaves out as it was.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--resources") {
      if (!value(v) || v.empty()) return Fail("--resources needs a folder");
      // Applied at once and not after the loop, so a --help further along the line already works
      // with this folder.
      engine::Resources::SetRoot(v);
    } else if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(HeadlessRun::LevelSets().c_str(), stdout);
      // Leaves in the middle of parsing: later arguments are not looked at and the checks between
      // options are skipped, so --help works without a level or scene.
      return 0;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return Fail("--data-dir needs a folder");
    } else if (a == "--seed") {
      unsigned long long n;
      // n has no start value; it is read only after Whole has returned true and so has filled it.
      if (!value(v) || !Whole(v, 0, UINT64_MAX, n))
        return Fail("--seed needs a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not " + Quoted(v));
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--scene") {
      unsigned long long n;
      if (!value(v) || !Whole(v, 0, 15, n)) return Fail("--scene needs a scene number from 0 to 15, not " + Quoted(v));
      o.scene = static_cast<int>(n);
      sawScene = true;
    } else if (a == "--level") {
      unsigned long long n;
      // An absent value counts as an absent colon, so both give the same message. "Normal:1" has
      // its colon at 6, which gives the set "Normal" and the number 1. The split is at the first
      // colon, so "A:B:1" fails because "B:1" is not a whole number.
      const auto colon = value(v) ? v.find(':') : std::string::npos;
      if (colon == std::string::npos || colon == 0 || !Whole(v.substr(colon + 1), 0, 999, n))
        return Fail("--level needs SET:NUM with NUM from 0 to 999, for example Normal:1, not " + Quoted(v));
      o.set = v.substr(0, colon);
      o.level = static_cast<int>(n);
      sawLevel = true;
    } else if (a == "--layout") {
      if (!value(o.layout) || o.layout.empty()) return Fail("--layout needs a file");
    } else if (a == "--input") {
      if (!value(inputFile) || inputFile.empty()) return Fail("--input needs a file");
    } else if (a == "--autopilot") {
      o.autopilot = true;
    } else if (a == "--collect-coins") {
      o.collectCoins = true;
    } else if (a == "--measuring") {
      o.measuring = true;
    } else if (a == "--record") {
      if (!value(recordFile) || recordFile.empty()) return Fail("--record needs a file");
      // The run gets only the flag; the path stays in main, which writes the file from
      // Result::sent when the run is over.
      o.record = true;
    } else if (a == "--seconds") {
      // Number's range includes its lower end, so zero is turned away separately. The value goes
      // straight into o.seconds, which keeps its default when the option is not given.
      if (!value(v) || !Number(v, 0, HeadlessRun::kMaxSeconds, o.seconds) || o.seconds == 0)
        return Fail("--seconds needs a number above 0 and at most 86400 (a day), not " + Quoted(v));
    } else if (a == "--events") {
      o.events = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return Fail("--screenshot needs a file");
    } else if (a == "--at") {
      if (!value(v) || !Number(v, 0, HeadlessRun::kMaxSeconds, o.at))
        return Fail("--at needs a time in seconds from 0 to 86400, not " + Quoted(v));
      // A flag is needed because --at 0 is a valid time and the number alone cannot tell whether
      // the option was given.
      sawAt = true;
    } else {
      return Fail("unknown argument \"" + a + "\"");
    }
  }
  // The checks between options wait until the whole line is read, so the options may come in any
  // order.
  if (sawScene && sawLevel) return Fail("--scene and --level exclude each other");
  if (!sawScene && !sawLevel) return Fail("give --level SET:NUM or --scene N");
  if (o.collectCoins && !o.autopilot) return Fail("--collect-coins steers the autopilot: give --autopilot");
  if (o.measuring && !sawLevel) return Fail("--measuring prepares a level: give --level");
  // True when exactly one of the two was given: the ! turns the file name into a bool, which is
  // then compared with sawAt.
  if (!o.screenshot.empty() != sawAt) return Fail("--screenshot and --at go together");
  // Without --seconds this compares with the default length, so --at 400 alone is refused when the
  // default is 300.
  if (sawAt && o.at > o.seconds)
    return Fail("--at " + Text(o.at) + " lies after the end of the run (--seconds " + Text(o.seconds) + ")");
  // Has to follow the loop, where --resources may have changed the root.
  if (const std::string problem = engine::Resources::RootProblem(); !problem.empty()) return Fail(problem);
  if (!o.layout.empty() && !sawLevel) return Fail("--layout plays in place of a level: give --level");
  if (!o.layout.empty()) {
    const std::vector<std::string> problems = HeadlessRun::LayoutProblems(o.layout);
    // rfind with position 0 tests whether the text starts with the file's name and a colon. A lone
    // problem that does not is the whole message; otherwise the problems are printed one a line,
    // then counted, so three give three lines and "has 3 problems".
    if (problems.size() == 1 && problems[0].rfind(o.layout + ":", 0) != 0) return Fail(problems[0]);
    for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty())
      return Fail("the layout file " + o.layout + " has " + std::to_string(problems.size()) + " problem" +
                  (problems.size() == 1 ? "" : "s"));
  }
  if (!inputFile.empty()) {
    std::ifstream in(inputFile, std::ios::binary);
    if (!in) return Fail("cannot read the input file " + inputFile);
    std::stringstream text;
    // An empty file inserts nothing and sets the fail bit on text, but str() still returns the
    // empty string, so the parser gets to judge it.
    text << in.rdbuf();
    std::string error;
    if (!HeadlessRun::ParseInput(text.str(), o.input, error)) return Fail(inputFile + ":" + error);
  }
  // Comes last because it judges the finished options, with the timeline already parsed into
  // o.input.
  if (const std::string problem = HeadlessRun::Check(o); !problem.empty()) return Fail(problem);

  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  // Until here Ctrl+C ends the process in the usual way. From here it only sets g_stop, so the
  // pointer to it has to be in the options before Run starts.
  HandleSignals();
  o.stop = &g_stop;
  const HeadlessRun::Result r = HeadlessRun::Run(o);
  if (!r.error.empty()) return Fail(r.error);
  std::printf("%s\n", HeadlessRun::Json(r).c_str());
  // stdout is buffered in full when it goes to a pipe or file; flushing puts the result line out
  // before the recording is written and before later messages on stderr.
  std::fflush(stdout);
  if (!recordFile.empty()) {
    std::ofstream out(recordFile, std::ios::binary | std::ios::trunc);
    out << "# recorded by bm-sim: seconds from the level's start, then the command\n" << HeadlessRun::Timeline(r.sent);
    // One test covers opening, writing and flushing: a failed open sets the fail bit, the output
    // above then does nothing, and the bit is still set here. Without the flush a full disk could
    // go unnoticed until the destructor, which reports nothing.
    if (!out.flush()) {
      std::fprintf(stderr, "bm-sim: cannot write the recorded timeline to %s\n", recordFile.c_str());
      return 1;
    }
  }
  return ExitCode(o, r);
}
