#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"

// The prize window's draw of a character from a paid pack.
class GiftManager : public engine::Component {
 public:
  // True when a character was drawn (and is now owned and selected).
  static bool GetGift(std::string_view idPack, std::string& nameGift);
};
