#include "level/sim/HeadlessRun.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/audio/Audio.h"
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
#include "engine/widgets/UIProbe.h"
#include "foundation/Balance.h"
#include "foundation/BonusRewardData.h"
#include "foundation/FuelData.h"
#include "foundation/LevelData.h"
#include "foundation/PowerupsData.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/GameScenes.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/SceneSetup.h"
#include "foundation/ScenesList.h"
#include "foundation/SettingsFile.h"
#include "foundation/StartsData.h"
#include "level/flow/Game.h"
#include "level/flow/LayoutStandIn.h"
#include "level/flow/LevelScene.h"
#include "level/input/ControlManager.h"
#include "level/layout/LevelDynamic.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"
#include "level/mower/FuelController.h"
#include "level/mower/Turfer.h"
#include "level/pickups/CoinsGenerator.h"
#include "level/sim/Autopilot.h"
#include "services/OutsideServices.h"
#include "ui/MenuScenes.h"
#include "ui/framework/SpriteOnShow.h"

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
    in.line = number;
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
    } else if (w[1] == "press") {
      if (w.size() != 3) return bad("\"press\" takes one node name or path");
      in.kind = TimedInput::Kind::Press;
      in.name = w[2];
    } else {
      if (w.size() != 2) return bad("a command takes nothing after it");
      if (!Controls::ControlManager::CommandFromName(w[1])) return bad("unknown command \"" + w[1] + "\"");
      in.name = w[1];
    }
    out.push_back(in);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const TimedInput& a, const TimedInput& b) { return a.seconds < b.seconds; });
  return true;
}

bool InputPlayer::Send(const TimedInput& in) {
  if (in.kind == TimedInput::Kind::Press) {
    // A click at the middle of the shown node, as the player's pointer would make it.
    engine::GameObject* node = engine::UIProbe::Find(in.name);
    if (!node) return false;
    const glm::vec2 c = engine::UIProbe::Center(node);
    Click(c.x, c.y);
  } else if (in.kind == TimedInput::Kind::Command) {
    Controls::ControlManager::DispatchCommand(*Controls::ControlManager::CommandFromName(in.name));
  } else if (in.kind == TimedInput::Kind::Key) {
    const SDL_Keycode k = engine::Input::KeyFromName(in.name);
    engine::Input::Inject(KeyEvent(SDL_KEYDOWN, k));
    release_.push_back(KeyEvent(SDL_KEYUP, k));
  } else {
    Click(in.x, in.y);
  }
  return true;
}

bool InputPlayer::Release() {
  const bool any = !release_.empty();
  for (const SDL_Event& e : release_) engine::Input::Inject(e);
  release_.clear();
  return any;
}

void InputPlayer::Click(float x, float y) {
  engine::Input::Inject(MouseEvent(SDL_MOUSEMOTION, x, y));
  engine::Input::Inject(MouseEvent(SDL_MOUSEBUTTONDOWN, x, y));
  release_.push_back(MouseEvent(SDL_MOUSEBUTTONUP, x, y));
}

namespace {

// Why the level cannot be played, from its set and number alone; empty when its file is there.
std::string LevelMissing(const std::string& set, int level, bool fileNeeded = true) {
  if (set == LevelManager::DYNAMICAL) {
    if (level != 0) return "the endless set \"Dynamical\" has one level, 0";
  } else {
    const int count = LevelManager::NumLevelsOfType(set);
    if (count == 0) return "unknown level set \"" + set + "\"";
    if (level < 1 || level > count) return "level " + std::to_string(level) + " is not in \"" + set + "\"";
  }
  if (!fileNeeded) return "";
  const std::string path = Game::LayoutPath(set, level) + ".json";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::path(engine::Resources::Root()) / path, ec))
    return "no level file " + path;
  return "";
}

int FirstLevel(const std::string& set) { return set == LevelManager::DYNAMICAL ? 0 : 1; }

// "1 to 7", "1 to 3, 5", "none yet".
std::string LevelsWithFiles(const std::string& set) {
  std::string out;
  const int last = std::max(FirstLevel(set), LevelManager::NumLevelsOfType(set));
  for (int n = FirstLevel(set); n <= last; ++n) {
    if (!LevelMissing(set, n).empty()) continue;
    int end = n;
    while (end < last && LevelMissing(set, end + 1).empty()) ++end;
    if (!out.empty()) out += ", ";
    out += std::to_string(n);
    if (end > n) out += " to " + std::to_string(end);
    n = end;
  }
  return out.empty() ? "none yet" : out;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) {
    if (!out.empty()) out += '\n';
    out += l;
  }
  return out;
}

}  // namespace

std::string Check(const Options& o) {
  if (std::string missing = engine::Resources::RootProblem(); !missing.empty()) return missing;
  if (o.scene >= 0) {
    if (o.scene > ScenesList::SUPER_LEVELS) return "scene " + std::to_string(o.scene) + " is not in the scene table";
    return "";
  }
  if (o.set.empty()) return "";
  const std::string missing = LevelMissing(o.set, o.level, o.layout.empty());
  if (!missing.empty()) {
    if (LevelManager::NumLevelsOfType(o.set) == 0 || o.set == LevelManager::DYNAMICAL) return missing;
    return missing + " (levels with a file: " + LevelsWithFiles(o.set) + ")";
  }
  if (!o.layout.empty()) return Lines(LayoutProblems(o.layout));
  const std::filesystem::path file =
      std::filesystem::path(engine::Resources::Root()) / (Game::LayoutPath(o.set, o.level) + ".json");
  return Lines(LayoutProblems(file.string()));
}

std::string LevelSets() {
  std::string out;
  for (const char* set : {LevelManager::NORMAL_TYPE, LevelManager::CHRISMTAS, LevelManager::TERMINATOR_TYPE,
                          LevelManager::PARADISE_TYPE, LevelManager::SWEET_TYPE, LevelManager::DYNAMICAL}) {
    out += std::string(set) + ": " + LevelsWithFiles(set);
    if (std::string(set) != LevelManager::DYNAMICAL)
      out += " (of " + std::to_string(LevelManager::NumLevelsOfType(set)) + ")";
    out += "\n";
  }
  return out;
}

std::vector<std::string> LayoutProblems(const std::string& file) { return LayoutStandIn::Problems(file); }

std::string Json(const Result& r) {
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "{\"scene\":%d,\"set\":\"%s\",\"level\":%d,\"result\":\"%s\",\"stars\":%d,\"seconds\":%.3f,"
                "\"fuel\":%.3f,\"coins\":%d,\"coinsTaken\":%d",
                r.scene, r.set.c_str(), r.level, r.result.c_str(), r.stars, r.seconds, static_cast<double>(r.fuel),
                r.coins, r.coinsTaken);
  std::string out = buf;
  if (r.cell) out += ",\"cell\":[" + std::to_string(r.cell->x) + "," + std::to_string(r.cell->z) + "]";
  if (r.set == LevelManager::DYNAMICAL)
    out += ",\"lawns\":" + std::to_string(r.lawns) + ",\"grass\":" + std::to_string(r.grass);
  return out + "}";
}

std::string Timeline(const std::vector<TimedInput>& commands) {
  std::string out;
  char buf[64];
  for (const TimedInput& c : commands) {
    std::snprintf(buf, sizeof buf, "%.3f %s\n", c.seconds, c.name.c_str());
    out += buf;
  }
  return out;
}

namespace {

// The skill level that clearing every level before `level` once gives: one step a threshold.
template <size_t N>
int SkillBefore(const std::array<int, N>& thresholds, int level) {
  int skill = 0;
  for (size_t i = 1; i < N; ++i) skill += thresholds[i] < level;
  return skill;
}

// What a player who cleared every level of the set before `level` once has in store: those
// levels open, the fuel and bonus-reward skills their clears raised and the normal battery; no
// power-up learned.
void StoreMeasuringState(engine::Storage& store, const std::string& set, int level) {
  for (int n = 2; n <= level; ++n) LevelData::SetStatus(n, set, LevelData::Status::unblock);
  store.SetInt(Data::FuelData::LEVEL_FUEL, SkillBefore(Data::FuelData::NUM_LEVEL_TO_UPGRADE, level));
  store.SetInt(Data::BonusRewardData::LEVEL_BONUS_REWARD,
               SkillBefore(Data::BonusRewardData::NUM_LEVEL_TO_UPGRADE, level));
  store.SetInt(Powerups::PowerupsData::LEVEL_POWERUPS, -1);
  if (level > 8) Turfers::Controllers::FuelController::UnlockNormalBattery();
}

// One run, a step a method: the store and the world live as long as the run.
class Session {
 public:
  Session(const Options& o, Result& r)
      : o_(o), r_(r), drawing_(!o.screenshot.empty()), endless_(o.set == LevelManager::DYNAMICAL) {}

  void Play() {
    OpenStore();
    AttachSystems();
    ObserveEvents();
    Open();
    Loop();
    Finish();
    Teardown();
  }

 private:
  double Now() const { return std::max(0.0, engine::Time::realtimeSinceStartup() - origin_); }

  void OpenStore() {
    const std::string dataDir = o_.dataDir.empty() ? engine::Storage::DefaultDataDir() : o_.dataDir;
    if (dataDir.empty())
      engine::Log::Warning("No data folder: progress is kept in memory for this run only");
    else
      store_.OpenDataDir(dataDir);  // says itself what went wrong
    previousStore_ = engine::Storage::SetCurrent(&store_);
    OutsideServices::Start(SettingsFile::Load());
    LevelManager::ResetState();
    LevelDynamic::ResetRun();
    if (o_.measuring && !o_.set.empty()) StoreMeasuringState(store_, o_.set, o_.level);
    Data::StartsData::CalcTotalStars();
    if (o_.record) Record();
  }

  // A listener on every command keeps what was sent and when.
  void Record() {
    for (int c = 0; c < Controls::ControlManager::kCommandCount; ++c) {
      const auto cmd = static_cast<Controls::ControlManager::CommandType>(c);
      Controls::ControlManager::Callback keep([this, cmd] {
        TimedInput in;
        // Replayed commands go in before a frame. One sent in a physics step acts from that
        // frame on; one sent later in the frame (the autopilot's first, from its update) first
        // acts in the next frame's steps, so it is kept at the time the next frame starts.
        const double at = !live_ ? 0.0 : engine::Time::inFixedTimeStep() ? frameAt_ : Now();
        in.seconds = std::floor(at * 1000 + 1e-6) / 1000;
        in.name = Controls::ControlManager::CommandName(cmd);
        r_.sent.push_back(in);
      });
      Controls::ControlManager::AddListener(cmd, keep);
      recorders_.emplace_back(cmd, keep);
    }
  }

  void AttachSystems() {
    world_.AddSystem(&input_);
    // The interface layer lays out and draws; headless it is needed only for a picture or a click.
    const bool clicks = std::any_of(o_.input.begin(), o_.input.end(), [](const TimedInput& in) {
      return in.kind == TimedInput::Kind::Click || in.kind == TimedInput::Kind::Press;
    });
    if (drawing_ || clicks) engine::CanvasSystem::Attach(world_);
    // Nothing is drawn nor pointed at: the screens' pictures need not be made.
    wasDrawingPictures_ = SpriteOnShow::Drawing();
    SpriteOnShow::SetDrawing(drawing_ || clicks);
    if (drawing_) {
      engine::WindowOptions wo;
      wo.headless = true;
      wo.vsync = false;
      if (window_.Open(wo) && render_.Attach(&window_)) {
        render_.swapBuffers = false;
      } else {
        engine::Log::Warning("No GL for the screenshot: nothing is drawn");
      }
    }
    LayoutStandIn::RegisterLevelScene(o_.layout, o_.set, o_.level);
    RegisterMenuScenes();
    RegisterGameScenes();
  }

  // The trace, and the latest end of the level as the run's result. An endless lawn cleared
  // only makes way for the next one.
  void ObserveEvents() {
    EventManager::SetDispatchObserver([this](const std::string& name) {
      if (o_.events) std::fprintf(o_.out, "%.3f %s\n", live_ ? Now() : 0.0, name.c_str());
      if (name == GameEvents::START_GAME) ended_ = false;  // a continue: the level is live again
      if ((name == GameEvents::LEVEL_CLEAR && !endless_) || name == GameEvents::OUT_OF_FUEL) ended_ = true;
      if (name == GameEvents::LEVEL_CLEAR && !endless_) {
        result_ = name;
        stars_ = Turfer::GetNumStars();
        resultAt_ = Now();
        resultLevel_ = LevelManager::CurrentLevel();
      } else if (name == GameEvents::OUT_OF_FUEL) {
        result_ = name;
        resultAt_ = Now();
        resultLevel_ = LevelManager::CurrentLevel();
      }
    });
  }

  void Open() {
    if (o_.scene >= 0) {
      live_ = world_.LoadSceneNow(o_.scene);
    } else if (!o_.set.empty()) {
      LevelManager::OpenLevelNum(o_.level, o_.set);
      while (engine::Time::realtimeSinceStartup() < kLoadLimit && !Stopped() &&
             !(engine::SceneManager::ActiveSceneIndex() == ScenesList::GAME_SCENE && Game::Instance()))
        world_.Frame(kFrame);
      live_ = Game::Instance() != nullptr;
    }
    origin_ = engine::Time::realtimeSinceStartup();
    if (live_) Pilot();
    shotDone_ = !drawing_;
  }

  // Every level scene of the run gets its autopilot: the endless set reloads it for each lawn.
  void Pilot() {
    if (!o_.autopilot || pilot_ || !Game::Instance()) return;
    if (engine::SceneManager::ActiveSceneIndex() != ScenesList::GAME_SCENE) return;
    pilot_ = engine::GameObject::Create("Autopilot")->AddComponent<Autopilot>();
    pilot_->collectCoins = o_.collectCoins;
  }

  bool Stopped() const { return o_.stop && o_.stop->load() != 0; }

  void Loop() {
    while (live_ && !world_.QuitRequested() && !Stopped()) {
      const double t = Now();
      frameAt_ = t;
      Pilot();
      InjectInput(t);
      Screenshot(t);
      // A screenshot due at the very end still gets its frame; one that never comes does not hold the run.
      if ((Ended() || t >= o_.seconds) && shotDone_) break;
      if (t >= o_.seconds + 1) break;
      world_.Frame(kFrame);
      if (framesSinceInput_ < 3) ++framesSinceInput_;
      // A screen's button loads another scene: the result stays, but the run goes on with it.
      if (!PreloaderGame::LoadComplete) ended_ = false;
      if (o_.afterFrame) o_.afterFrame(Now());
    }
  }

  // A run ends at its result only after its timeline (which may take a continue or press a
  // screen's buttons), once the last line's clicks have gone through.
  bool Ended() const { return ended_ && next_ >= o_.input.size() && framesSinceInput_ > 2; }

  // The timeline's lines that are due.
  void InjectInput(double t) {
    if (player_.Release()) framesSinceInput_ = 0;
    for (; next_ < o_.input.size() && o_.input[next_].seconds <= t + 1e-9; ++next_) {
      const TimedInput& in = o_.input[next_];
      framesSinceInput_ = 0;
      if (!player_.Send(in))
        engine::Log::Warning("input line " + std::to_string(in.line) + ": nothing named \"" + in.name +
                             "\" is shown to press");
    }
  }

  // Frames are drawn only around the screenshot: drawing offscreen is the slow part.
  void Screenshot(double t) {
    if (!drawing_) return;
    if (shotDone_) {  // the rest of the run goes at full speed again
      world_.RemoveSystem(&render_);
      return;
    }
    if (render_.drawing() && t + 3 * kFrame >= o_.at) world_.AddSystem(&render_);
    if (shotAsked_ || t < o_.at) return;
    shotAsked_ = true;
    if (world_.QuitRequested() || !render_.drawing()) {
      shotDone_ = true;
      return;
    }
    render_.RequestCapture([this](const engine::Image& img) {
      r_.screenshotSaved = img.SavePNG(o_.screenshot);
      if (!r_.screenshotSaved) engine::Log::Error("Screenshot not written: " + o_.screenshot);
      shotDone_ = true;
    });
  }

  void Finish() {
    r_.scene = engine::SceneManager::ActiveSceneIndex();
    r_.result = result_.empty() ? "running" : result_;
    r_.stars = result_ == GameEvents::LEVEL_CLEAR ? stars_ : 0;
    r_.seconds = result_.empty() ? Now() : resultAt_;
    if (!result_.empty() && !endless_) r_.level = resultLevel_;  // Next may have moved on to another level
    r_.fuel = Turfer::root() ? Turfer::GetNumFuel() : 0.0f;
    r_.coins = Balance::NumCoins();
    if (const CoinsGenerator* coins = CoinsGenerator::instance()) r_.coinsTaken = coins->takenCount;
    if (Turfer::root()) r_.cell = Turfer::GetPointTQ();
    r_.lawns = LevelDynamic::CurrentNumLevel();
    r_.grass = LevelDynamic::CurrentResult();
    r_.simulated = engine::Time::realtimeSinceStartup();
    r_.stoppedBy = o_.stop ? o_.stop->load() : 0;
    if (!live_ && r_.error.empty() && !r_.stoppedBy) r_.error = "the level did not open";
  }

  void Teardown() {
    EventManager::SetDispatchObserver(nullptr);
    for (const auto& [cmd, keep] : recorders_) Controls::ControlManager::RemoveListener(cmd, keep);
    world_.RemoveSystem(&render_);
    world_.RemoveSystem(&input_);
    render_.Detach();
    window_.Close();
    // The scene goes first: what it saves as it goes (the endless record) reaches this store.
    worldHolder_.reset();
    r_.progressStored = store_.IsOpen() && store_.failedWrites() == 0;
    SetPersistentServices(nullptr);
    engine::Storage::SetCurrent(previousStore_);
    SpriteOnShow::SetDrawing(wasDrawingPictures_);
  }

  const Options& o_;
  Result& r_;
  const bool drawing_;
  const bool endless_;
  engine::Storage store_;
  engine::Storage* previousStore_ = nullptr;
  std::optional<engine::World> worldHolder_;
  engine::World& world_ = worldHolder_.emplace();
  engine::InputSystem input_;
  engine::Window window_;
  engine::RenderSystem render_;

  double origin_ = 0;
  bool wasDrawingPictures_ = true;
  bool live_ = false;
  std::string result_;  // the latest end
  bool ended_ = false;  // and nothing started since
  int resultLevel_ = 0;
  int stars_ = 0;
  double resultAt_ = 0;
  size_t next_ = 0;
  int framesSinceInput_ = 3;
  InputPlayer player_;
  bool shotAsked_ = false;
  bool shotDone_ = true;
  engine::Weak<Autopilot> pilot_;
  double frameAt_ = 0;  // the run's time at the start of this frame
  std::vector<std::pair<Controls::ControlManager::CommandType, Controls::ControlManager::Callback>> recorders_;
};

}  // namespace

Result Run(const Options& o) {
  Result r;
  r.set = o.set;
  r.level = o.level;
  r.error = Check(o);
  if (!r.error.empty()) return r;

  // A screenshot needs GL: the offscreen driver gives it without a display.
  const bool drawing = !o.screenshot.empty();
  SDL_setenv("SDL_VIDEODRIVER", drawing ? "offscreen" : "dummy", drawing ? 1 : 0);
  // No event queue is read here: the caller ends the run on a signal through Options::stop. A
  // run that draws nothing needs nothing of SDL started.
  if (drawing) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (drawing && SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    r.error = std::string("SDL could not start: ") + SDL_GetError();
    return r;
  }
  // Input comes from the timeline and the autopilot: no pads are looked for or polled.
  engine::Input::SetPumpEvents(false);
  engine::Input::Reset();
  if (o.seed) engine::Random::Seed(*o.seed);
  // Nothing is heard: no device, and music only as long as it lasts.
  const bool wasHeadless = engine::Audio::Headless();
  engine::Audio::SetHeadless(true);
  Session(o, r).Play();
  engine::Audio::SetHeadless(wasHeadless);
  engine::Input::Reset();
  engine::Input::SetPumpEvents(true);
  SDL_Quit();
  return r;
}

}  // namespace HeadlessRun
