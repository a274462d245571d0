#pragma once
// Counts the main thread's heap allocations, so a benchmark can show that a steady-state frame
// makes none (workers making sounds are loading, not the frame's work).
// Include from exactly one source file of a benchmark program: it replaces operator new.
// Every form of new and delete goes through malloc and free, so none is mismatched.
#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace bench {
inline std::atomic<long> allocations{0};
// Set while static objects are made, which is on the main thread.
inline const std::thread::id mainThread = std::this_thread::get_id();
inline long Allocations() { return allocations.load(std::memory_order_relaxed); }

inline void Count() {
  if (std::this_thread::get_id() == mainThread) allocations.fetch_add(1, std::memory_order_relaxed);
}

inline void* Allocate(std::size_t n) {
  Count();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
inline void* AllocateAligned(std::size_t n, std::align_val_t a) {
  Count();
  const std::size_t al = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
  throw std::bad_alloc();
}
}  // namespace bench

void* operator new(std::size_t n) { return bench::Allocate(n); }
void* operator new[](std::size_t n) { return bench::Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return bench::AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return bench::AllocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
