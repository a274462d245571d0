// Whole-process figures of the game and bm-sim, measured from outside as a player's machine sees
// them: each run is a fresh process with a fresh HOME, the windowed ones on their own Xvfb at
// 1280 x 720 (software GL, LP_NUM_THREADS=4) whose screen is read from its frame-buffer file.
// Without Xvfb the windowed runs use SDL's offscreen driver, and the first frame is the one the
// game says it finished; with neither, those figures are skipped.
//   BM_Startup          "before_main_s" (exec to main), "first_frame_s" (exec to the first
//                       non-black pixel on the screen), "level_live_s" (exec to the first frame
//                       of the level scene, for --level Normal:1); targets: first frame <= 0.30 s
//   BM_HomeAtRest       "rss_home_mb" after 10 s at rest next to "bare_gl_rss_mb" (glxgears when
//                       there is one, else this program's own window that only clears): <= 110 MB
//                       and at most 25 MB above it; "rss_home_shown_mb" 3 s after home showed;
//                       "idle_cpu_pct" over 10 s from 5 s after home showed (<= 5 %) and
//                       "home_frames_drawn" in them
//   BM_LevelMemory      "rss_level_mb" in Normal:7 (<= 140 MB)
//   BM_SimClearsLevel7  bm-sim's autopilot clear of Normal:7, whole process; "speedup" over
//                       real time (>= 500), the median of five
// The game says when it reached main, its first frame, each scene and each drawn frame on stderr
// when BM_STARTUP_TRACE is set. `bench_app_process --bare-gl` is the bare GL window itself.
#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// A child process with its stdout and stderr read through one pipe.
struct Child {
  pid_t pid = -1;
  int out = -1;
  Clock::time_point started;
  std::string pending;

  // Starts argv[0] with the environment changed by `set` (NAME=VALUE) and `drop` (NAME).
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& set,
             const std::vector<std::string>& drop = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string kv = *e;
      const std::string name = kv.substr(0, kv.find('='));
      bool keep = true;
      for (const std::string& s : set) keep = keep && s.substr(0, s.find('=')) != name;
      for (const std::string& d : drop) keep = keep && d != name;
      if (keep) env.push_back(kv);
    }
    env.insert(env.end(), set.begin(), set.end());
    std::vector<char*> cargv, cenv;
    for (const std::string& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) cenv.push_back(const_cast<char*>(e.c_str()));
    cargv.push_back(nullptr);
    cenv.push_back(nullptr);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    started = Clock::now();
    const int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out = fds[0];
    if (rc != 0) pid = -1;
    return rc == 0;
  }

  // Reads what is there within `ms`; false at end of output.
  bool Read(int ms, std::vector<std::string>* lines) {
    pollfd p{out, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return true;
    char buf[4096];
    const ssize_t n = read(out, buf, sizeof buf);
    if (n <= 0) return false;
    pending.append(buf, static_cast<size_t>(n));
    for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
      if (lines) lines->push_back(pending.substr(0, nl));
      pending.erase(0, nl + 1);
    }
    return true;
  }

  // Seconds from the start to the line, or a negative number if it did not come within `limit`.
  double WaitForLine(const std::string& line, double limit) {
    std::vector<std::string> lines;
    while (Since(started) < limit) {
      if (!Read(5, &lines)) return -1;
      for (const std::string& l : lines)
        if (l == line) return Since(started);
      lines.clear();
    }
    return -1;
  }

  // Keeps the pipe from filling while time passes.
  void Drain(double seconds) {
    const auto t0 = Clock::now();
    while (Since(t0) < seconds)
      if (!Read(20, nullptr)) usleep(20000);
  }

  void Stop() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto t0 = Clock::now();
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (Since(t0) > 5) kill(pid, SIGKILL);
      Read(20, nullptr);
    }
    close(out);
    pid = -1;
  }

  ~Child() { Stop(); }
};

// Resident memory in MB, and CPU seconds so far (all threads).
double ResidentMb(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(f, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return -1;
}
double CpuSeconds(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::istringstream rest(all.substr(all.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i)
    if (i >= 14) ticks += std::stod(field);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A program of that name on PATH.
bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string d; std::getline(dirs, d, ':');)
    if (!d.empty() && access((fs::path(d) / name).c_str(), X_OK) == 0) return true;
  return false;
}

// Where the windowed runs draw: one Xvfb for the program, its screen mapped from the file it
// keeps it in; else SDL's offscreen driver.
class Screen {
 public:
  static Screen& Get() {
    static Screen screen;
    return screen;
  }
  bool xvfb() const { return pixels_ != nullptr; }
  // The environment of a windowed child, and the names to take out of it.
  std::vector<std::string> Env() const {
    if (xvfb()) return {"DISPLAY=" + display_, "LP_NUM_THREADS=4"};
    return {"SDL_VIDEODRIVER=offscreen", "LP_NUM_THREADS=4"};
  }
  std::vector<std::string> Drop() const {
    std::vector<std::string> d{"WAYLAND_DISPLAY"};
    if (xvfb()) d.push_back("SDL_VIDEODRIVER");
    else d.push_back("DISPLAY");
    return d;
  }

  // True when any pixel has a channel of 16 or more (never without Xvfb).
  bool NonBlack() const {
    if (!pixels_) return false;
    const auto* p = reinterpret_cast<const uint32_t*>(pixels_);
    for (size_t i = 0; i < count_; ++i)
      if (p[i] & 0x00F0F0F0u) return true;
    return false;
  }
  // Waits for the screen to be black again after a window closed.
  void WaitBlack() const {
    const auto t0 = Clock::now();
    while (NonBlack() && Since(t0) < 5) usleep(10000);
  }

 private:
  Screen() {
    if (!OnPath("Xvfb")) return;
    dir_ = fs::temp_directory_path() / ("bm-bench-xvfb-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    const std::string dpy = (dir_ / "display").string();
    // The display number Xvfb picks comes back through fd 3, here a file.
    const std::string cmd = "exec Xvfb -displayfd 3 -screen 0 1280x720x24 -br -nolisten tcp -fbdir " +
                            dir_.string() + " 3>" + dpy + " 2>/dev/null";
    if (!xvfb_.Start({"/bin/sh", "-c", cmd}, {})) return;
    const auto t0 = Clock::now();
    while (Since(t0) < 10) {
      std::ifstream f(dpy);
      std::string n;
      if (f >> n && fs::exists(dir_ / "Xvfb_screen0")) {
        display_ = ":" + n;
        break;
      }
      usleep(20000);
    }
    if (display_.empty()) return;
    const int fd = open((dir_ / "Xvfb_screen0").c_str(), O_RDONLY);
    if (fd < 0) return;
    struct stat st {};
    fstat(fd, &st);
    void* map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (map == MAP_FAILED) return;
    // An XWD file: a big-endian header (its size, then at word 19 the colour count), the
    // colours, then the pixels at 32 bits each.
    const auto* h = static_cast<const unsigned char*>(map);
    auto word = [h](int i) {
      return static_cast<uint32_t>(h[4 * i] << 24 | h[4 * i + 1] << 16 | h[4 * i + 2] << 8 | h[4 * i + 3]);
    };
    const size_t offset = word(0) + word(19) * 12;
    pixels_ = h + offset;
    count_ = (static_cast<size_t>(st.st_size) - offset) / 4;
  }
  ~Screen() {
    xvfb_.Stop();
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  Child xvfb_;
  fs::path dir_;
  std::string display_;
  const unsigned char* pixels_ = nullptr;
  size_t count_ = 0;
};

// A windowed game with a fresh HOME.
struct Game {
  Child child;
  fs::path home;

  bool Start(const std::vector<std::string>& args) {
    home = fs::temp_directory_path() / ("bm-bench-home-" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    std::vector<std::string> argv{BM_GAME_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = Screen::Get().Env();
    env.insert(env.end(), {"HOME=" + home.string(), "BM_STARTUP_TRACE=1"});
    std::vector<std::string> drop = Screen::Get().Drop();
    drop.insert(drop.end(), {"XDG_DATA_HOME", "XDG_CONFIG_HOME"});
    return child.Start(argv, env, drop);
  }
  ~Game() {
    child.Stop();
    std::error_code ec;
    fs::remove_all(home, ec);
    Screen::Get().WaitBlack();
  }
};

// The resident memory of a bare GL program on the same screen: glxgears on Xvfb, else this
// program's own clearing window.
double BareGlResidentMb() {
  Child c;
  const bool gears = Screen::Get().xvfb() && OnPath("glxgears");
  const std::vector<std::string> argv =
      gears ? std::vector<std::string>{"/bin/sh", "-c", "exec glxgears"}
            : std::vector<std::string>{fs::read_symlink("/proc/self/exe").string(), "--bare-gl"};
  if (!c.Start(argv, Screen::Get().Env(), Screen::Get().Drop())) return -1;
  c.Drain(3);
  const double mb = ResidentMb(c.pid);
  c.Stop();
  Screen::Get().WaitBlack();
  return mb;
}

void BM_Startup(benchmark::State& state) {
  double beforeMain = 0, firstFrame = 0, levelLive = 0;
  for (auto _ : state) {
    Game g;
    if (!g.Start({"--level", "Normal:1"})) {
      state.SkipWithError("the game did not start");
      return;
    }
    std::vector<std::string> lines;
    double mainAt = -1, shownAt = -1, liveAt = -1;
    while (Since(g.child.started) < 20 && (shownAt < 0 || liveAt < 0)) {
      if (shownAt < 0 && Screen::Get().NonBlack()) shownAt = Since(g.child.started);
      if (!g.child.Read(1, &lines)) break;
      for (const std::string& l : lines) {
        if (l == "startup main") mainAt = Since(g.child.started);
        if (l == "startup first-frame" && !Screen::Get().xvfb()) shownAt = Since(g.child.started);
        if (l == "startup scene 3") liveAt = Since(g.child.started);
      }
      lines.clear();
    }
    if (mainAt < 0 || shownAt < 0 || liveAt < 0) {
      state.SkipWithError("the game did not reach its level");
      return;
    }
    beforeMain += mainAt;
    firstFrame += shownAt;
    levelLive += liveAt;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["before_main_s"] = beforeMain / n;
  state.counters["first_frame_s"] = firstFrame / n;
  state.counters["level_live_s"] = levelLive / n;
}
BENCHMARK(BM_Startup)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_HomeAtRest(benchmark::State& state) {
  for (auto _ : state) {
    const double bare = BareGlResidentMb();
    Game g;
    if (!g.Start({}) || g.child.WaitForLine("startup scene 1", 30) < 0) {
      state.SkipWithError("the game did not reach home");
      return;
    }
    g.child.Drain(3);  // home's loads settle
    state.counters["rss_home_shown_mb"] = ResidentMb(g.child.pid);
    g.child.Drain(2);  // and its opening moves end (the mower bobs its first three seconds)
    const double cpu0 = CpuSeconds(g.child.pid);
    std::vector<std::string> lines;
    const auto t0 = Clock::now();
    while (Since(t0) < 10)
      if (!g.child.Read(20, &lines)) break;
    state.counters["idle_cpu_pct"] = (CpuSeconds(g.child.pid) - cpu0) / Since(t0) * 100.0;
    state.counters["rss_home_mb"] = ResidentMb(g.child.pid);  // at rest
    int drawn = 0;
    for (const std::string& l : lines) drawn += l == "startup drawn";
    state.counters["home_frames_drawn"] = drawn;
    state.counters["bare_gl_rss_mb"] = bare;
  }
}
BENCHMARK(BM_HomeAtRest)->Iterations(1)->Unit(benchmark::kSecond);

void BM_LevelMemory(benchmark::State& state) {
  for (auto _ : state) {
    Game g;
    if (!g.Start({"--level", "Normal:7"}) || g.child.WaitForLine("startup scene 3", 30) < 0) {
      state.SkipWithError("the game did not reach its level");
      return;
    }
    g.child.Drain(3);
    state.counters["rss_level_mb"] = ResidentMb(g.child.pid);
  }
}
BENCHMARK(BM_LevelMemory)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SimClearsLevel7(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("bm-bench-sim-" + std::to_string(getpid()));
  for (auto _ : state) {
    fs::remove_all(dir);
    Child c;
    c.Start({BM_SIM_EXE, "--data-dir", dir.string(), "--level", "Normal:7", "--autopilot", "--seed", "1",
             "--seconds", "300"},
            {});
    std::vector<std::string> lines;
    while (c.Read(50, &lines)) {
    }
    int status = 0;
    waitpid(c.pid, &status, 0);
    const double wall = Since(c.started);
    close(c.out);
    c.pid = -1;
    state.SetIterationTime(wall);
    double played = 0;
    for (const std::string& l : lines)
      if (l.find("\"levelClear\"") != std::string::npos) played = std::stod(l.substr(l.find("\"seconds\":") + 10));
    if (played <= 0) {
      state.SkipWithError("Normal:7 was not cleared");
      break;
    }
    state.counters["speedup"] = played / wall;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_SimClearsLevel7)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A window that only clears, 60 times a second: what any GL program on this driver holds.
int BareGl() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare GL", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_GLContext gl = w ? SDL_GL_CreateContext(w) : nullptr;
  if (!gl) return 1;
  for (bool quit = false; !quit;) {
    for (SDL_Event e; SDL_PollEvent(&e);) quit = quit || e.type == SDL_QUIT;
    glClearColor(0.2f, 0.4f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(w);
    SDL_Delay(16);
  }
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare-gl") == 0) return BareGl();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
