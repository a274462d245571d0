#include "level/sim/HeadlessRun.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/CanvasSystem.h"
#include "foundation/Balance.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/GameScenes.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "foundation/StartsData.h"
#include "level/sim/Autopilot.h"
#include "level/input/ControlManager.h"
#include "level/flow/Game.h"
#include "level/flow/LevelScene.h"
#include "level/mower/Turfer.h"

namespace HeadlessRun {
namespace {

// One physics step a frame: as fast as the machine allows, and every step still seen.
constexpr double kFrame = 0.02;
// The level scene opens through the preloader; it is live well within this.
constexpr double kLoadLimit = 30;

bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event MouseEvent(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = static_cast<Sint32>(x);
    e.motion.y = static_cast<Sint32>(y);
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
  }
  return e;
}

}  // namespace

bool ParseInput(const std::string& text, std::vector<TimedInput>& out, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty() || w[0][0] == '#') continue;
    auto bad = [&](const std::string& why) {
      error = std::to_string(number) + ": " + why;
      return false;
    };
    TimedInput in;
    if (!ParseNumber(w[0], in.seconds) || in.seconds < 0) return bad("\"" + w[0] + "\" is not a time in seconds");
    if (w.size() < 2) return bad("a time needs a command");
    if (w[1] == "key") {
      if (w.size() != 3) return bad("\"key\" takes one key name");
      if (engine::Input::KeyFromName(w[2]) == SDLK_UNKNOWN) return bad("unknown key \"" + w[2] + "\"");
      in.kind = TimedInput::Kind::Key;
      in.name = w[2];
    } else if (w[1] == "click") {
      double x, y;
      if (w.size() != 4 || !ParseNumber(w[2], x) || !ParseNumber(w[3], y)) return bad("\"click\" takes X and Y");
      in.kind = TimedInput::Kind::Click;
      in.x = static_cast<float>(x);
      in.y = static_cast<float>(y);
    } else {
      if (w.size() != 2) return bad("a command takes nothing after it");
      if (!Controls::ControlManager::CommandFromName(w[1])) return bad("unknown command \"" + w[1] + "\"");
      in.name = w[1];
    }
    out.push_back(in);
  }
  std::stable_sort(out.begin(), out.end(), [](const TimedInput& a, const TimedInput& b) { return a.seconds < b.seconds; });
  return true;
}

std::string Check(const Options& o) {
  if (o.scene >= 0) {
    if (o.scene > ScenesList::SUPER_LEVELS) return "scene " + std::to_string(o.scene) + " is not in the scene table";
    return "";
  }
  if (o.set.empty()) return "";
  if (o.set == LevelManager::DYNAMICAL) return "the endless set \"Dynamical\" has no level files to play yet";
  const int count = LevelManager::NumLevelsOfType(o.set);
  if (count == 0) return "unknown level set \"" + o.set + "\"";
  if (o.level < 1 || o.level > count)
    return "level " + std::to_string(o.level) + " is not in \"" + o.set + "\" (1 to " + std::to_string(count) + ")";
  const std::string path = Game::LayoutPath(o.set, o.level) + ".json";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::path(engine::Resources::Root()) / path, ec))
    return "no level file " + path;
  return "";
}

std::string Json(const Result& r) {
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "{\"scene\":%d,\"set\":\"%s\",\"level\":%d,\"result\":\"%s\",\"stars\":%d,\"seconds\":%.3f,"
                "\"fuel\":%.3f,\"coins\":%d}",
                r.scene, r.set.c_str(), r.level, r.result.c_str(), r.stars, r.seconds, static_cast<double>(r.fuel),
                r.coins);
  return buf;
}

Result Run(const Options& o) {
  Result r;
  r.set = o.set;
  r.level = o.level;
  r.error = Check(o);
  if (!r.error.empty()) return r;

  const bool drawing = !o.screenshot.empty();
  // A screenshot needs GL: the offscreen driver gives it without a display.
  SDL_setenv("SDL_VIDEODRIVER", drawing ? "offscreen" : "dummy", drawing ? 1 : 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    r.error = std::string("SDL could not start: ") + SDL_GetError();
    return r;
  }
  engine::Input::Init();
  engine::Input::Reset();
  if (o.seed) engine::Random::Seed(*o.seed);

  {
    engine::Storage store;
    engine::World world;
    const std::string dataDir = o.dataDir.empty() ? engine::Storage::DefaultDataDir() : o.dataDir;
    if (dataDir.empty() || !store.OpenDataDir(dataDir))
      engine::Log::Warning("No data folder: progress is kept in memory for this run only");
    engine::Storage* previousStore = engine::Storage::SetCurrent(&store);
    LevelManager::ResetState();
    Data::StartsData::CalcTotalStars();

    engine::InputSystem input;
    world.AddSystem(&input);
    // The interface layer lays out and draws; headless it is needed only for a picture or a click.
    const bool clicks = std::any_of(o.input.begin(), o.input.end(),
                                    [](const TimedInput& in) { return in.kind == TimedInput::Kind::Click; });
    if (drawing || clicks) engine::CanvasSystem::Attach(world);
    engine::Window window;
    engine::RenderSystem render;
    if (drawing) {
      engine::WindowOptions wo;
      wo.headless = true;
      wo.vsync = false;
      if (window.Open(wo) && render.Attach(&window)) {
        render.swapBuffers = false;
      } else {
        engine::Log::Warning("No GL for the screenshot: nothing is drawn");
      }
    }

    engine::SceneManager::RegisterScene(ScenesList::GAME_SCENE, "GameScene", BuildLevelScene);
    RegisterGameScenes();

    double origin = 0;
    bool live = false;
    auto now = [&] { return std::max(0.0, engine::Time::realtimeSinceStartup() - origin); };
    std::string result;
    int stars = 0;
    double resultAt = 0;
    EventManager::SetDispatchObserver([&](const std::string& name) {
      if (o.events) std::fprintf(o.out, "%.3f %s\n", live ? now() : 0.0, name.c_str());
      if (!result.empty()) return;
      if (name == GameEvents::LEVEL_CLEAR) {
        result = name;
        stars = Turfer::GetNumStars();
        resultAt = now();
      } else if (name == GameEvents::OUT_OF_FUEL) {
        result = name;
        resultAt = now();
      }
    });

    if (o.scene >= 0) {
      live = world.LoadSceneNow(o.scene);
    } else if (!o.set.empty()) {
      LevelManager::OpenLevelNum(o.level, o.set);
      while (engine::Time::realtimeSinceStartup() < kLoadLimit &&
             !(engine::SceneManager::ActiveSceneIndex() == ScenesList::GAME_SCENE && Game::Instance()))
        world.Frame(kFrame);
      live = Game::Instance() != nullptr;
    }
    origin = engine::Time::realtimeSinceStartup();
    if (live && o.autopilot && Game::Instance()) engine::GameObject::Create("Autopilot")->AddComponent<Autopilot>();

    size_t next = 0;
    std::vector<SDL_Event> release;  // key and button ups, one frame after their downs
    bool shotAsked = false;
    bool shotDone = !drawing;
    while (live && !world.QuitRequested()) {
      const double t = now();
      for (const SDL_Event& e : release) engine::Input::Inject(e);
      release.clear();
      for (; next < o.input.size() && o.input[next].seconds <= t + 1e-9; ++next) {
        const TimedInput& in = o.input[next];
        if (in.kind == TimedInput::Kind::Command) {
          Controls::ControlManager::DispatchCommand(*Controls::ControlManager::CommandFromName(in.name));
        } else if (in.kind == TimedInput::Kind::Key) {
          const SDL_Keycode k = engine::Input::KeyFromName(in.name);
          engine::Input::Inject(KeyEvent(SDL_KEYDOWN, k));
          release.push_back(KeyEvent(SDL_KEYUP, k));
        } else {
          engine::Input::Inject(MouseEvent(SDL_MOUSEMOTION, in.x, in.y));
          engine::Input::Inject(MouseEvent(SDL_MOUSEBUTTONDOWN, in.x, in.y));
          release.push_back(MouseEvent(SDL_MOUSEBUTTONUP, in.x, in.y));
        }
      }
      // Frames are drawn only around the screenshot: drawing offscreen is the slow part.
      if (drawing && render.drawing() && t + 3 * kFrame >= o.at) world.AddSystem(&render);
      if (drawing && !shotAsked && t >= o.at) {
        shotAsked = true;
        if (world.QuitRequested() || !render.drawing()) {
          shotDone = true;
        } else {
          render.RequestCapture([&](const engine::Image& img) {
            r.screenshotSaved = img.SavePNG(o.screenshot);
            if (!r.screenshotSaved) engine::Log::Error("Screenshot not written: " + o.screenshot);
            shotDone = true;
          });
        }
      }
      if ((!result.empty() && shotDone) || t >= o.seconds) break;
      world.Frame(kFrame);
    }

    r.scene = engine::SceneManager::ActiveSceneIndex();
    r.result = result.empty() ? "running" : result;
    r.stars = result == GameEvents::LEVEL_CLEAR ? stars : 0;
    r.seconds = result.empty() ? now() : resultAt;
    r.fuel = Turfer::root() ? Turfer::GetNumFuel() : 0.0f;
    r.coins = Balance::NumCoins();
    r.simulated = engine::Time::realtimeSinceStartup();
    if (!live && r.error.empty()) r.error = "the level did not open";

    EventManager::SetDispatchObserver(nullptr);
    world.RemoveSystem(&render);
    world.RemoveSystem(&input);
    render.Detach();
    window.Close();
    engine::Storage::SetCurrent(previousStore);
  }
  engine::Input::Reset();
  SDL_Quit();
  return r;
}

}  // namespace HeadlessRun
