#pragma once
#include <memory>

namespace engine {
struct Sprite;
}

// The rounded plates the popup and the achievements window are made of, drawn by code once per
// run at the size they are shown.
class Plates {
 public:
  // Deep blue with a gold rim: the popup.
  static std::shared_ptr<const engine::Sprite> Popup();
  // The window's panel, its rows (light and dark), the gold band of a player who has them all,
  // and the close button.
  static std::shared_ptr<const engine::Sprite> Panel();
  static std::shared_ptr<const engine::Sprite> Row(bool dark);
  static std::shared_ptr<const engine::Sprite> GoldBand();
  static std::shared_ptr<const engine::Sprite> CloseButton();
};
