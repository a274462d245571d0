#pragma once
#include <memory>
#include <string>

namespace engine {

// Shared by an object and every weak handle to it; cleared the moment the object is destroyed.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  Object(const Object&) : life_(std::make_shared<LifeToken>()) {}  // a copy is a new object
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { life_->alive = false; }

  bool alive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& life() const { return life_; }

 protected:
  void MarkGone() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

// A handle that reads as empty once its object is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
  template <class U>
  Weak(const Weak<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->life() : nullptr) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Weak& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
