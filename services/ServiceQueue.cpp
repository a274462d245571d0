#include "services/ServiceQueue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/KeepFirst.h"
#include "services/ServiceGuard.h"

void ServiceQueue::Post(std::function<void()> call) {
  if (!engine::World::Exists()) {
    engine::Log::Warning("ServiceQueue: no running game; a service answer is dropped");
    return;
  }
  // Set here too: inside a build scope the new queue wakes only later.
  if (!instance_) instance_ = engine::GameObject::Create("ServiceQueue")->AddComponent<ServiceQueue>();
  instance_->items_.push_back({engine::Time::frameCount(), std::move(call)});
}

size_t ServiceQueue::Pending() { return instance_ ? instance_->items_.size() : 0; }

void ServiceQueue::Awake() {
  if (!KeepFirst(this, instance_)) return;
}

void ServiceQueue::Update() {
  const int64_t frame = engine::Time::frameCount();
  // A call may post more; those wait for a later frame.
  std::vector<Item> due;
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = items_.erase(it);
    } else {
      ++it;
    }
  }
  for (Item& item : due) ServiceGuard::Run("A service answer", item.call);
}
