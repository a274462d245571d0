/*
 * Creation, destruction and name lookup go straight to the current world, while tag filtering,
 * component attachment and the spread of the active flag are worked out here. An object's
 * effective flag is its own flag combined with its parent's, so UpdateActiveInHierarchy has to run
 * again when either changes; Transform::SetParent calls it after a move. setTag and
 * UpdateActiveInHierarchy also work when no world exists, and then just skip telling it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}
GameObject* GameObject::Instantiate(const Prefab& prefab, Transform* parent) {
  return World::Current().Instantiate(prefab, parent);
}
GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
  return World::Current().Instantiate(original, parent);
}
GameObject* GameObject::Instantiate(const GameObject& original, const glm::vec3& position, Transform* parent) {
  GameObject* g = World::Current().Instantiate(original, parent);
  // The position is in world space, so it is set once the copy hangs under its parent, whose
  // matrix setPosition needs for the conversion.
  g->transform().setPosition(position);
  return g;
}
void GameObject::Destroy(GameObject* object) {
  if (object) World::Current().Destroy(object);
}
void GameObject::Destroy(Component* component) {
  if (component) World::Current().Destroy(component);
}
void GameObject::Destroy(GameObject* object, float delay) {
  if (object) World::Current().DestroyLater(object, delay);
}
void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object) World::Current().DontDestroyOnLoad(object);
}
GameObject* GameObject::Find(std::string_view name) { return World::Current().Find(name); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
  // Entries in the world's tag list are only candidates: each must still be alive, active and
  // carry the tag to count.
  for (GameObject* g : World::Current().ObjectsTagged(tag))
    if (g->alive() && g->activeInHierarchy() && g->tag() == tag) return g;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* g : World::Current().ObjectsTagged(tag))
    if (g->alive() && g->activeInHierarchy() && g->tag() == tag) out.push_back(g);
  return out;
}

void GameObject::setTag(std::string t) {
  // Setting the same tag again returns here, so the world gets no OnTagChanged for it.
  if (t == tag_) return;
  tag_ = std::move(t);
  if (World::Exists()) World::Current().OnTagChanged(this);
}

void GameObject::SetActive(bool active) { World::Current().SetActive(this, active); }

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->transform_.parent()) g = g->transform_.parent()->gameObject();
  return g->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // The raw pointer is taken before the move empties c, and the owner is set before the world is
  // told of the component.
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  World::Current().OnComponentAttached(raw);
}

void GameObject::UpdateActiveInHierarchy() {
  const bool was = activeInHierarchy_;
  const Transform* p = transform_.parent();
  const bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
  // Flags first, so callbacks see the new state.
  struct Walk {
    static void Run(GameObject* g, bool pa, World* w) {
      const bool now = pa && g->activeSelf_;
      if (now != g->activeInHierarchy_) {
        g->activeInHierarchy_ = now;
        if (w)
          for (auto& c : g->components_) w->RefreshHooks(c.get());
      }
      // The walk goes on even where the flag did not change. Children receive the flag just
      // computed, so one inactive ancestor makes everything below it inactive whatever their own
      // flags say.
      for (Transform* c : g->transform_.children()) Run(c->gameObject(), g->activeInHierarchy_, w);
    }
  };
  Walk::Run(this, parentActive, World::Exists() ? &World::Current() : nullptr);
  if (!World::Exists()) return;
  // Waking or disabling waits until the whole walk is done, and happens only if this object's own
  // effective flag flipped.
  if (!was && activeInHierarchy_)
    World::Current().WakeTree(this);
  else if (was && !activeInHierarchy_)
    World::Current().DisableTree(this, false);
}

}  // namespace engine
