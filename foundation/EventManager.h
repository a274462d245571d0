#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/Delegates.h"

// The scene's event bus: string-named events without data. A sender sets the shared state
// first, then dispatches; every listener runs at once, in the order it was added.
// One bus lives on one object of each scene and dies with it.
class EventManager : public engine::Component {
 public:
  using Listener = Utils::Delegates::Callback;

  static void AddEventListener(std::string_view eventName, const Listener& listener);
  // Drops every entry equal to the listener (same target and method). Silent when the scene
  // has no bus: components remove their listeners while scenes are torn down.
  static void RemoveEventListener(std::string_view eventName, const Listener& listener);
  // Runs the listeners over the list as it stood when this dispatch began; a listener that
  // throws ends this dispatch and the error goes to the caller.
  static void DispatchEvent(std::string_view eventName);
  static void RemoveAllListeners();

  // The scene's bus, searched for when the remembered one is gone; logs
  // "Add EventManager on scene" and gives null when the scene has none.
  static EventManager* instance();

  // Called with every event name dispatched on a bus (the --events trace).
  static void SetDispatchObserver(std::function<void(const std::string&)> observer);

  void init();

  // Listeners currently registered under the name (tests and diagnostics).
  size_t ListenerCount(std::string_view eventName) const;

  BM_CLONEABLE(EventManager)
  EventManager() = default;
  // A copy is a new, empty bus.
  EventManager(const EventManager& o) : engine::Component(o) {}

 private:
  struct Entry {
    Listener call;
    // Set when the target is a scene object or component, so a destroyed one is skipped.
    std::shared_ptr<engine::LifeToken> life;
  };
  using List = std::vector<Entry>;
  // Copy on write: a dispatch holds the list it started with; an add or remove during a
  // dispatch replaces the list instead of changing it, so steady dispatching never allocates.
  struct Event {
    std::shared_ptr<List> listeners;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, Event, NameHash, std::equal_to<>>;

  static EventManager* Remembered();
  static List& Writable(Event& ev);

  std::unique_ptr<Map> eventDictonary;
};
