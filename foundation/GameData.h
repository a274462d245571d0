#pragma once
#include "engine/core/Component.h"

// The game's name and version, shown by the version label as "TURFER v.1.0.0".
class GameData : public engine::Component {
 public:
  static constexpr char NAME[] = "TURFER";
  static constexpr char VERSION[] = "1.0.0";
  BM_CLONEABLE(GameData)
};
