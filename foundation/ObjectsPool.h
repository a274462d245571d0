#pragma once
#include <deque>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Objects that appear and vanish often are kept inactive and reused, oldest first, per
// template name. Every handle works on one store that lasts the whole run.
class ObjectsPool {
 public:
  using List = std::deque<engine::Weak<engine::GameObject>>;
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
