/*
 * Reuses objects through lists keyed by name. Take hands out the oldest kept object or makes one,
 * and removeObject puts it back inactive under its current name, so an object renamed in use
 * returns to a different list. The marker component routes destroy back to the pool and drops the
 * list entry when the object really dies.
 */
#include "foundation/ObjectsPool.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"

namespace {
void StripClone(engine::GameObject* g) {
  static const std::string kClone = "(Clone)";
  std::string name = g->name();
  // The search resumes where the text was cut, so "Rock(Clone)(Clone)" becomes "Rock". Without
  // this the object would return under another key.
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at))
    name.erase(at, kClone.size());
  if (name != g->name()) g->setName(std::move(name));
}
}  // namespace

// The list must not be empty. The slot is only emptied and skipped, which avoids shifting the
// rest; the vector restarts once everything is taken.
void PoolList::pop_front() {
  items_[head_++].reset();
  if (empty()) {
    items_.clear();
    head_ = 0;
  }
}

void PoolList::emplace_back(engine::GameObject* object) {
  // Full with room at the front: move up instead of growing.
  if (head_ > 0 && items_.size() == items_.capacity()) Compact();
  items_.emplace_back(object);
}

// With 8 slots and head_ at 3, the 5 kept items move to the front and leave room for 3 more
// without allocating.
void PoolList::Compact() {
  if (head_ == 0) return;
  items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
  head_ = 0;
}

template <class Make>
engine::GameObject* ObjectsPool::Take(const std::string& key, Make make) {
  List& list = Objects[key];
  engine::GameObject* g = nullptr;
  if (!list.empty() && list.front()) {
    g = list.front().get();
    list.pop_front();
  } else {
    if (!list.empty()) list.pop_front();  // destroyed while kept
    g = make();
    if (!g) return nullptr;
    // Reused objects already carry the marker, so only new ones need it.
    addComponentInObject(g);
  }
  g->SetActive(true);
  StripClone(g);
  return g;
}

engine::GameObject* ObjectsPool::createObject(const engine::GameObject& original) {
  return Take(original.name(), [&] { return engine::GameObject::Instantiate(original); });
}

engine::GameObject* ObjectsPool::createObject(const engine::Prefab& original) {
  return Take(original.name, [&] { return engine::GameObject::Instantiate(original); });
}

void ObjectsPool::removeObject(engine::GameObject* object) {
  if (!object || !object->alive()) return;
  auto it = Objects.find(object->name());
  if (it == Objects.end()) {
    it = Objects.emplace(object->name(), List{}).first;
    addComponentInObject(object);
  }
  List& list = it->second;
  // A second return of the same object must not add a second entry, or Take could give it to two
  // users.
  if (std::any_of(list.begin(), list.end(), [&](const auto& w) { return w.get() == object; })) return;
  list.emplace_back(object);
  object->SetActive(false);
  // Old motion would otherwise carry over into the next use.
  if (auto* body = object->GetComponent<engine::Rigidbody>()) body->setVelocity(glm::vec3(0));
}

void ObjectsPool::destroyObject(engine::GameObject* object) {
  if (!object) return;
  auto it = Objects.find(object->name());
  if (it == Objects.end()) return;
  // Compared by address: the object is already marked gone when its marker hears of it.
  erase_if(it->second, [&](const auto& w) { return w.get() == object || !w; });
}

void ObjectsPool::addComponentInObject(engine::GameObject* object) {
  if (!object || object->GetComponent<ObjectAddedInPool>()) return;
  object->AddComponent<ObjectAddedInPool>()->init(*this);
}

void ObjectAddedInPool::destroy() {
  // A marker that was never given a pool destroys its object for real.
  if (hasPool)
    objectsPool.removeObject(gameObject());
  else
    engine::GameObject::Destroy(gameObject());
}

void ObjectAddedInPool::OnDestroy() {
  if (gameObject()) objectsPool.destroyObject(gameObject());
}
