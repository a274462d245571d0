#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
struct Sprite;
class UIImage;
}  // namespace engine

// Swaps an image's picture for a seasonal one: its Christmas picture on "Christmas" levels, its
// "Terminator" picture on that set; elsewhere, or without the picture, the image keeps its own.
class SpriteChristmasReplacer : public engine::Component {
 public:
  engine::UIImage* image = nullptr;
  std::shared_ptr<const engine::Sprite> sprite;
  std::shared_ptr<const engine::Sprite> backgroundTerminator;
  bool replaceOnLevel = true;

  void Awake() override;
};
