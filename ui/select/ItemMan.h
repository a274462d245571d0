#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class UIImage;
struct Sprite;
}  // namespace engine

// A figure beside a level set, picked at random from the set's pictures each time it shows.
class ItemMan : public engine::Component {
 public:
  BM_CLONEABLE(ItemMan)
  using Pictures = std::vector<std::shared_ptr<const engine::Sprite>>;
  engine::UIImage* iconMan = nullptr;
  Pictures iconsMen, iconsTerminator, iconsParadise, iconsSweets;

  void OnEnable() override;
};
