#include "engine/core/Routine.h"

#include <new>

namespace engine {
namespace {

// Routine frames by size class, 64 bytes apart; a freed frame waits in its class for the next
// routine of that size. Larger frames are rare and go to the heap directly. An empty class is
// given a few frames at once, so one more routine running than ever before seldom allocates.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KB
constexpr std::size_t kBatch = 4;

struct FreeFrame {
  FreeFrame* next;
};

// No destructor: a frame freed late in the process's exit still finds its pool.
struct FramePool {
  FreeFrame* free[kClasses] = {};
};

FramePool& Pool() {
  thread_local FramePool pool;
  return pool;
}

std::size_t ClassOf(std::size_t bytes) { return (bytes + kClassBytes - 1) / kClassBytes; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t bytes) {
  const std::size_t c = ClassOf(bytes);
  if (c == 0 || c >= kClasses) return ::operator new(bytes);
  FreeFrame*& head = Pool().free[c];
  if (!head) {
    char* block = static_cast<char*>(::operator new(kBatch * c * kClassBytes));
    for (std::size_t i = 1; i < kBatch; ++i) {
      FreeFrame* f = reinterpret_cast<FreeFrame*>(block + i * c * kClassBytes);
      f->next = head;
      head = f;
    }
    return block;
  }
  FreeFrame* f = head;
  head = f->next;
  return f;
}

void Routine::promise_type::operator delete(void* frame, std::size_t bytes) noexcept {
  if (!frame) return;
  const std::size_t c = ClassOf(bytes);
  if (c == 0 || c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  FreeFrame* f = static_cast<FreeFrame*>(frame);
  FreeFrame*& head = Pool().free[c];
  f->next = head;
  head = f;
}

}  // namespace engine
