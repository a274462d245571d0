#include "app/GameApp.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/CanvasSystem.h"
#include "foundation/EventManager.h"
#include "foundation/GameScenes.h"
#include "foundation/LevelManager.h"
#include "foundation/ProgressNotice.h"
#include "foundation/ScenesList.h"
#include "foundation/SettingsFile.h"
#include "foundation/StateItemForPlatform.h"
#include "level/flow/LayoutStandIn.h"
#include "level/flow/LevelScene.h"
#include "services/OutsideServices.h"
#include "ui/MenuScenes.h"
#include "ui/settings/ScreenResolutionsController.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr double kRestFrame = 1.0 / 20.0;

bool OpenLevelFromOptions(const AppOptions& o) {
  // Any level of a set opens directly, locked or not: a player's shortcut and a tester's.
  const int count = LevelManager::NumLevelsOfType(o.levelSet);
  const bool endless = o.levelSet == LevelManager::DYNAMICAL;
  const bool inRange = endless ? o.levelNumber == 0 : (o.levelNumber >= 1 && o.levelNumber <= count);
  if (!inRange) {
    std::fprintf(stderr, "brackenmoor: there is no level %s:%d\n", o.levelSet.c_str(), o.levelNumber);
    return false;
  }
  return LevelManager::OpenLevelNum(o.levelNumber, o.levelSet);
}

// Said on stderr, and in a box when there is a screen to show it on.
int StartFailed(const AppOptions& o, const std::string& why) {
  std::fprintf(stderr, "brackenmoor: %s\n", why.c_str());
  if (!o.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brackenmoor", why.c_str(), nullptr);
  return 1;
}

// The store in the user's data folder or the one given; false when there is no folder.
bool OpenProgress(const AppOptions& o, engine::Storage& store) {
  const std::string dataDir = o.dataDir.empty() ? engine::Storage::DefaultDataDir() : o.dataDir;
  if (dataDir.empty())
    engine::Log::Warning("No data folder: progress is kept in memory for this run only");
  else
    store.OpenDataDir(dataDir);  // says itself what went wrong
  engine::Storage::SetCurrent(&store);
  return !dataDir.empty();
}

// A word to the player when the store could not be opened as it should.
void NoticeProgress(const AppOptions& o, const engine::Storage& store, bool hasFolder) {
  if (const std::string notice = ProgressNotice::TextFor(store, hasFolder); !notice.empty() && !o.headless)
    ProgressNotice::Show(notice);
}

// A headless run asked to keep progress in a folder fails when it could not.
int ExitCode(const AppOptions& o, const engine::Storage& store) {
  if (!o.headless || o.dataDir.empty() || (store.IsOpen() && store.failedWrites() == 0)) return 0;
  std::fprintf(stderr, "brackenmoor: the progress could not be stored in %s\n", o.dataDir.c_str());
  return 1;
}

// With BM_STARTUP_TRACE set, a windowed run says on stderr when its first frame is done, when
// each scene has shown its first frame and each frame it drew, for the start-up and idle
// benchmark to time from outside.
class StartupTrace {
 public:
  explicit StartupTrace(const engine::RenderSystem& render)
      : render_(render), on_(std::getenv("BM_STARTUP_TRACE") != nullptr) {}
  void AfterFrame() {
    if (!on_) return;
    if (frames_++ == 0) std::fputs("startup first-frame\n", stderr);
    const int scene = engine::SceneManager::ActiveSceneIndex();
    if (scene != scene_) std::fprintf(stderr, "startup scene %d\n", scene);
    scene_ = scene;
    if (render_.framesDrawn() != drawn_) std::fputs("startup drawn\n", stderr);
    drawn_ = render_.framesDrawn();
  }

 private:
  const engine::RenderSystem& render_;
  bool on_;
  long frames_ = 0;
  int scene_ = -1;
  int drawn_ = 0;
};

void PrintExitLine() {
  std::printf("{\"scene\":%d}\n", engine::SceneManager::ActiveSceneIndex());
  std::fflush(stdout);
}
}  // namespace

int RunGame(const AppOptions& o) {
  if (o.headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Audio::SetHeadless(true);
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "brackenmoor: SDL could not start: %s\n", SDL_GetError());
    return 1;
  }
  if (!o.resources.empty()) engine::Resources::SetRoot(o.resources);
  if (const std::string problem = engine::Resources::RootProblem(); !problem.empty()) {
    const int code = StartFailed(o, problem);
    SDL_Quit();
    return code;
  }
  if (!o.layout.empty()) {
    // A tester's file: each problem by its place, and no game on a broken one.
    const std::vector<std::string> problems = LayoutStandIn::Problems(o.layout);
    for (const std::string& p : problems) std::fprintf(stderr, "brackenmoor: %s\n", p.c_str());
    if (!problems.empty()) {
      SDL_Quit();
      return 2;
    }
  }
  // With a window, the splash's picture is on the screen before anything else is made; its
  // painting starts now, while the window and GL start.
  const bool splashFirst = !o.headless;
  engine::World world;
  engine::Storage store;
  // The store first, since the window opens as it was left; the word about the store and the
  // outside services wait behind the splash.
  const bool hasFolder = OpenProgress(o, store);
  engine::WindowOptions wo;
  if (o.fullscreen) wo.mode = engine::FullScreenMode::FullScreenWindow;
  if (!o.headless && !o.fullscreen && !o.windowed) ScreenResolutionsController::ApplyRemembered(wo);
  if (splashFirst) PrepareSplashArt(wo.width, wo.height);
  auto startServices = [&] {
    NoticeProgress(o, store, hasFolder);
    OutsideServices::Start(SettingsFile::Load());
  };
  if (!splashFirst) startServices();
  StateItemForPlatform::EditorMode = o.editor;
  // --windowed wins over the first launch's full screen.
  ScreenResolutionsController::SwitchOnFirstLaunch = !o.windowed && !o.headless;
  if (o.events) {
    EventManager::SetDispatchObserver(
        [](const std::string& name) { std::printf("%.3f %s\n", engine::Time::realtimeSinceStartup(), name.c_str()); });
  }

  // Input first, so a frame sees this frame's keys; the interface before drawing.
  engine::Window window;
  engine::InputSystem input;
  engine::Input::Init();
  engine::RenderSystem render;
  engine::Input::SetOtherEventListener([&world, &window, &render](const SDL_Event& e) {
    if (e.type == SDL_QUIT) world.RequestQuit();
    // Uncovered or resized: what the window shows is drawn again even when nothing changed.
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                      e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                      e.window.event == SDL_WINDOWEVENT_SHOWN))
      render.Invalidate();
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SendFocus(true);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SendFocus(false);
    if (window.isOpen() && window.HandleEvent(e)) world.RequestQuit();
  });
  world.AddSystem(&input);
  engine::CanvasSystem::Attach(world);
  if (!o.headless) {
    if (!window.Open(wo)) {
      std::fprintf(stderr, "brackenmoor: no window could be opened: %s\n", SDL_GetError());
      return 1;
    }
    window.SetTargetFrameRate(60);
    render.Attach(&window);
    world.AddSystem(&render);
  }

  RegisterMenuScenes();
  LayoutStandIn::RegisterLevelScene(o.layout, o.levelSet, o.levelNumber);
  RegisterGameScenes();
  world.LoadSceneNow(0);  // the splash scene hands over to home through the preloader
  StartupTrace trace(render);
  if (splashFirst) {
    world.Frame(kFrame);
    trace.AfterFrame();
    startServices();
  }
  if (!o.levelSet.empty() && !OpenLevelFromOptions(o)) return 2;
  if (o.headless) {
    // As fast as the machine allows, on the world's own clock.
    const double limit = o.seconds.value_or(60.0 * 60.0 * 24.0);
    world.RunFor(limit, kFrame);
    PrintExitLine();
  } else {
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!world.QuitRequested()) {
      const Uint64 now = SDL_GetPerformanceCounter();
      double dt = static_cast<double>(now - last) / freq;
      last = now;
      if (dt > 0.25) dt = 0.25;  // a stall (dragging the window) is not game time
      world.Frame(dt);
      trace.AfterFrame();
#if defined(__GLIBC__)
      // Loading what is on the screen leaves free pages all through the heap: a screen at rest
      // hands them back.
      if (render.cameToRest()) malloc_trim(0);
#endif
      // At rest the world looks in a few times a second (a wait may end, a tween begin) and
      // wakes at once for the player; anything on the move runs at the full rate again.
      if (render.atRest())
        window.WaitForEventOr(kRestFrame);
      else
        window.WaitForNextFrame();
    }
  }
  world.SendQuit();
  world.RemoveSystem(&render);
  world.RemoveSystem(&input);
  render.Detach();
  engine::Input::SetOtherEventListener(nullptr);
  EventManager::SetDispatchObserver(nullptr);
  engine::Audio::Close();
  if (window.isOpen()) ScreenResolutionsController::RememberScreen();
  engine::Storage::SetCurrent(nullptr);
  window.Close();
  const int code = ExitCode(o, store);
  SDL_Quit();
  return code;
}
