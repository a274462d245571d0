#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// Seasonal decoration: it stays only on "Christmas" levels when marked so; anywhere else it is
// removed, or hidden when it must not be destroyed.
class ChristmasObject : public engine::Component {
 public:
  // The seasonal switch: off, so the decorations around the whole world stay hidden.
  static constexpr bool Enable = false;
  static inline uint8_t state = 2;

  bool showOnChristmasLevel = false;
  bool destroy = true;

  void Awake() override;
  BM_CLONEABLE(ChristmasObject)
};
