#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Objects that appear and vanish often are kept inactive and reused, oldest first, per
// template name. Every handle works on one store that lasts the whole run.
// The objects kept for one template, oldest first, on one vector whose room is reused: a pool
// that hands objects out and takes them back for a whole run allocates nothing once it has
// grown to its size.
class PoolList {
 public:
  using Item = engine::Weak<engine::GameObject>;
  bool empty() const { return head_ == items_.size(); }
  size_t size() const { return items_.size() - head_; }
  const Item& front() const { return items_[head_]; }
  void pop_front();
  void emplace_back(engine::GameObject* object);
  auto begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  auto end() const { return items_.end(); }
  // Drops every item the predicate holds for; gives how many.
  template <class Pred>
  friend size_t erase_if(PoolList& list, Pred pred) {
    list.Compact();
    return std::erase_if(list.items_, pred);
  }

 private:
  void Compact();
  std::vector<Item> items_;
  size_t head_ = 0;
};

class ObjectsPool {
 public:
  using List = PoolList;
  static inline std::map<std::string, List, std::less<>> Objects;

  // An active object made from the template (a live object or a registered template), reused
  // when one is kept; named exactly like the template.
  engine::GameObject* createObject(const engine::GameObject& original);
  engine::GameObject* createObject(const engine::Prefab& original);
  template <class T>
  T* createObject(const T& templateComponent) {
    engine::GameObject* g = createObject(*templateComponent.gameObject());
    return g ? g->GetComponent<T>() : nullptr;
  }

  // Takes an object back: deactivated, at rest, at the end of its name's list (once).
  void removeObject(engine::GameObject* object);
  // Forgets a destroyed object.
  void destroyObject(engine::GameObject* object);
  void addComponentInObject(engine::GameObject* object);

 private:
  template <class Make>
  engine::GameObject* Take(const std::string& key, Make make);
};

// Marks an object the pool made; hands it back instead of destroying it.
class ObjectAddedInPool : public engine::Component {
 public:
  void destroy();
  void init(ObjectsPool pool) { objectsPool = pool, hasPool = true; }
  void OnDestroy() override;

  ObjectsPool objectsPool;  // handles carry no state: a copy is the same handle
  bool hasPool = false;
  BM_CLONEABLE(ObjectAddedInPool)
};
