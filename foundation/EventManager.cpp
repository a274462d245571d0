/*
 * Delivers named events to their listeners through one remembered bus. Adding and dispatching go
 * through instance(), which searches the scene when needed, while removing uses only the
 * remembered bus and so neither searches nor warns. Each dispatch walks a shared snapshot of the
 * list, and Writable copies a list that is being walked before it is changed.
 */
#include "foundation/EventManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/TargetLife.h"

namespace {

// Weak, so a bus that died with its scene reads as null and the next add or dispatch searches
// again.
engine::Weak<EventManager> g_bus;
std::function<void(const std::string&)> g_observer;

}  // namespace

EventManager* EventManager::Remembered() { return g_bus.get(); }

EventManager* EventManager::instance() {
  if (EventManager* bus = g_bus.get()) return bus;
  EventManager* found = engine::World::Exists() ? engine::GameObject::FindObjectOfType<EventManager>() : nullptr;
  g_bus = found;
  if (!found) {
    engine::Log::Warning("Add EventManager on scene");
    return nullptr;
  }
  // The map must exist before the bus is handed out: adding and dispatching dereference it
  // unchecked.
  found->init();
  return found;
}

void EventManager::init() {
  if (!eventDictonary) eventDictonary = std::make_unique<Map>();
}

EventManager::List& EventManager::Writable(Event& ev) {
  if (!ev.listeners)
    ev.listeners = std::make_shared<List>();
  else if (ev.listeners.use_count() > 1)  // a dispatch is walking it
    ev.listeners = std::make_shared<List>(*ev.listeners);
  return *ev.listeners;
}

void EventManager::AddEventListener(std::string_view eventName, const Listener& listener) {
  EventManager* bus = instance();
  if (!bus) return;
  Map& map = *bus->eventDictonary;
  auto it = map.find(eventName);
  if (it == map.end()) it = map.emplace(std::string(eventName), Event{}).first;
  // Duplicates are kept: a listener added twice runs twice, and one removal drops both entries.
  Writable(it->second).push_back(Entry{listener, LifeOfTarget(listener.target())});
}

void EventManager::RemoveEventListener(std::string_view eventName, const Listener& listener) {
  EventManager* bus = Remembered();
  if (!bus || !bus->eventDictonary) return;
  auto it = bus->eventDictonary->find(eventName);
  if (it == bus->eventDictonary->end() || !it->second.listeners) return;
  const List& current = *it->second.listeners;
  // Checked before Writable, so removing an absent listener during a dispatch does not copy the
  // list.
  if (std::none_of(current.begin(), current.end(), [&](const Entry& e) { return e.call == listener; })) return;
  std::erase_if(Writable(it->second), [&](const Entry& e) { return e.call == listener; });
}

void EventManager::DispatchEvent(std::string_view eventName) {
  EventManager* bus = instance();
  if (!bus) return;
  if (g_observer) {
    // One buffer for every name: events are dispatched all through play.
    static std::string name;
    name.assign(eventName);
    g_observer(name);
  }
  auto it = bus->eventDictonary->find(eventName);
  if (it == bus->eventDictonary->end() || !it->second.listeners) return;
  // Holding the list keeps it whole whatever the listeners add, remove or dispatch.
  const std::shared_ptr<const List> snapshot = it->second.listeners;
  for (const Entry& e : *snapshot) {
    // Tested right before each call, because an earlier listener may have destroyed this target. A
    // listener removed during the dispatch whose target is still alive gets this last call.
    if (e.life && !e.life->alive) continue;
    e.call();
  }
}

void EventManager::RemoveAllListeners() {
  EventManager* bus = Remembered();
  // A dispatch in progress still finishes from its snapshot.
  if (bus && bus->eventDictonary) bus->eventDictonary->clear();
}

void EventManager::SetDispatchObserver(std::function<void(const std::string&)> observer) {
  g_observer = std::move(observer);
}

size_t EventManager::ListenerCount(std::string_view eventName) const {
  if (!eventDictonary) return 0;
  auto it = eventDictonary->find(eventName);
  return it == eventDictonary->end() || !it->second.listeners ? 0 : it->second.listeners->size();
}
