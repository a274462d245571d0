#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;
struct Prefab;

// A scene object: name, tag, layer, transform, active flag and components.
// Objects are owned by the world; create them with GameObject::Create or Instantiate.
class GameObject : public Object {
 public:
  // Created active in the active scene (or under parent).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Copy of a template: named template name + "(Clone)"; components run create/enable after
  // the whole copy exists.
  static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  static GameObject* Instantiate(const GameObject& original, const glm::vec3& position, Transform* parent = nullptr);
  // Gone at once (weak handles read empty, no further callbacks but disable and destroy), freed
  // at the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  static void Destroy(GameObject* object, float delaySeconds);  // game seconds
  static void DontDestroyOnLoad(GameObject* object);

  // Active objects only, across loaded scenes.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t);
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  // The scene of its root object.
  Scene* scene() const;

  template <class T, class... A>
  T* AddComponent(A&&... args);
  Component* AddComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its children depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Internal: the world creates objects.
  explicit GameObject(std::string name);

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
  void Attach(std::unique_ptr<Component> c);
  void UpdateActiveInHierarchy();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  Transform transform_{this};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  uint64_t order_ = 0;  // creation order in the world
  Scene* scene_ = nullptr;  // for roots; children ask their root
  std::vector<std::unique_ptr<Component>> components_;
};

// A template of an object, built by code or from a data file.
struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;  // fills the new object (components, children)
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = c.get();
  Attach(std::move(c));
  return raw;
}
template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
  return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
  return out;
}
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* ch : transform_.children())
    if (T* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren<T>(out, includeInactive);
  return out;
}
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
  for (Transform* ch : transform_.children()) ch->gameObject()->CollectInChildren<T>(out, includeInactive);
}
template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->transform_.parent() ? g->transform_.parent()->gameObject() : nullptr)
    if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}
template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  return World::Current().template FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  return World::Current().template FindObjectsOfType<T>(includeInactive);
}
}  // namespace engine
