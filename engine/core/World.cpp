/*
 * Runs a tree of game objects in a set frame order: clock, fixed steps, updates, routines, timed
 * destroys, late updates, the sweep of dead objects, the scene switch, then the calls put off to
 * the frame's end. Destroying marks things dead and takes them off the hook lists; their memory
 * goes later, in FlushDestroyed. Components, objects and routines get rising numbers as they are
 * made, and the lists kept in that order can be binary searched and caught up from where they were
 * last read. Callbacks may create, destroy or start things in the middle of a walk, so many loops
 * go by index, use a copy or find their place again.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace engine {
namespace {
// Worlds nest: each constructor remembers the one that was current and its destructor puts that
// one back.
World* g_current = nullptr;
constexpr int kMaxStepsPerFrame = 10;

// States of ended routines, for the next ones of any world on this thread. Never freed: a world
// may end late in the process's exit.
std::vector<std::unique_ptr<RoutineState>>& SpareRoutines() {
  thread_local auto* spare = new std::vector<std::unique_ptr<RoutineState>>();
  return *spare;
}

// The moments at which ResumeRoutines is called. The physics one comes once per fixed step, so
// none or several times in a frame; the other two come once.
enum Phase { kPhysicsPhase = 0, kFramePhase = 1, kEndOfFramePhase = 2 };

// A copy of an object's children for a walk whose callbacks may change the list; on the stack
// for the usual few.
class ChildrenCopy {
 public:
  explicit ChildrenCopy(const std::vector<Transform*>& from) : n_(from.size()) {
    if (n_ <= kInline)
      std::copy(from.begin(), from.end(), inline_);
    else
      heap_ = from;
  }
  Transform* const* begin() const { return n_ <= kInline ? inline_ : heap_.data(); }
  Transform* const* end() const { return begin() + n_; }

 private:
  // Up to 16 children are copied into inline_, whose slots past n_ stay uninitialised; 17 or more
  // go to heap_.
  static constexpr size_t kInline = 16;
  size_t n_;
  Transform* inline_[kInline];
  std::vector<Transform*> heap_;
};
}  // namespace

World::World() {
  previous_ = g_current;
  g_current = this;
  scenes_.push_back(std::make_unique<Scene>(-1, "DontDestroyOnLoad"));
  persistent_ = scenes_.back().get();
  persistent_->loaded_ = true;
  // A nameless scene to start with, so objects made before the first load have a scene to belong
  // to.
  scenes_.push_back(std::make_unique<Scene>(-1, ""));
  active_ = scenes_.back().get();
  active_->loaded_ = true;
  components_.reserve(1024);
  routines_.reserve(1024);
}

// Objects are destroyed first, while the world still works for their callbacks, then routine
// frames, then the memory. The world makes itself current so that callbacks asking for Current()
// get this one.
World::~World() {
  g_current = this;
  RunFrameEndCalls();
  for (auto& g : objects_)
    if (g->alive() && !g->transform().parent()) Destroy(g.get());
  // FinishRoutine empties the handle of a routine it ends, so only frames that have not ended are
  // destroyed here.
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  routines_.clear();
  // The states these lists point to have just been freed, so the links are cleared before the
  // component destructors run.
  for (auto& g : objects_)
    for (auto& c : g->components_) c->firstRoutine_ = c->lastRoutine_ = nullptr;
  objects_.clear();
  g_current = previous_;
}

World& World::Current() {
  if (!g_current) {
    // Lives for the process. Whoever runs the game (or a test) should have made its own world.
    static World* fallback = [] {
      Log::Warning("World::Current: no world exists; making one that lives for the process");
      return new World();
    }();
    // The static is built only once; this assignment serves a later call that again finds no
    // current world.
    g_current = fallback;
  }
  return *g_current;
}

bool World::Exists() { return g_current != nullptr; }

// Systems are called in the order they were added, and adding one twice has no effect. The pointer
// is not owned: whoever adds a system must remove it before it dies.
void World::AddSystem(System* s) {
  if (std::find(systems_.begin(), systems_.end(), s) == systems_.end()) systems_.push_back(s);
}
void World::RemoveSystem(System* s) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end());
}

bool World::HasSystem(const System* s) const {
  return std::find(systems_.begin(), systems_.end(), s) != systems_.end();
}

// ---- frame ----

void World::Frame(double realSeconds) { FrameTicks(Clock::FromSeconds(realSeconds)); }

void World::RunFor(double seconds, double step) {
  // The end is fixed up front and the last frame is cut to fit: 1.0 second in steps of 0.3 asks
  // for frames of 0.3, 0.3, 0.3 and 0.1.
  const int64_t end = clock_.realTicks + Clock::FromSeconds(seconds);
  // At least one tick, or a step of zero would never reach the end.
  const int64_t dt = std::max<int64_t>(1, Clock::FromSeconds(step));
  while (clock_.realTicks < end && !quitRequested_) FrameTicks(std::min(dt, end - clock_.realTicks));
}

void World::FrameTicks(int64_t realTicks) {
  World* saved = g_current;
  g_current = this;
  // While this is set, CallAtFrameEnd queues its calls instead of making them.
  inFrame_ = true;
  clock_.Advance(std::max<int64_t>(0, realTicks));
  // By index, since a system may add another while it runs; the new one is then reached in the
  // same pass.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
  PhysicsSteps();
  RunUpdate();
  ResumeRoutines(kFramePhase);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AsyncPhase();
  Http::Poll();
  // A load has no real progress to report, so it gains 0.1 a frame: 0.3 on the third, and the 0.9
  // that ActivatePendingScene waits for on the ninth.
  if (pending_.op && !pending_.op->isDone) {
    ++pending_.framesLoading;
    pending_.op->progress = std::min(0.9f, std::max(pending_.op->progress, 0.1f * pending_.framesLoading));
  }
  if (!delayed_.empty()) {
    for (size_t i = 0; i < delayed_.size();) {
      // The shared life record is asked, not the object, whose memory may be gone by now. This
      // also drops a second entry for an object that was already destroyed.
      if (!delayed_[i].life->alive) {
        delayed_.erase(delayed_.begin() + static_cast<long>(i));
      } else if (clock_.gameTicks >= delayed_[i].atGameTicks) {
        // The entry is taken out before the destroy, whose callbacks may add to delayed_. The
        // index stays put because the next entry slides into its place.
        GameObject* g = delayed_[i].object;
        delayed_.erase(delayed_.begin() + static_cast<long>(i));
        Destroy(g);
      } else {
        ++i;
      }
    }
  }
  RunLateUpdate();
  ResumeRoutines(kEndOfFramePhase);
  FlushDestroyed();
  // Comes after the late updates and end-of-frame routines, so the old scene gets its whole frame
  // before it is replaced.
  ActivatePendingScene();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
  inFrame_ = false;
  RunFrameEndCalls();
  // If no world was current before, this one stays current.
  g_current = saved ? saved : this;
}

// The owner is both the argument handed to the call and the key by which CancelFrameEnd finds it.
// Outside a frame there is nothing to wait for, so the call is made at once.
void World::CallAtFrameEnd(void* owner, void (*call)(void*)) {
  if (!inFrame_) {
    call(owner);
    return;
  }
  frameEnd_.push_back({owner, call});
}

void World::CancelFrameEnd(void* owner) {
  std::erase_if(frameEnd_, [owner](const FrameEndCall& c) { return c.owner == owner; });
  // The batch now running is being walked by index, so its entries are blanked rather than erased.
  for (FrameEndCall& c : frameEndRunning_)
    if (c.owner == owner) c.call = nullptr;
}

void World::RunFrameEndCalls() {
  // Taken out first: a call may ask for another (which then runs at once, the frame being over).
  frameEndRunning_.swap(frameEnd_);
  for (size_t i = 0; i < frameEndRunning_.size(); ++i)
    if (auto call = frameEndRunning_[i].call) call(frameEndRunning_[i].owner);
  frameEndRunning_.clear();
}

void World::RunPendingStarts() {
  // Those left waiting are off: nothing starts until something is queued or turned on.
  if (!startsDue_) return;
  // Cleared before the loop, so that a Start which turns on another component can set it again for
  // the next pass.
  startsDue_ = false;
  // Starts may create objects whose starts are also due this frame.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (c->destroyed_ || c->started_) continue;
    // A component that is off keeps its place in the list and is tried again once startsDue_ is
    // set.
    if (!c->isActiveAndEnabled()) continue;
    // Set before the call, so nothing that happens inside Start can start it a second time.
    c->started_ = true;
    c->Start();
  }
  std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_ || c->started_; });
}

// Spends the frame's game time in whole fixed steps and carries the rest over. With a step of 20
// ms and nothing saved up, a 50 ms frame runs two steps and leaves 10 ms.
void World::PhysicsSteps() {
  Clock& c = clock_;
  c.fixedAccumulator += c.gameDeltaTicks;
  int steps = 0;
  while (c.fixedDeltaTicks > 0 && c.timeScale > 0 && c.fixedAccumulator >= c.fixedDeltaTicks) {
    // With 20 ms steps, a 500 ms frame runs ten steps; the eleventh is refused and the remaining
    // 300 ms are dropped.
    if (++steps > kMaxStepsPerFrame) {
      c.fixedAccumulator = 0;  // a stalled frame does not make physics run away
      break;
    }
    c.fixedAccumulator -= c.fixedDeltaTicks;
    c.fixedTicks += c.fixedDeltaTicks;
    ++c.fixedStepCount;
    c.inFixedStep = true;
    // Done in every step, so that a component made in one step can have its Start before its first
    // FixedUpdate in the next.
    RunPendingStarts();
    RunHook(kFixedUpdateHook);
    const float dt = static_cast<float>(Clock::ToSeconds(c.fixedDeltaTicks));
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsStep(dt);
    ResumeRoutines(kPhysicsPhase);
    c.inFixedStep = false;
  }
  // While time is stopped nothing is saved up, so the first frame after a pause owes no old steps.
  if (c.timeScale <= 0) c.fixedAccumulator = 0;
}

void World::RunUpdate() {
  RunPendingStarts();
  RunHook(kUpdateHook);
}

void World::RunLateUpdate() { RunHook(kLateUpdateHook); }

// Components made while the hook runs wait for the next frame (they have not started either).
void World::RunHook(int hook) {
  HookList& list = hooks_[hook];
  // Orders only rise, so anything at or above this number was made during the walk. The list is
  // sorted by order, so the first such entry ends the walk.
  const uint64_t limit = nextOrder_;
  const uint8_t bit = static_cast<uint8_t>(1u << hook);
  uint64_t version = list.version, last = 0;
  size_t i = 0;
  for (;;) {
    // A callback changed the list, so the index may be off; the walk goes on after the last order
    // handled. With orders 3, 5, 8 and 5 just called, taking out 3 leaves 5, 8, and the search
    // gives index 1, which is 8.
    if (list.version != version) {
      version = list.version;
      i = static_cast<size_t>(std::upper_bound(list.items.begin(), list.items.end(), last,
                                               [](uint64_t o, const Component* c) { return o < c->order_; }) -
                              list.items.begin());
    }
    if (i >= list.items.size()) break;
    Component* c = list.items[i++];
    if (c->order_ >= limit) break;
    last = c->order_;
    // A component can be listed before its Start has run; it gets no hook until then.
    if (!c->started_) continue;
    switch (hook) {
      case kFixedUpdateHook: c->FixedUpdate(); break;
      case kUpdateHook: c->Update(); break;
      default: c->LateUpdate(); break;
    }
    // If the component's bit for this hook is set after the call, RefreshHooks takes it off the
    // list and later walks do not visit it.
    if (c->noHooks_ & bit) RefreshHooks(c);
  }
}

// Brings the component's place in the three hook lists in line with whether it is live and which
// hooks it has opted out of. It must have its order_ by now, as the lists are sorted by it; one
// that is turned on again returns to its old place.
void World::RefreshHooks(Component* c) {
  startsDue_ = true;
  const bool live = c->isActiveAndEnabled();
  for (int h = 0; h < kHookCount; ++h) {
    const uint8_t bit = static_cast<uint8_t>(1u << h);
    const bool want = live && !(c->noHooks_ & bit);
    // Already right, so the version stays the same and a walk in progress need not search again.
    if (want == ((c->inHookLists_ & bit) != 0)) continue;
    HookList& list = hooks_[h];
    auto it = std::lower_bound(list.items.begin(), list.items.end(), c->order_,
                               [](const Component* x, uint64_t o) { return x->order_ < o; });
    if (want) {
      list.items.insert(it, c);
      c->inHookLists_ |= bit;
    } else {
      if (it != list.items.end() && *it == c) list.items.erase(it);
      c->inHookLists_ &= static_cast<uint8_t>(~bit);
    }
    ++list.version;
  }
}

// ---- routines ----

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
  // Refused before Release, so the routine argument still holds its coroutine on this path.
  if (!owner || owner->destroyed_ || !owner->gameObject_ || !owner->gameObject_->activeInHierarchy()) {
    Log::Warning("Routine not started: object '" + (owner ? owner->name() : std::string()) + "' is inactive");
    return {};
  }
  auto h = routine.Release();
  if (!h) return {};
  std::unique_ptr<RoutineState> state;
  auto& spare = SpareRoutines();
  if (!spare.empty()) {
    state = std::move(spare.back());
    spare.pop_back();
    *state = RoutineState{};
  } else {
    state = std::make_unique<RoutineState>();
  }
  RoutineState* s = state.get();
  s->id = nextRoutineId_++;
  s->handle = h;
  s->owner = owner;
  s->wait.kind = WaitKind::None;
  h.promise().state = s;
  // Linked and listed before the first resume, as the routine runs up to its first wait inside
  // this call and may already stop itself or its owner's routines.
  LinkToOwner(s, owner);
  routines_.push_back(std::move(state));
  const uint64_t id = s->id;
  Resume(s);
  return RoutineHandle{id};
}

// Called as a routine begins to wait. Times are stored as absolute ticks: a wait of 2 game seconds
// begun at game second 10 wakes at 12. The frame number lets ResumeRoutines hold the routine back
// until a later frame.
void World::SuspendCurrent(Routine::Handle h, Wait&& wait) {
  RoutineState* s = h.promise().state;
  s->suspendFrame = clock_.frameCount;
  switch (wait.kind) {
    case WaitKind::GameSeconds: s->wakeTicks = clock_.gameTicks + Clock::FromSeconds(wait.seconds); break;
    case WaitKind::RealSeconds: s->wakeTicks = clock_.realTicks + Clock::FromSeconds(wait.seconds); break;
    default: break;
  }
  s->wait = std::move(wait);
}

void World::Resume(RoutineState* s) {
  // A routine may start another while it runs, so the outer one is remembered and put back.
  RoutineState* prev = current_;
  current_ = s;
  s->running = true;
  s->handle.resume();
  s->running = false;
  current_ = prev;
  // A stop asked for during the run is carried out only here, once the coroutine is suspended and
  // its frame can be destroyed.
  if (s->handle.done() || s->stopped) FinishRoutine(s);
}

void World::FinishRoutine(RoutineState* s) {
  if (s->done) return;
  // Set before the frame is destroyed: destructors of the routine's locals may call back into the
  // world, and must find it already over.
  s->done = true;
  if (s->handle) {
    s->handle.destroy();
    s->handle = {};
  }
  s->wait.condition = nullptr;
  UnlinkFromOwner(s);
  // The state stays in routines_ until FlushDestroyed, so a walk over that list keeps its indices.
  routinesEnded_ = true;
}

void World::LinkToOwner(RoutineState* s, Component* owner) {
  s->owner = owner;
  s->prevOfOwner = owner->lastRoutine_;
  s->nextOfOwner = nullptr;
  if (owner->lastRoutine_)
    owner->lastRoutine_->nextOfOwner = s;
  else
    owner->firstRoutine_ = s;
  owner->lastRoutine_ = s;
}

void World::UnlinkFromOwner(RoutineState* s) {
  Component* owner = s->owner;
  // A routine already detached has no owner, so a second unlink does nothing.
  if (!owner) return;
  (s->prevOfOwner ? s->prevOfOwner->nextOfOwner : owner->firstRoutine_) = s->nextOfOwner;
  (s->nextOfOwner ? s->nextOfOwner->prevOfOwner : owner->lastRoutine_) = s->prevOfOwner;
  s->prevOfOwner = s->nextOfOwner = nullptr;
  s->owner = nullptr;
}

// Ids rise and states are appended in that order, and the sweep keeps it, so a binary search
// works. An id already swept away gives null.
static RoutineState* FindRoutine(const std::vector<std::unique_ptr<RoutineState>>& v, uint64_t id) {
  auto it = std::lower_bound(v.begin(), v.end(), id,
                             [](const std::unique_ptr<RoutineState>& s, uint64_t x) { return s->id < x; });
  return it != v.end() && (*it)->id == id ? it->get() : nullptr;
}

void World::StopRoutine(uint64_t id) {
  RoutineState* s = FindRoutine(routines_, id);
  if (!s || s->done) return;
  if (s->running)
    s->stopped = true;  // ends when it next waits
  else
    FinishRoutine(s);
}

void World::StopRoutines(Component* owner) {
  if (!owner) return;
  // From the first each time: finishing a routine edits the owner's list.
  while (owner->firstRoutine_) {
    bool any = false;
    // Each pass ends one routine and starts over. With A running and B waiting, the first pass
    // flags A and finishes B; the second finds only A and detaches it.
    for (RoutineState* s = owner->firstRoutine_; s; s = s->nextOfOwner) {
      if (s->running) {
        s->stopped = true;
        continue;
      }
      FinishRoutine(s);
      any = true;
      break;
    }
    if (!any) {
      // Only running ones are left; they end when they next wait. Detach them from the owner.
      while (owner->firstRoutine_) UnlinkFromOwner(owner->firstRoutine_);
    }
  }
}

// False for an unknown id too: ended routines are swept away, so a wait on one counts as met.
bool World::RoutineRunning(uint64_t id) const {
  RoutineState* s = FindRoutine(routines_, id);
  return s && !s->done && !s->stopped;
}

// A routine stopped while it runs still counts here until it ends, though RoutineRunning already
// says false.
size_t World::RoutineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done; }));
}

void World::ResumeRoutines(int phase) {
  // Fixed at the start, so routines started during the pass wait for a later one.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->done || s->running) continue;
    if (s->stopped) {
      FinishRoutine(s);
      continue;
    }
    bool ready = false;
    // Without this a wait of zero seconds begun in Update would end in the same frame; it holds
    // until the next.
    const bool laterFrame = clock_.frameCount > s->suspendFrame;
    switch (s->wait.kind) {
      // This wait and EndOfFrame have no later-frame test, so a routine that begins waiting for
      // the frame's end in Update goes on in that same frame.
      case WaitKind::PhysicsStep: ready = phase == kPhysicsPhase; break;
      case WaitKind::EndOfFrame: ready = phase == kEndOfFramePhase; break;
      case WaitKind::NextFrame: ready = phase == kFramePhase && laterFrame; break;
      case WaitKind::GameSeconds: ready = phase == kFramePhase && laterFrame && clock_.gameTicks >= s->wakeTicks; break;
      case WaitKind::RealSeconds: ready = phase == kFramePhase && laterFrame && clock_.realTicks >= s->wakeTicks; break;
      case WaitKind::Condition:
        // An empty condition counts as met. Comparing with until lets one kind of wait serve both
        // for becoming true and for becoming false.
        ready = phase == kFramePhase && laterFrame && (!s->wait.condition || s->wait.condition() == s->wait.until);
        break;
      // If the awaited routine stands earlier in the list and ends in this pass, the waiter goes
      // on in the same pass.
      case WaitKind::RoutineDone: ready = phase == kFramePhase && !RoutineRunning(s->wait.routine); break;
      case WaitKind::None: break;
    }
    // Done is asked again because the condition just called may have stopped this routine.
    if (!ready || s->done) continue;
    s->wait.kind = WaitKind::None;
    Resume(s);
  }
}

// ---- objects ----

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject* g = obj.get();
  // Rises with each push, so objects_ stays sorted by order_, which ObjectsTagged relies on.
  g->order_ = nextObjectOrder_++;
  objects_.push_back(std::move(obj));
  // A dead parent counts as none. Only a root gets scene_ set here; a child goes with its root
  // when SwapScene clears a scene.
  if (parent && parent->gameObject()->alive()) {
    g->transform_.parent_ = parent;
    g->transform_.Reparented();
    parent->children_.push_back(&g->transform_);
    g->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
  } else {
    g->scene_ = active_;
  }
  return g;
}

// Opens a scope that collects attached components. They wake at the matching EndBuild, so their
// Awake can see the finished tree. Scopes nest, and a component belongs to the innermost one.
void World::BeginBuild() { buildScopes_.emplace_back(); }

void World::EndBuild() {
  if (buildScopes_.empty()) return;
  // Taken off the stack before anything wakes, so components added by an Awake go to the outer
  // scope, or wake at once if there is none.
  std::vector<Component*> scope = std::move(buildScopes_.back());
  buildScopes_.pop_back();
  for (Component* c : scope)
    if (!c->destroyed_ && c->gameObject_->alive() && c->gameObject_->activeInHierarchy()) Wake(c);
}

GameObject* World::Instantiate(const Prefab& prefab, Transform* parent) {
  BeginBuild();
  GameObject* g = CreateObject(prefab.name + "(Clone)", parent);
  if (prefab.build) prefab.build(*g);
  EndBuild();
  return g;
}

namespace {
// Copies tag, layer, live components and, by recursion, live children. The caller sets the name,
// placement and active state of dst itself.
void CloneInto(World& w, const GameObject& src, GameObject& dst) {
  dst.setTag(src.tag());
  dst.setLayer(src.layer());
  for (auto& c : src.components()) {
    if (!c->alive()) continue;
    auto copy = c->Clone();
    // The copy goes on without this component.
    if (!copy) {
      Log::Error(std::string("Instantiate: component ") + c->TypeName() + " of '" + src.name() + "' can't be copied");
      continue;
    }
    dst.AddComponent(std::move(copy));
  }
  for (Transform* ch : src.transform().children()) {
    const GameObject& child = *ch->gameObject();
    if (!child.alive()) continue;
    GameObject* d = w.CreateObject(child.name(), &dst.transform());
    d->transform().setLocalPosition(child.transform().localPosition());
    d->transform().setLocalRotation(child.transform().localRotation());
    d->transform().setLocalEulerAngles(child.transform().localEulerAngles());
    d->transform().setLocalScale(child.transform().localScale());
    // Turned off before its components are added, so EndBuild does not wake them.
    if (!child.activeSelf()) d->SetActive(false);
    CloneInto(w, child, *d);
  }
}
}  // namespace

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
  BeginBuild();
  GameObject* g = CreateObject(original.name() + "(Clone)", parent);
  // The copy takes the original's world position and rotation. Without a parent, local and world
  // are the same, so the local setters do.
  if (parent) {
    g->transform().setPosition(original.transform().position());
    g->transform().setRotation(original.transform().rotation());
  } else {
    g->transform().setLocalPosition(original.transform().position());
    g->transform().setLocalEulerAngles(original.transform().eulerAngles());
  }
  // The local scale is copied as it is, so under a scaled parent the copy's world size can differ
  // from the original's.
  g->transform().setLocalScale(original.transform().localScale());
  if (!original.activeSelf()) g->SetActive(false);
  CloneInto(*this, original, *g);
  EndBuild();
  return g;
}

void World::OnComponentAttached(Component* c) {
  // Numbered before anything else, as components_ and the hook lists are kept in this order.
  c->order_ = nextOrder_++;
  components_.push_back(c);
  RefreshHooks(c);
  if (!buildScopes_.empty()) {
    buildScopes_.back().push_back(c);
    return;
  }
  if (c->gameObject_->activeInHierarchy()) Wake(c);
}

void World::Wake(Component* c) {
  if (c->awoken_ || c->destroyed_) return;
  // Set before the call, so Awake runs once even if it leads back here.
  c->awoken_ = true;
  c->Awake();
  // Awake may have destroyed the component or its object, or turned it off, so all of this is
  // asked afresh.
  if (c->destroyed_ || !c->gameObject_->alive()) return;
  if (c->enabled_ && c->gameObject_->activeInHierarchy() && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
  // Queued even when disabled; RunPendingStarts leaves it waiting until it is on.
  if (!c->started_) QueueStart(c);
}

void World::WakeTree(GameObject* g) {
  if (!g->alive() || !g->activeInHierarchy()) return;
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    if (c->destroyed_) continue;
    if (!g->activeInHierarchy()) return;  // a callback turned it off again
    if (!c->awoken_) {
      bool inScope = false;
      // Components still in an open build scope are left for EndBuild, so they do not wake in a
      // half-built tree.
      for (auto& scope : buildScopes_)
        if (std::find(scope.begin(), scope.end(), c) != scope.end()) inScope = true;
      if (!inScope) Wake(c);
    } else if (c->enabled_ && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
      if (!c->started_) QueueStart(c);
    }
  }
  const ChildrenCopy children(g->transform_.children());
  for (Transform* ch : children) WakeTree(ch->gameObject());
}

void World::DisableTree(GameObject* g, bool destroying) {
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    // Set when OnEnable is called and cleared here, so each OnDisable answers one OnEnable.
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    StopRoutines(c);
  }
  const ChildrenCopy children(g->transform_.children());
  for (Transform* ch : children) {
    GameObject* cg = ch->gameObject();
    // A destroy reaches every child; a plain switch-off goes only into children that are now
    // inactive.
    if (destroying || !cg->activeInHierarchy()) DisableTree(cg, destroying);
  }
}

void World::SetActive(GameObject* g, bool active) {
  if (!g->alive() || g->activeSelf_ == active) return;
  g->activeSelf_ = active;
  g->UpdateActiveInHierarchy();
}

void World::DestroyNow(GameObject* g) {
  for (auto& c : g->components_) DestroyComponentNow(c.get());
  g->destroyed_ = true;
  g->MarkGone();
  const ChildrenCopy children(g->transform_.children());
  for (Transform* ch : children) DestroyNow(ch->gameObject());
}

void World::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  StopRoutines(c);
  // Set before OnDestroy, so a Destroy of the same component from inside that hook returns at
  // once.
  c->destroyed_ = true;
  RefreshHooks(c);
  // A component that never had Awake gets no OnDestroy either.
  if (c->awoken_) c->OnDestroy();
  StopRoutines(c);  // one started in the destroy hook
  c->MarkGone();
  needsSweep_ = true;
}

void World::Destroy(GameObject* g) {
  if (!g || !g->alive() || g->destroyed_) return;
  // The whole tree is disabled before the first OnDestroy, so a component's OnDisable still finds
  // the rest of the tree undestroyed.
  DisableTree(g, true);
  DestroyNow(g);
  needsSweep_ = true;
}

void World::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  DestroyComponentNow(c);
}

void World::DestroyLater(GameObject* g, double seconds) {
  if (seconds <= 0) {
    Destroy(g);
    return;
  }
  delayed_.push_back({g, g->life(), clock_.gameTicks + Clock::FromSeconds(seconds)});
}

void World::DontDestroyOnLoad(GameObject* g) {
  // Scenes are cleared by their roots, so the root is moved and the whole tree is kept with it.
  Transform* root = g->transform_.root();
  root->gameObject()->scene_ = persistent_;
}

// Returns the first match in creation order, and only among active objects; null if there is none.
GameObject* World::Find(std::string_view name) const {
  for (auto& g : objects_)
    if (g->alive() && g->activeInHierarchy() && g->name() == name) return g.get();
  return nullptr;
}

// Frees what was marked dead. The lookup lists are purged first, because their tests read the
// components and objects; the objects go last. Pointers to dead ones must not be used after this.
void World::FlushDestroyed() {
  if (routinesEnded_ || needsSweep_) {
    routinesEnded_ = false;
    // Ended routines' states are kept for the next ones.
    auto& spare = SpareRoutines();
    for (auto& r : routines_)
      if (r->done) spare.push_back(std::move(r));
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) { return !s; });
  }
  if (!needsSweep_) return;
  needsSweep_ = false;
  // A component added to an object already destroyed goes with it.
  const auto gone = [](const Component* c) { return c->destroyed_ || !c->gameObject_->alive(); };
  for (TypedList& list : typed_) std::erase_if(list.items, [&](const TypedEntry& e) { return gone(e.component); });
  for (TaggedList& list : tagged_) std::erase_if(list.items, [](const GameObject* g) { return !g->alive(); });
  std::erase_if(components_, gone);
  std::erase_if(pendingStart_, gone);
  for (auto& g : objects_) {
    if (g->alive()) {
      std::erase_if(g->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
      continue;
    }
    Transform* p = g->transform_.parent_;
    // A dead child is taken out of a live parent's list. A dead parent is freed with its own list,
    // so nothing is done for it.
    if (p && p->gameObject()->alive()) {
      auto& sib = p->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), &g->transform_), sib.end());
    }
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return !g->alive(); });
}

// The counter is shared by all worlds, so a type's slot is the same index in each world's typed_.
size_t World::NewTypeSlot() {
  static size_t next = 0;
  return next++;
}

// Returns a cached list, caught up with components attached since the last call: synced at 5 with
// orders 5 and 6 added, only those two are looked at and synced becomes 7. The reference is to the
// cache itself, so later calls and sweeps can change it, and components destroyed since the last
// sweep are still in it.
const std::vector<World::TypedEntry>& World::TypedItems(size_t slot, void* (*cast)(Component*)) const {
  if (slot >= typed_.size()) typed_.resize(slot + 1);
  TypedList& list = typed_[slot];
  if (list.synced == nextOrder_) return list.items;
  const auto before = [](const TypedEntry& a, const TypedEntry& b) {
    // By object first: a component of order 9 added to object 1 goes before one of order 4 on
    // object 2.
    return a.objectOrder != b.objectOrder ? a.objectOrder < b.objectOrder : a.order < b.order;
  };
  auto it = std::lower_bound(components_.begin(), components_.end(), list.synced,
                             [](const Component* c, uint64_t o) { return c->order_ < o; });
  for (; it != components_.end(); ++it) {
    Component* c = *it;
    if (c->destroyed_ || !c->gameObject_->alive()) continue;
    void* t = cast(c);
    if (!t) continue;
    const TypedEntry e{c, t, c->gameObject_->order_, c->order_};
    // Most are new objects' and go last; one added to an older object goes among its own.
    if (list.items.empty() || before(list.items.back(), e))
      list.items.push_back(e);
    else
      list.items.insert(std::upper_bound(list.items.begin(), list.items.end(), e, before), e);
  }
  list.synced = nextOrder_;
  return list.items;
}

const std::vector<GameObject*>& World::ObjectsTagged(std::string_view tag) const {
  auto list = std::find_if(tagged_.begin(), tagged_.end(), [&](const TaggedList& l) { return l.tag == tag; });
  if (list == tagged_.end()) list = tagged_.insert(tagged_.end(), TaggedList{std::string(tag), 0, tagVersion_, {}});
  // Some object already scanned changed its tag, so this list is built again from the first
  // object.
  if (list->version != tagVersion_) {
    list->items.clear();
    list->synced = 0;
    list->version = tagVersion_;
  }
  if (list->synced == nextObjectOrder_) return list->items;
  auto it = std::lower_bound(objects_.begin(), objects_.end(), list->synced,
                             [](const std::unique_ptr<GameObject>& g, uint64_t o) { return g->order_ < o; });
  for (; it != objects_.end(); ++it)
    if ((*it)->alive() && (*it)->tag_ == tag) list->items.push_back(it->get());
  list->synced = taggedUpTo_ = nextObjectOrder_;
  return list->items;
}

void World::OnTagChanged(const GameObject* g) {
  // An object no list has reached will be read with its new tag anyway. If lists have scanned up
  // to 40, retagging object 40 voids nothing; retagging 39 voids them all.
  if (g->order_ < taggedUpTo_) ++tagVersion_;
}

// ---- scenes ----

void World::RegisterScene(int i, std::string name, SceneBuilder build) {
  // Registering an index again replaces the name and builder in place, so each index has one
  // entry.
  for (auto& e : sceneTable_)
    if (e.buildIndex == i) {
      e.name = std::move(name);
      e.build = std::move(build);
      return;
    }
  sceneTable_.push_back({i, std::move(name), std::move(build)});
}

bool World::HasScene(int i) const {
  return std::any_of(sceneTable_.begin(), sceneTable_.end(), [i](const SceneEntry& e) { return e.buildIndex == i; });
}

bool World::LoadScene(int i) {
  auto op = LoadSceneAsync(i);
  if (!op || op->failed) return false;
  // Skips the counted frames, but the switch still waits for ActivatePendingScene.
  pending_.framesLoading = 9;
  op->progress = 0.9f;
  return true;
}

// A refused load still returns an operation, marked both failed and done, so code waiting for
// isDone does not wait for good. Only one load can be pending.
std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int i) {
  auto op = std::make_shared<AsyncOperation>();
  if (!HasScene(i)) {
    Log::Error("Scene " + std::to_string(i) + " is not in the scene table");
    op->failed = true;
    op->isDone = true;
    return op;
  }
  if (pending_.op && !pending_.op->isDone) {
    Log::Warning("Scene " + std::to_string(i) + " not loaded: another scene is loading");
    op->failed = true;
    op->isDone = true;
    return op;
  }
  pending_ = {i, op, 0};
  return op;
}

void World::ActivatePendingScene() {
  if (!pending_.op || pending_.op->isDone) return;
  if (pending_.op->progress < 0.9f || !pending_.op->allowSceneActivation) return;
  auto op = pending_.op;
  const int index = pending_.buildIndex;
  // Cleared before the switch, so the new scene's builder or Awake calls may ask for the next
  // load.
  pending_ = {};
  SwapScene(index);
  op->progress = 1.0f;
  // Set only after the switch, so whoever waits on it finds the new scene in place.
  op->isDone = true;
}

// Switches inside the call, without waiting for the frame's end and without touching a pending
// load.
bool World::LoadSceneNow(int i) {
  if (!HasScene(i)) {
    Log::Error("Scene " + std::to_string(i) + " is not in the scene table");
    return false;
  }
  World* saved = g_current;
  g_current = this;
  SwapScene(i);
  g_current = saved;
  return true;
}

void World::SwapScene(int index) {
  const SceneEntry* entry = nullptr;
  for (auto& e : sceneTable_)
    if (e.buildIndex == index) entry = &e;
  if (!entry) return;
  Scene* old = active_;
  // The list may grow as destroy callbacks create objects. Those land at the end and, being roots
  // of the still active old scene, are destroyed too.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* g = objects_[i].get();
    if (g->alive() && !g->transform_.parent_ && g->scene_ == old) Destroy(g);
  }
  old->loaded_ = false;
  needsSweep_ = true;
  // Swept now rather than at the next frame's end, so the old objects are gone before the old
  // scene is freed and the new one built.
  FlushDestroyed();
  std::erase_if(scenes_, [old](const std::unique_ptr<Scene>& s) { return s.get() == old; });
  scenes_.push_back(std::make_unique<Scene>(index, entry->name));
  active_ = scenes_.back().get();
  active_->loaded_ = true;
  SceneBuilder build = entry->build;  // the builder may register scenes
  // One scope around the whole builder, so components it attaches directly wake only when the
  // scene is complete.
  BeginBuild();
  if (build) build(*active_);
  EndBuild();
}

// ---- application ----

void World::SendFocus(bool focused) {
  // Components added by the callbacks lie past this count and are not told.
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationFocus(focused);
}
void World::SendPause(bool paused) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationPause(paused);
}
void World::SendQuit() {
  const size_t n = components_.size();
  // Unlike focus and pause, quitting is also told to components that are disabled or inactive.
  for (size_t i = 0; i < n; ++i)
    if (!components_[i]->destroyed_) components_[i]->OnApplicationQuit();
}

}  // namespace engine
