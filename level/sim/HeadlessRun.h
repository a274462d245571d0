#pragma once
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL_events.h>

#include "foundation/Point.h"

// One run of the real game without a window, as fast as the machine allows: a level (or a
// scene) played by an input timeline or by the autopilot, with the event trace, a screenshot
// and the result. The headless runner's command line, the scenario tests and the benchmarks
// all play through it.
namespace HeadlessRun {

// One line of an input timeline: at `seconds` a command, a key press, a click at a point or a
// click on a shown interface node.
struct TimedInput {
  enum class Kind { Command, Key, Click, Press };
  double seconds = 0;
  Kind kind = Kind::Command;
  std::string name;  // command or key name, or the node's name or path
  float x = 0, y = 0;
  int line = 0;  // in the timeline's text
};

// Reads "SECONDS COMMAND", "SECONDS key NAME", "SECONDS click X Y" and "SECONDS press NAME"
// lines (blank lines and lines starting with '#' skipped). False with "LINE: message" in error
// for a bad line.
bool ParseInput(const std::string& text, std::vector<TimedInput>& out, std::string& error);

// Plays timeline lines into the game as a player's keys, pointer and the command bus would:
// a key's or a click's up follows in the next frame. Shared by the runner and the screen tests.
class InputPlayer {
 public:
  // False when a press finds no such node shown.
  bool Send(const TimedInput& in);
  // Before each frame: the ups of the frame before; true when there were some.
  bool Release();

 private:
  void Click(float x, float y);
  std::vector<SDL_Event> release_;
};

struct Options {
  std::string dataDir;  // empty: the user's data folder
  std::optional<uint64_t> seed;
  int scene = -1;   // a scene to run, or
  std::string set;  // a level to play (set and number)
  int level = 0;
  std::string layout;  // a level file played in place of the level's own layout
  std::vector<TimedInput> input;
  bool autopilot = false;  // steers until the level ends; with input lines, they drive the screens
  bool collectCoins = false;  // the autopilot fetches each coin on the lawn before it cuts on
  // Before the level opens, the data folder is made to hold what a player who cleared every
  // earlier level of the set once has: those levels open, the fuel and reward skills they
  // raised, the normal battery; no power-up learned, so the fuel left is the tank's alone.
  bool measuring = false;
  bool record = false;  // keep the commands sent (Result::sent)
  double seconds = 300;    // at most, from the moment the level (or scene) is live
  bool events = false;     // trace every event-bus dispatch
  std::string screenshot;  // PNG written at `at` seconds
  double at = 0;
  std::FILE* out = stdout;  // where the trace goes
  // Set (to the signal's number) from outside to end the run at the next frame.
  const std::atomic<int>* stop = nullptr;
  // Called after every frame of play, with the seconds since the level went live (benchmarks).
  std::function<void(double)> afterFrame;
};

// The longest run, in seconds: a day.
inline constexpr double kMaxSeconds = 24 * 60 * 60;

struct Result {
  int scene = -1;
  std::string set;
  int level = 0;
  std::string result = "running";  // "levelClear", "outOfFuel" or "running"
  int stars = 0;
  double seconds = 0;
  float fuel = 0;
  int coins = 0;
  int coinsTaken = 0;  // coins the mower took on the lawn
  std::optional<Modules::Point> cell;  // the mower's cell at the end
  // The endless set: lawns cleared in the run and its grass count.
  int lawns = 0;
  int grass = 0;
  bool screenshotSaved = false;
  double simulated = 0;  // real seconds the game lived through, the opening of the level included
  std::string error;     // set when the run could not start
  int stoppedBy = 0;     // the stop signal that ended the run, if one did
  bool progressStored = true;  // false when the progress could not be kept in its file
  // With Options::record: every command sent, by the timeline or the autopilot, at the start of
  // the frame it was sent in (rounded down to the millisecond, so a replay sends it in that frame).
  std::vector<TimedInput> sent;
};

// A timeline of commands as ParseInput reads it: "SECONDS COMMAND", one a line.
std::string Timeline(const std::vector<TimedInput>& commands);

// Problems with the options that make the run impossible (unknown set, level out of range, no
// layout file, a layout file with problems, a scene not in the table, a bad --layout file); empty
// when fine.
std::string Check(const Options& options);

// What the level checker finds in a layout file, as "FILE:LINE: message" lines; one line without
// a place when the file cannot be read. Empty when the file is good.
std::vector<std::string> LayoutProblems(const std::string& file);

// The level sets, one a line, each with the levels that have a file ("Normal: 1 to 7 (of 108)").
std::string LevelSets();

Result Run(const Options& options);

// The final line: {"scene":N,"set":"Normal","level":1,"result":"levelClear","stars":N,
// "seconds":S,"fuel":F,"coins":N,"coinsTaken":N,"cell":[X,Z]} ("cell" only when there is a mower);
// on the endless set "lawns":N,"grass":N follow.
std::string Json(const Result& r);

}  // namespace HeadlessRun
