#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The engine calls the hooks below; every hook is optional.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Runs the routine at once until its first wait. Refused (logged) while the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;

  // Copy for Instantiate of a live object; components that can be copied say so with
  // BM_CLONEABLE(Type).
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  virtual const char* TypeName() const;

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions only note that the component has no such hook, so the world stops
  // calling it; an override never calls them.
  virtual void Update() { noHooks_ |= kUpdateBit; }
  virtual void FixedUpdate() { noHooks_ |= kFixedUpdateBit; }
  virtual void LateUpdate() { noHooks_ |= kLateUpdateBit; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Contacts, sent by the physics layer. As above, the base versions note that there is no such
  // hook, so the physics stops sending it; an override never calls them.
  virtual void OnTriggerEnter(Collider& /*other*/) { noContactHooks_ |= kTriggerEnterBit; }
  virtual void OnTriggerStay(Collider& /*other*/) { noContactHooks_ |= kTriggerStayBit; }
  virtual void OnTriggerExit(Collider& /*other*/) { noContactHooks_ |= kTriggerExitBit; }
  virtual void OnCollisionEnter(const Collision& /*c*/) { noContactHooks_ |= kCollisionEnterBit; }
  virtual void OnCollisionStay(const Collision& /*c*/) { noContactHooks_ |= kCollisionStayBit; }
  virtual void OnCollisionExit(const Collision& /*c*/) { noContactHooks_ |= kCollisionExitBit; }

 private:
  friend class GameObject;
  friend class World;
  friend struct RoutineState;
  friend class Physics;
  static constexpr uint8_t kFixedUpdateBit = 1, kUpdateBit = 2, kLateUpdateBit = 4;
  static constexpr uint8_t kTriggerEnterBit = 1, kTriggerStayBit = 2, kTriggerExitBit = 4, kCollisionEnterBit = 8,
                           kCollisionStayBit = 16, kCollisionExitBit = 32;
  GameObject* gameObject_ = nullptr;
  uint64_t order_ = 0;      // creation order in the world
  uint8_t noHooks_ = 0;     // per-frame hooks found to be the base's
  uint8_t noContactHooks_ = 0;  // contact hooks found to be the base's
  uint8_t inHookLists_ = 0; // per-frame hook lists the world keeps it in
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  // Its running routines, in start order, linked through their states (no allocation).
  RoutineState* firstRoutine_ = nullptr;
  RoutineState* lastRoutine_ = nullptr;
};

#define BM_CLONEABLE(Type)                                                                            \
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Type>(*this); } \
  const char* TypeName() const override { return #Type; }

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->alive() && gameObject_->activeInHierarchy();
}
template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}
}  // namespace engine
