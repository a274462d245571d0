#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Answers of outside services come back on a later frame, on the main thread: backends post
// them here. The queue is a persistent object of the running world, made on first use.
class ServiceQueue : public engine::Component {
 public:
  // Runs `call` in the update of a later frame than the one running now. Without a world the
  // call is dropped with a warning.
  static void Post(std::function<void()> call);
  // Calls still waiting.
  static size_t Pending();

  void Awake() override;
  void Update() override;

 private:
  struct Item {
    int64_t frame;
    std::function<void()> call;
  };
  std::vector<Item> items_;
  static inline engine::Weak<ServiceQueue> instance_;
};
