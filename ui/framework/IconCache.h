#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class PixelCanvas;

namespace engine {
struct Sprite;
}

// A set of icons drawn by code on first use and kept for the whole run: each picture is drawn
// once, turned into a sprite named after the set and its index, and shared by every caller.
class IconCache {
 public:
  using Draw = PixelCanvas (*)(size_t index);

  IconCache(std::string prefix, size_t count, Draw draw);

  // Null for an index past the set.
  std::shared_ptr<const engine::Sprite> Get(size_t index);

 private:
  std::string prefix_;
  Draw draw_;
  std::vector<std::shared_ptr<const engine::Sprite>> made_;
};
