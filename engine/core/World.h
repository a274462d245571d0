#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class GameObject;
class Component;
class Transform;
struct Prefab;

struct RoutineState {
  uint64_t id = 0;
  Routine::Handle handle;
  Component* owner = nullptr;
  RoutineState* prevOfOwner = nullptr;  // the owner's other routines
  RoutineState* nextOfOwner = nullptr;
  Wait wait;
  int64_t wakeTicks = 0;
  int64_t suspendFrame = 0;
  bool running = false;
  bool stopped = false;
  bool done = false;
};

// Everything one running game has: clocks, objects, scenes, routines, systems. The static
// facades (Time, SceneManager, GameObject::Find, ...) reach the current world, so a test can
// build a small world of its own and tear it down.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  Clock& clock() { return clock_; }

  // One frame: clocks, systems' BeginFrame, physics steps, update, routines and async work, late
  // update, end-of-frame routines, deferred destroys, scene activation, then systems' EndFrame.
  void Frame(double realSeconds);
  void FrameTicks(int64_t realTicks);
  // Runs frames of `step` real seconds until `seconds` of real time have passed.
  void RunFor(double seconds, double step = 1.0 / 60.0);

  // True while Frame runs.
  bool InFrame() const { return inFrame_; }
  // Calls call(owner) once at the end of this frame, after the systems' EndFrame (at once when
  // no frame runs). A world that ends first calls what is still waiting; CancelFrameEnd forgets
  // the owner's calls.
  void CallAtFrameEnd(void* owner, void (*call)(void*));
  void CancelFrameEnd(void* owner);

  void AddSystem(System* system);  // not owned; keep it alive while the world runs
  void RemoveSystem(System* system);
  bool HasSystem(const System* system) const;

  // Scenes.
  void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
  bool HasScene(int buildIndex) const;
  bool LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  Scene& ActiveScene() { return *active_; }
  Scene& PersistentScene() { return *persistent_; }
  // Loads the scene now, outside the frame (start-up and tests).
  bool LoadSceneNow(int buildIndex);

  // Objects.
  GameObject* CreateObject(std::string name, Transform* parent);
  GameObject* Instantiate(const Prefab& prefab, Transform* parent);
  GameObject* Instantiate(const GameObject& original, Transform* parent);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyLater(GameObject* object, double gameSeconds);
  void SetActive(GameObject* object, bool active);
  void DontDestroyOnLoad(GameObject* object);
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive) const;

  // Components added inside a build scope wake only when the outermost scope closes, so
  // every component of a template or scene can find its siblings in its create hook.
  void BeginBuild();
  void EndBuild();

  // Routines.
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(uint64_t id);
  void StopRoutines(Component* owner);
  bool RoutineRunning(uint64_t id) const;
  void SuspendCurrent(Routine::Handle h, Wait&& wait);
  size_t RoutineCount() const;

  // Application focus and quit.
  void SendFocus(bool focused);
  void SendPause(bool paused);
  void SendQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Internal (GameObject).
  void OnComponentAttached(Component* c);
  // Internal: puts the component in or out of the per-frame hook lists after its enabled,
  // active or destroyed state changed.
  void RefreshHooks(Component* c);

 private:
  friend class GameObject;
  friend class Component;
  void RunPendingStarts();
  void QueueStart(Component* c) {
    pendingStart_.push_back(c);
    startsDue_ = true;
  }
  void PhysicsSteps();
  void RunUpdate();
  void RunLateUpdate();
  void RunHook(int hook);
  void ResumeRoutines(int phase);
  void Resume(RoutineState* s);
  void FinishRoutine(RoutineState* s);
  static void LinkToOwner(RoutineState* s, Component* owner);
  static void UnlinkFromOwner(RoutineState* s);
  void FlushDestroyed();
  void RunFrameEndCalls();
  void ActivatePendingScene();
  void SwapScene(int buildIndex);
  void Wake(Component* c);
  void WakeTree(GameObject* g);
  void DisableTree(GameObject* g, bool destroying);
  void DestroyNow(GameObject* g);
  void DestroyComponentNow(Component* c);
  void SetSceneOfTree(GameObject* g, Scene* s);

  struct SceneEntry {
    int buildIndex;
    std::string name;
    SceneBuilder build;
  };
  struct PendingLoad {
    int buildIndex = -1;
    std::shared_ptr<AsyncOperation> op;
    int framesLoading = 0;
  };
  struct DelayedDestroy {
    GameObject* object;
    std::shared_ptr<struct LifeToken> life;
    int64_t atGameTicks;
  };

  // The active, enabled components that have a per-frame hook, in creation order. Changes
  // while a hook runs bump the version, so the walk finds its place again.
  enum { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kHookCount };
  struct HookList {
    std::vector<Component*> items;
    uint64_t version = 0;
  };

  // The components of each type a Find asked for, in the order a walk over the objects and
  // their components meets them. Brought up to date when asked (components made since are
  // cast once), emptied of the destroyed at the sweep; the living and active are picked per call.
  struct TypedEntry {
    Component* component;
    void* cast;  // the component as the type asked for
    uint64_t objectOrder, order;
  };
  struct TypedList {
    uint64_t synced = 0;  // components of this order and later are not looked at yet
    std::vector<TypedEntry> items;
  };
  // The objects with each tag asked for, in the objects' order, kept the same way; a tag changed
  // on an object already listed makes the lists again.
  struct TaggedList {
    std::string tag;
    uint64_t synced = 0, version = 0;
    std::vector<GameObject*> items;
  };
  const std::vector<GameObject*>& ObjectsTagged(std::string_view tag) const;
  void OnTagChanged(const GameObject* g);
  static size_t NewTypeSlot();
  template <class T>
  const std::vector<TypedEntry>& ComponentsOfType() const;
  const std::vector<TypedEntry>& TypedItems(size_t slot, void* (*cast)(Component*)) const;

  Clock clock_;
  HookList hooks_[kHookCount];
  mutable std::vector<TypedList> typed_;  // by type slot
  mutable std::vector<TaggedList> tagged_;
  mutable uint64_t taggedUpTo_ = 0;  // objects before this order may be in a tag list
  uint64_t tagVersion_ = 0;
  uint64_t nextObjectOrder_ = 1;
  uint64_t nextOrder_ = 1;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; dead entries swept at frame end
  std::vector<Component*> pendingStart_;
  std::vector<std::vector<Component*>> buildScopes_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  uint64_t nextRoutineId_ = 1;
  RoutineState* current_ = nullptr;
  std::vector<System*> systems_;
  std::vector<SceneEntry> sceneTable_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  PendingLoad pending_;
  std::vector<DelayedDestroy> delayed_;
  struct FrameEndCall {
    void* owner;
    void (*call)(void*);
  };
  std::vector<FrameEndCall> frameEnd_, frameEndRunning_;
  bool inFrame_ = false;
  bool needsSweep_ = false;     // objects or components were destroyed
  bool startsDue_ = false;      // queued or turned on since the last look at the waiting starts
  bool routinesEnded_ = false;
  bool quitRequested_ = false;
  World* previous_ = nullptr;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
const std::vector<World::TypedEntry>& World::ComponentsOfType() const {
  static const size_t slot = NewTypeSlot();
  return TypedItems(slot, [](Component* c) -> void* { return dynamic_cast<T*>(c); });
}
template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  // An object's first living component of the type stands for it, as GetComponent finds it.
  const GameObject* seen = nullptr;
  for (const TypedEntry& e : ComponentsOfType<T>()) {
    const Component* c = e.component;
    if (c->destroyed_ || c->gameObject_ == seen) continue;
    const GameObject* g = seen = c->gameObject_;
    if (!g->alive() || (!includeInactive && !g->activeInHierarchy())) continue;
    if (includeInactive || c->enabled()) return static_cast<T*>(e.cast);
  }
  return nullptr;
}
template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const TypedEntry& e : ComponentsOfType<T>()) {
    const Component* c = e.component;
    const GameObject* g = c->gameObject_;
    if (c->destroyed_ || !g->alive() || (!includeInactive && !g->activeInHierarchy())) continue;
    if (includeInactive || c->enabled()) out.push_back(static_cast<T*>(e.cast));
  }
  return out;
}
}  // namespace engine
