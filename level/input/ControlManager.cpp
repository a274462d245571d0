#include "level/input/ControlManager.h"

#include <algorithm>
#include <deque>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/EventManager.h"
#include "foundation/StateItemForPlatform.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "level/input/ControlJoystick.h"
#include "level/input/ControlPlayer.h"
#include "level/input/CursorController.h"

namespace Controls {
namespace {

constexpr const char* kNames[ControlManager::kCommandCount] = {
    "up",
    "bottom",
    "left",
    "right",
    "close",
    "use",
    "useDroneGun",
    "useFreezeTime",
    "useBomb",
    "useBombWithDetonate",
    "useForceFieldBlue",
    "useExplosionWave",
    "useAdditionalOpportunityTurfer",
    "anyKey",
};

int Index(ControlManager::CommandType c) { return static_cast<int>(c); }
bool Valid(ControlManager::CommandType c) { return Index(c) >= 0 && Index(c) < ControlManager::kCommandCount; }

}  // namespace

const char* ControlManager::CommandName(CommandType c) { return Valid(c) ? kNames[Index(c)] : ""; }

std::optional<ControlManager::CommandType> ControlManager::CommandFromName(std::string_view name) {
  for (int i = 0; i < kCommandCount; ++i)
    if (name == kNames[i]) return static_cast<CommandType>(i);
  return std::nullopt;
}

std::vector<ControlManager::Callback>& ControlManager::List(CommandType c) {
  if (listeners_.empty()) listeners_.resize(kCommandCount);
  return listeners_[static_cast<size_t>(Index(c))];
}

int ControlManager::ListenerCount(CommandType c) {
  if (!Valid(c)) return 0;
  int n = 0;
  for (const Callback& cb : List(c)) n += cb ? 1 : 0;
  return n;
}

void ControlManager::AddListener(CommandType c, Callback cb) {
  if (!Valid(c)) return;
  if (dispatchDepth_ > 0) {
    pending_.push_back({true, c, std::move(cb)});
    return;
  }
  List(c).push_back(std::move(cb));
}

void ControlManager::RemoveListener(CommandType c, Callback cb) {
  if (!Valid(c)) return;
  if (dispatchDepth_ > 0) {
    // A remove cancels an add still waiting in the queue, so a listener added and removed in
    // one dispatch does not stay registered after its object is gone.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
      if (it->add && it->cmd == c && it->callback == cb) {
        pending_.erase(std::next(it).base());
        return;
      }
    }
    pending_.push_back({false, c, std::move(cb)});
    return;
  }
  RemoveNow(c, cb);
}

void ControlManager::RemoveNow(CommandType c, const Callback& cb) {
  auto& list = List(c);
  auto it = std::find(list.begin(), list.end(), cb);
  if (it != list.end()) list.erase(it);
}

void ControlManager::ApplyPending() {
  std::vector<Pending> queued;
  queued.swap(pending_);
  for (Pending& p : queued) {
    if (p.add)
      List(p.cmd).push_back(std::move(p.callback));
    else
      RemoveNow(p.cmd, p.callback);
  }
}

void ControlManager::DispatchCommand(CommandType c) {
  if (ControlManager* bus = instance()) bus->DispatchCommand(c, false);
}

void ControlManager::DispatchCommand(CommandType c, bool isGamepad) {
  if (!Valid(c)) return;
  if (c == CommandType::useAdditionalOpportunityTurfer && (!Game::PlayState() || PauseGame::Paused())) return;
  setActiveController(isGamepad);
  auto& list = List(c);
  if (list.empty()) return;
  std::erase_if(list, [](const Callback& cb) { return !cb; });
  if (list.empty()) return;

  // Each walk is over the list as it stood when this dispatch began; changes made meanwhile
  // (also by nested dispatches) wait until the outermost dispatch is over.
  // One snapshot buffer per nesting depth, kept between dispatches: a command a frame allocates
  // nothing. A deque, so a nested dispatch's new buffer leaves the outer ones where they are.
  static std::deque<std::vector<Callback>> snapshots;
  while (snapshots.size() <= static_cast<size_t>(dispatchDepth_)) snapshots.emplace_back();
  std::vector<Callback>& snapshot = snapshots[dispatchDepth_];
  snapshot.assign(list.begin(), list.end());
  ++dispatchDepth_;
  for (const Callback& cb : snapshot) {
    try {
      cb();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Command ") + CommandName(c) + ": a listener failed: " + e.what());
      break;
    } catch (...) {
      engine::Log::Error(std::string("Command ") + CommandName(c) + ": a listener failed");
      break;
    }
  }
  --dispatchDepth_;
  snapshot.clear();  // the listeners' targets are not held past the dispatch
  if (dispatchDepth_ == 0) ApplyPending();
}

void ControlManager::setActiveController(bool isGamepad) {
  if (isGamepad == gamepadActive_) return;
  gamepadActive_ = isGamepad;
  EventManager::DispatchEvent(EVENT_CHANGE_CONTROLLER);
}

bool ControlManager::CurrentControllerIsGamepad() {
  ControlManager* bus = instance();
  return bus && bus->gamepadActive_;
}

bool ControlManager::JoystickEnabled() {
  ControlManager* bus = instance();
  return bus && bus->cntrJoystick_ && bus->cntrJoystick_->joystickEnabled();
}

std::string ControlManager::GetKeyName(CommandType c) {
  ControlManager* bus = instance();
  if (!bus) return std::string();
  if (JoystickEnabled() && bus->gamepadActive_) return bus->cntrJoystick_->getKeyNameToCmd(c);
  return bus->cntrPlayer_ ? bus->cntrPlayer_->getKeyNameToCmd(c) : std::string();
}

std::string ControlManager::GetKeyNameInterface(CommandType c) {
  const bool pad = CurrentControllerIsGamepad();
  if (c == CommandType::close) return pad ? "B" : GetKeyName(c);
  if (c == CommandType::use) return pad ? "A" : GetKeyName(c);
  return "Add Command";
}

bool ControlManager::IsButtonActive(CommandType c) {
  ControlManager* bus = instance();
  if (!bus) return false;
  if (bus->cntrPlayer_ && bus->cntrPlayer_->isButtonActive(c)) return true;
  return bus->cntrJoystick_ && bus->cntrJoystick_->isButtonActive(c);
}

ControlManager* ControlManager::Ensure() {
  if (ControlManager* bus = instance()) return bus;
  engine::GameObject* g = engine::GameObject::Create("ControlManager");
  return g->AddComponent<ControlManager>();
}

void ControlManager::Awake() {
  // A second bus stays in its scene without sources and without registering.
  if (instance()) return;
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  cntrPlayer_ = gameObject()->AddComponent<ControlPlayer>();
  cntrPlayer_->init(this);
  // The desktop build plays with a pad as well as the keyboard.
  cntrJoystick_ = gameObject()->AddComponent<ControlJoystick>();
  cntrJoystick_->init(this);
  // The pointer hides itself on computers; the bus is the one object every scene keeps.
  if (StateItemForPlatform::IsPC()) gameObject()->AddComponent<CursorController>();
}

void ControlManager::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

}  // namespace Controls
