#pragma once
// Every screen at a glance: tiles of 320 x 180, the English and the Arabic shot of each screen
// side by side, three pairs to a row, each tile's name written under it.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

class ContactSheet {
 public:
  static constexpr int kTileW = 320, kTileH = 180, kPairsPerRow = 3;

  void Add(const std::string& name, const engine::Image& left, const engine::Image& right);
  int tiles() const { return static_cast<int>(tiles_.size()); }
  engine::Image Compose() const;

 private:
  struct Tile {
    std::string name;
    engine::Image picture;  // already shrunk
  };
  static engine::Image Shrink(const engine::Image& full);
  std::vector<Tile> tiles_;
};
