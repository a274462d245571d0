#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// ---- world binding ----

namespace {

// Owns a world's physics on a persistent object, so the physics goes when the world goes (a new
// world at the same address gets a fresh one).
class PhysicsHost : public Component {
 public:
  explicit PhysicsHost(World& w) : physics(std::make_unique<Physics>(w)), world(&w) {}
  void OnDestroy() override { world->RemoveSystem(physics.get()); }
  std::unique_ptr<Physics> physics;
  World* world;
};

struct HostEntry {
  World* world;
  Weak<PhysicsHost> host;
};
std::vector<HostEntry>& Hosts() {
  static std::vector<HostEntry> hosts;
  return hosts;
}

Physics* Find() {
  if (!World::Exists()) return nullptr;
  World* w = &World::Current();
  for (auto& e : Hosts())
    if (e.world == w && e.host) return e.host->physics.get();
  return nullptr;
}

// ---- shapes ----

struct Hit {
  glm::vec3 normal{0, 1, 0};  // from b toward a
  glm::vec3 point{0};
  float depth = 0;    // > 0 overlapping, <= 0 apart by -depth
  glm::vec3 push{0};  // least move of a out of b along the allowed axes
};

}  // namespace

struct Physics::Shape {
  bool sphere = false;
  glm::vec3 c{0};
  glm::vec3 h{0};  // half extents (a sphere: its radius on every axis)
  float r = 0;
  glm::vec3 lo() const { return c - h; }
  glm::vec3 hi() const { return c + h; }
};

struct Physics::Entry {
  Collider* col;
  Rigidbody* body;
  Shape s;
};

namespace {
using Shape = Physics::Shape;

Shape ShapeOf(const Collider& col, const Bounds& b) {
  Shape s;
  s.sphere = col.shape == Collider::Shape::Sphere;
  s.c = b.center();
  s.h = b.extents();
  s.r = s.h.x;
  return s;
}

Shape ShapeOf(const Collider& col) { return ShapeOf(col, col.bounds()); }

bool BoundsMeet(const glm::vec3& alo, const glm::vec3& ahi, const glm::vec3& blo, const glm::vec3& bhi, float m) {
  return alo.x <= bhi.x + m && blo.x <= ahi.x + m && alo.y <= bhi.y + m && blo.y <= ahi.y + m && alo.z <= bhi.z + m &&
         blo.z <= ahi.z + m;
}

glm::vec3 Mask(glm::vec3 v, const glm::bvec3& allowed) {
  for (int i = 0; i < 3; ++i)
    if (!allowed[i]) v[i] = 0;
  return v;
}

void BoxBox(const Shape& a, const Shape& b, const glm::bvec3& allowed, Hit& out) {
  const glm::vec3 d = a.c - b.c;
  glm::vec3 pen;
  for (int i = 0; i < 3; ++i) pen[i] = a.h[i] + b.h[i] - std::fabs(d[i]);
  int axis = 0;
  for (int i = 1; i < 3; ++i)
    if (pen[i] < pen[axis]) axis = i;
  out.depth = pen[axis];
  out.normal = glm::vec3(0);
  out.normal[axis] = d[axis] >= 0 ? 1.f : -1.f;
  const glm::vec3 lo = glm::max(a.lo(), b.lo()), hi = glm::min(a.hi(), b.hi());
  out.point = (lo + hi) * 0.5f;
  // Push along the shallowest axis the body may move on.
  int pushAxis = -1;
  for (int i = 0; i < 3; ++i)
    if (allowed[i] && (pushAxis < 0 || pen[i] < pen[pushAxis])) pushAxis = i;
  out.push = glm::vec3(0);
  if (out.depth > 0 && pushAxis >= 0) out.push[pushAxis] = (d[pushAxis] >= 0 ? 1.f : -1.f) * pen[pushAxis];
}

// Sphere a against box b.
void SphereBox(const Shape& a, const Shape& b, Hit& out) {
  const glm::vec3 q = glm::clamp(a.c, b.lo(), b.hi());
  const glm::vec3 diff = a.c - q;
  const float dist = glm::length(diff);
  if (dist > 1e-6f) {
    out.normal = diff / dist;
    out.depth = a.r - dist;
    out.point = q;
    return;
  }
  // Centre inside the box: out through the nearest face.
  int axis = 0;
  float best = 0;
  float sign = 1;
  for (int i = 0; i < 3; ++i) {
    const float up = b.hi()[i] - a.c[i], down = a.c[i] - b.lo()[i];
    const float f = std::min(up, down);
    if (i == 0 || f < best) {
      best = f;
      axis = i;
      sign = up <= down ? 1.f : -1.f;
    }
  }
  out.normal = glm::vec3(0);
  out.normal[axis] = sign;
  out.depth = a.r + best;
  out.point = a.c;
}

void SphereSphere(const Shape& a, const Shape& b, Hit& out) {
  const glm::vec3 d = a.c - b.c;
  const float dist = glm::length(d);
  out.normal = dist > 1e-6f ? d / dist : glm::vec3(1, 0, 0);
  out.depth = a.r + b.r - dist;
  out.point = b.c + out.normal * b.r;
}

// Fills out and says whether the shapes are within `skin` of each other.
bool Test(const Shape& a, const Shape& b, float skin, const glm::bvec3& allowed, Hit& out) {
  if (!BoundsMeet(a.lo(), a.hi(), b.lo(), b.hi(), skin)) return false;
  if (!a.sphere && !b.sphere) {
    BoxBox(a, b, allowed, out);
  } else {
    if (a.sphere && b.sphere) {
      SphereSphere(a, b, out);
    } else if (a.sphere) {
      SphereBox(a, b, out);
    } else {
      SphereBox(b, a, out);
      out.normal = -out.normal;
    }
    out.push = out.depth > 0 ? Mask(out.normal * out.depth, allowed) : glm::vec3(0);
  }
  return out.depth > -skin;
}

// Ray against a shape; the entry distance, or none when missed or started inside.
bool RayShape(const Shape& s, const glm::vec3& o, const glm::vec3& dir, float maxDist, float& t, glm::vec3& normal) {
  if (s.sphere) {
    const glm::vec3 m = o - s.c;
    const float c = glm::dot(m, m) - s.r * s.r;
    if (c <= 0) return false;  // inside
    const float bq = glm::dot(m, dir);
    if (bq > 0) return false;
    const float disc = bq * bq - c;
    if (disc < 0) return false;
    t = -bq - std::sqrt(disc);
    if (t > maxDist) return false;
    normal = glm::normalize(o + dir * t - s.c);
    return true;
  }
  const glm::vec3 lo = s.lo(), hi = s.hi();
  if (o.x > lo.x && o.x < hi.x && o.y > lo.y && o.y < hi.y && o.z > lo.z && o.z < hi.z) return false;
  float tmin = 0, tmax = maxDist;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(dir[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - o[i]) / dir[i], t2 = (hi[i] - o[i]) / dir[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  t = tmin;
  normal = glm::vec3(0);
  if (axis >= 0) normal[axis] = dir[axis] > 0 ? -1.f : 1.f;
  return true;
}

glm::bvec3 FreeAxes(const Rigidbody* b) {
  const auto c = b->constraints;
  return {!HasAny(c, RigidbodyConstraints::FreezePositionX), !HasAny(c, RigidbodyConstraints::FreezePositionY),
          !HasAny(c, RigidbodyConstraints::FreezePositionZ)};
}

bool IsDynamic(const Rigidbody* b) { return b && !b->isKinematic; }

// By value: std::minmax of two temporaries would hand back dangling references.
std::pair<uint64_t, uint64_t> OrderedIds(const Collider& a, const Collider& b) {
  return a.id() < b.id() ? std::pair{a.id(), b.id()} : std::pair{b.id(), a.id()};
}

template <class T>
void InsertById(std::vector<T*>& v, T* x) {
  // Ids are unique and grow, so this is a search and, mostly, an append: a large lawn registers
  // thousands of colliders.
  auto it = std::lower_bound(v.begin(), v.end(), x, [](T* p, T* q) { return p->id() < q->id(); });
  if (it != v.end() && *it == x) return;
  v.insert(it, x);
}

template <class T>
void EraseById(std::vector<T*>& v, T* x) {
  auto it = std::lower_bound(v.begin(), v.end(), x, [](T* p, T* q) { return p->id() < q->id(); });
  if (it != v.end() && *it == x) v.erase(it);
}

}  // namespace

// ---- statics ----

Physics& Physics::Instance() {
  if (Physics* p = Find()) return *p;
  World& w = World::Current();
  auto& hosts = Hosts();
  std::erase_if(hosts, [](const HostEntry& e) { return !e.host; });
  GameObject* g = w.CreateObject("Physics", nullptr);
  w.DontDestroyOnLoad(g);
  auto* host = g->AddComponent<PhysicsHost>(w);
  hosts.push_back({&w, host});
  w.AddSystem(host->physics.get());
  return *host->physics;
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            bool includeTriggers, int layerMask) {
  std::vector<RaycastHit> hits;
  Physics* p = Find();
  const float len = glm::length(direction);
  if (!p || len < 1e-12f || !(maxDistance >= 0)) return hits;
  const glm::vec3 dir = direction / len;
  for (Collider* c : p->colliders_) {
    if (c->isTrigger && !includeTriggers) continue;
    if (!(static_cast<uint32_t>(layerMask) & (1u << (c->gameObject()->layer() & 31)))) continue;
    float t;
    glm::vec3 n;
    if (RayShape(ShapeOf(*c), origin, dir, maxDistance, t, n)) hits.push_back({c, origin + dir * t, n, t});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      bool includeTriggers, int layerMask) {
  auto hits = RaycastAll(origin, direction, maxDistance, includeTriggers, layerMask);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  Physics& p = Instance();
  a &= 31;
  b &= 31;
  if (ignore) {
    p.layerIgnore_[a] |= 1u << b;
    p.layerIgnore_[b] |= 1u << a;
  } else {
    p.layerIgnore_[a] &= ~(1u << b);
    p.layerIgnore_[b] &= ~(1u << a);
  }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  Physics* p = Find();
  return p && (p->layerIgnore_[a & 31] & (1u << (b & 31)));
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  Physics& p = Instance();
  const auto key = OrderedIds(a, b);
  if (ignore) {
    p.ignoredPairs_.insert(key);
    // An ignored pair stops touching at once and says nothing more.
    std::erase_if(p.contacts_, [&](const auto& kv) { return kv.first.a == key.first && kv.first.b == key.second; });
  } else {
    p.ignoredPairs_.erase(key);
  }
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  Physics* p = Find();
  return p && p->ignoredPairs_.count(OrderedIds(a, b));
}

glm::vec3 Physics::gravity() {
  Physics* p = Find();
  return p ? p->gravity_ : glm::vec3(0, -9.81f, 0);
}
void Physics::setGravity(const glm::vec3& g) { Instance().gravity_ = g; }

// ---- registration ----

Physics::Physics(World& world) : world_(&world) {}

Physics::~Physics() {
  for (Collider* c : colliders_) c->physics_ = nullptr;
  for (Rigidbody* b : bodies_) b->physics_ = nullptr;
  Rigidbody::Changed();
}

void Physics::Add(Collider* c) {
  if (c->physics_ && c->physics_ != this) c->physics_->Remove(c);
  c->physics_ = this;
  c->bodyGeneration_ = 0;  // nothing kept from before it was registered
  InsertById(colliders_, c);
  ++collidersVersion_;
}

void Physics::Remove(Collider* c) {
  if (c->physics_ != this) return;
  c->physics_ = nullptr;
  EraseById(colliders_, c);
  ++collidersVersion_;
  const uint64_t id = c->id();
  std::erase_if(contacts_, [id](const auto& kv) { return kv.first.a == id || kv.first.b == id; });
}

void Physics::Add(Rigidbody* b) {
  if (b->physics_ && b->physics_ != this) b->physics_->Remove(b);
  b->physics_ = this;
  InsertById(bodies_, b);
  Rigidbody::Changed();
}

void Physics::Remove(Rigidbody* b) {
  if (b->physics_ != this) return;
  b->physics_ = nullptr;
  EraseById(bodies_, b);
  Rigidbody::Changed();
}

bool Physics::PairAllowed(const Collider* a, const Collider* b) const {
  const int la = a->gameObject()->layer() & 31, lb = b->gameObject()->layer() & 31;
  if (layerIgnore_[la] & (1u << lb)) return false;
  return ignoredPairs_.empty() || !ignoredPairs_.count(OrderedIds(*a, *b));
}

void Physics::Touch(Collider* x, Collider* y, bool trigger, const glm::vec3& point, const glm::vec3& normalTowardX) {
  const bool xFirst = x->id() < y->id();
  const PairKey key{xFirst ? x->id() : y->id(), xFirst ? y->id() : x->id(), trigger};
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                             [](const auto& kv, const PairKey& k) { return kv.first < k; });
  const bool added = it == contacts_.end() || it->first != key;
  if (added) it = contacts_.insert(it, {key, Contact{}});
  Contact& c = it->second;
  if (added) {
    c.a = xFirst ? x : y;
    c.b = xFirst ? y : x;
  }
  c.touched = true;
  c.point = point;
  c.normal = xFirst ? normalTowardX : -normalTowardX;
}

// ---- the step ----

void Physics::MoveBody(Rigidbody* body, std::vector<Entry>& entries, float dt) {
  Transform& t = body->transform();
  glm::vec3 v = body->velocity_;
  if (body->useGravity) v += gravity_ * dt;
  const glm::bvec3 free = FreeAxes(body);
  v = Mask(v, free);

  std::vector<size_t>& own = own_;
  own.clear();
  for (size_t i : moving_)
    if (entries[i].body == body) own.push_back(i);
  glm::vec3 step = v * dt;
  if (own.empty()) {
    t.setPosition(t.position() + step);
    body->velocity_ = v;
    return;
  }

  // Sweep in steps no longer than half the body's thinnest half-extent, so every collider in the
  // path is met at some step.
  float thinnest = std::numeric_limits<float>::max();
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (size_t i : own) {
    const Shape& s = entries[i].s;
    thinnest = std::min({thinnest, s.h.x, s.h.y, s.h.z});
    lo = glm::min(lo, glm::min(s.lo(), s.lo() + step));
    hi = glm::max(hi, glm::max(s.hi(), s.hi() + step));
  }
  const float maxStep = std::max(0.5f * thinnest, 1e-3f);
  const float len = glm::length(step);
  const int n = len > 0 ? std::clamp(static_cast<int>(std::ceil(len / maxStep)), 1, 64) : 1;
  glm::vec3 sub = step / static_cast<float>(n);

  // Candidates: anything near the swept bounds (pushes move at most a step further).
  const float margin = maxStep + kContactSkin;
  std::vector<size_t>& near = near_;
  near.clear();
  Near(lo, hi, margin, candidates_);
  for (size_t j : candidates_) {
    if (entries[j].body == body) continue;
    if (!BoundsMeet(lo, hi, entries[j].s.lo(), entries[j].s.hi(), margin)) continue;
    near.push_back(j);
  }

  glm::vec3 offset(0);
  for (int k = 0; k < n; ++k) {
    offset += sub;
    for (size_t i : own) {
      Shape s = entries[i].s;
      for (size_t j : near) {
        s.c = entries[i].s.c + offset;
        Entry& o = entries[j];
        Collider* mine = entries[i].col;
        if (!PairAllowed(mine, o.col)) continue;
        const bool trigger = mine->isTrigger || o.col->isTrigger;
        Hit h;
        if (!Test(s, o.s, trigger ? 0.f : kContactSkin, free, h)) continue;
        if (trigger) {
          if (h.depth > 0) Touch(mine, o.col, true, h.point, h.normal);
          continue;
        }
        Touch(mine, o.col, false, h.point, h.normal);
        if (h.depth <= 0 || glm::dot(h.push, h.push) == 0) continue;
        offset += h.push;
        const glm::vec3 pn = glm::normalize(h.push);
        if (glm::dot(sub, pn) < 0) sub -= glm::dot(sub, pn) * pn;
        if (glm::dot(v, pn) < 0) v -= glm::dot(v, pn) * pn;
      }
    }
  }
  for (size_t i : own) entries[i].s.c += offset;
  t.setPosition(t.position() + offset);
  body->velocity_ = v;
}

void Physics::PhysicsStep(float dt) {
  if (stepping_ || dt <= 0) return;
  stepping_ = true;

  // Turning first, so the shapes below are where the step starts.
  for (Rigidbody* b : bodies_) {
    if (b->isKinematic) continue;
    const glm::vec3 w = b->angularVelocity();
    const float a = glm::length(w) * dt;
    if (a > 0) b->transform().setRotation(glm::angleAxis(a, glm::normalize(w)) * b->transform().rotation());
  }

  ReserveScratch();
  std::vector<Entry>& entries = entries_;
  entries.clear();
  for (Collider* c : colliders_) {
    Rigidbody* rb;
    Bounds b;
    c->StepState(rb, b);
    if (rb && !rb->detectCollisions) continue;
    entries.push_back({c, rb, ShapeOf(*c, b)});
  }
  BuildSweep(entries);

  std::vector<Rigidbody*>& bodies = movingBodies_;
  bodies.assign(bodies_.begin(), bodies_.end());
  for (Rigidbody* b : bodies)
    if (b->physics_ == this && !b->isKinematic) MoveBody(b, entries, dt);

  // Kinematic bodies touch what they stand in; only triggers report (solids need a
  // velocity-driven side, and those were met in their sweeps).
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& e = entries[i];
    if (!e.body || !e.body->isKinematic) continue;
    Near(e.s.lo(), e.s.hi(), 0.f, candidates_);
    for (size_t j : candidates_) {
      Entry& o = entries[j];
      if (o.body == e.body || IsDynamic(o.body)) continue;
      if (o.body && o.body->isKinematic && j < i) continue;  // that pair was seen from o
      if (!e.col->isTrigger && !o.col->isTrigger) continue;
      if (!PairAllowed(e.col, o.col)) continue;
      Hit h;
      if (Test(e.s, o.s, 0.f, glm::bvec3(true), h) && h.depth > 0) Touch(e.col, o.col, true, h.point, h.normal);
    }
  }

  // Taken out of the member for the dispatch: a callback may step another world's physics.
  std::vector<Event> events;
  events.swap(events_);
  events.clear();
  size_t kept = 0;
  for (size_t i = 0; i < contacts_.size(); ++i) {
    auto& [key, c] = contacts_[i];
    if (!c.touched) {
      events.push_back({key, EventKind::Exit, c.a, c.b, c.point, c.normal});
      continue;
    }
    events.push_back({key, c.fresh ? EventKind::Enter : EventKind::Stay, c.a, c.b, c.point, c.normal});
    c.fresh = false;
    c.touched = false;
    if (kept != i) contacts_[kept] = std::move(contacts_[i]);
    ++kept;
  }
  contacts_.erase(contacts_.begin() + static_cast<long>(kept), contacts_.end());
  stepping_ = false;
  entries.clear();  // nothing of the step is read after it (callbacks may destroy colliders)
  for (const Event& e : events) Dispatch(e);
  events.clear();
  if (events.capacity() > events_.capacity()) events_.swap(events);
}

void Physics::ReserveScratch() {
  // Room for twice what is registered and at least a few dozen, so colliders and bodies enabled
  // during play (pooled objects coming back, a creature's first missile) find it made.
  constexpr size_t kLeast = 32;
  const size_t n = colliders_.size();
  if (entries_.capacity() < n) {
    const size_t room = std::max(2 * n, kLeast);
    entries_.reserve(room);
    sweep_.reserve(room);
    sweepHigh_.reserve(room);
    entryKinds_.reserve(room);
    for (std::vector<size_t>* v : {&moving_, &always_, &own_, &near_, &candidates_}) v->reserve(room);
    contacts_.reserve(room);
    events_.reserve(room);
  }
  if (movingBodies_.capacity() < bodies_.size()) movingBodies_.reserve(std::max(2 * bodies_.size(), kLeast));
}

void Physics::BuildSweep(const std::vector<Entry>& entries) {
  // Wider than this on x and a collider is checked against everything: it would widen every
  // query's slice.
  constexpr float kWide = 4.f;
  auto kind = [&](const Entry& e) -> uint8_t {
    const float lo = e.s.lo().x, hi = e.s.hi().x;
    if (IsDynamic(e.body)) return 1;
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi - lo > kWide) return 2;
    return 0;
  };
  // The same colliders as last step, each of the same kind: last step's order is nearly right,
  // and an insertion sort puts the few that moved back in place.
  bool same = sweepVersion_ == collidersVersion_ && entryKinds_.size() == entries.size();
  for (size_t i = 0; same && i < entries.size(); ++i) same = entryKinds_[i] == kind(entries[i]);
  if (same) {
    for (auto& [lo, i] : sweep_) lo = entries[i].s.lo().x;
    for (size_t i = 1; i < sweep_.size(); ++i)
      for (size_t j = i; j > 0 && sweep_[j] < sweep_[j - 1]; --j) std::swap(sweep_[j], sweep_[j - 1]);
  } else {
    sweep_.clear();
    moving_.clear();
    always_.clear();
    entryKinds_.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      const uint8_t k = kind(entries[i]);
      entryKinds_[i] = k;
      if (k == 1)
        moving_.push_back(i);
      else if (k == 2)
        always_.push_back(i);
      else
        sweep_.push_back({entries[i].s.lo().x, i});
    }
    std::sort(sweep_.begin(), sweep_.end());
    sweepVersion_ = collidersVersion_;
  }
  sweepHigh_.clear();
  float high = -std::numeric_limits<float>::infinity();
  for (const auto& [lo, i] : sweep_) {
    high = std::max(high, entries[i].s.hi().x);
    sweepHigh_.push_back(high);
  }
}

void Physics::Near(const glm::vec3& lo, const glm::vec3& hi, float margin, std::vector<size_t>& out) const {
  out.clear();
  // Meeting on x needs other.lo.x <= hi.x + margin and lo.x <= other.hi.x + margin, the same
  // sums the exact test makes, so the slice drops nothing it would keep.
  const float top = hi.x + margin;
  const auto end = std::partition_point(sweep_.begin(), sweep_.end(), [&](const auto& p) { return p.first <= top; });
  const auto first =
      std::partition_point(sweepHigh_.begin(), sweepHigh_.end(), [&](float h) { return h + margin < lo.x; });
  for (auto it = sweep_.begin() + (first - sweepHigh_.begin()); it < end; ++it) out.push_back(it->second);
  out.insert(out.end(), moving_.begin(), moving_.end());
  out.insert(out.end(), always_.begin(), always_.end());
  std::sort(out.begin(), out.end());
}

bool Physics::HasContact(const PairKey& key) const {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                             [](const auto& kv, const PairKey& k) { return kv.first < k; });
  return it != contacts_.end() && it->first == key;
}

// The components that hear a collider's contacts: its object's, and its body's object's when
// the body sits on a parent; those whose hook for this contact was found to be the base's are
// left out, as calling them would do nothing.
void Physics::Receivers(Collider* c, uint8_t hook, std::vector<Weak<Component>>& out) {
  out.clear();
  GameObject* g = c->gameObject();
  for (auto& comp : g->components())
    if (!(comp->noContactHooks_ & hook)) out.emplace_back(comp.get());
  if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != g)
    for (auto& comp : rb->gameObject()->components())
      if (!(comp->noContactHooks_ & hook)) out.emplace_back(comp.get());
}

void Physics::Dispatch(const Event& e) {
  // Whether the contact still holds changes only in a hook, so it is asked again only after one.
  bool asked = false, holds = false;
  auto live = [&]() {
    if (asked) return holds;
    asked = true;
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    holds = Registered(a) && Registered(b) && (e.kind == EventKind::Exit || HasContact(e.key));
    return holds;
  };
  uint8_t hook;
  if (e.key.trigger)
    hook = e.kind == EventKind::Enter  ? Component::kTriggerEnterBit
           : e.kind == EventKind::Stay ? Component::kTriggerStayBit
                                       : Component::kTriggerExitBit;
  else
    hook = e.kind == EventKind::Enter  ? Component::kCollisionEnterBit
           : e.kind == EventKind::Stay ? Component::kCollisionStayBit
                                       : Component::kCollisionExitBit;
  for (int side = 0; side < 2; ++side) {
    if (!live()) return;
    Collider* self = side == 0 ? e.a.get() : e.b.get();
    Collider* other = side == 0 ? e.b.get() : e.a.get();
    Collision col;
    if (!e.key.trigger) {
      col.collider = other;
      col.rigidbody = other->attachedRigidbody();
      col.gameObject = other->gameObject();
      col.point = e.point;
      col.normal = side == 0 ? e.normal : -e.normal;
    }
    // A list per depth, should a contact hook ever step physics itself.
    if (dispatchDepth_ == receivers_.size()) receivers_.emplace_back();
    std::vector<Weak<Component>>& receivers = receivers_[dispatchDepth_];
    Receivers(self, hook, receivers);
    ++dispatchDepth_;
    struct Leave {
      size_t& depth;
      ~Leave() { --depth; }
    } leave{dispatchDepth_};
    for (const Weak<Component>& w : receivers) {
      if (!live()) return;
      Component* comp = w.get();
      if (!comp || !comp->isActiveAndEnabled()) continue;
      asked = false;
      if (e.key.trigger) {
        switch (e.kind) {
          case EventKind::Enter: comp->OnTriggerEnter(*other); break;
          case EventKind::Stay: comp->OnTriggerStay(*other); break;
          case EventKind::Exit: comp->OnTriggerExit(*other); break;
        }
      } else {
        switch (e.kind) {
          case EventKind::Enter: comp->OnCollisionEnter(col); break;
          case EventKind::Stay: comp->OnCollisionStay(col); break;
          case EventKind::Exit: comp->OnCollisionExit(col); break;
        }
      }
    }
  }
}

}  // namespace engine
