#pragma once
// FNV-1a over what is fed in, a 32-bit word at a time (bytes for what is left): what the render
// layer compares from frame to frame to tell whether a picture or a map must be drawn again.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

struct FrameHash {
  uint64_t value = 1469598103934665603ull;

  template <class T>
  void Add(const T& v) {
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    size_t i = 0;
    for (; i + 4 <= sizeof(T); i += 4) {
      uint32_t w;
      std::memcpy(&w, b + i, sizeof w);
      Mix(w);
    }
    for (; i < sizeof(T); ++i) Mix(b[i]);
  }

 private:
  void Mix(uint32_t w) { value = (value ^ w) * 1099511628211ull; }
};

}  // namespace engine
