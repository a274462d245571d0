#pragma once
#include <string>

#include "engine/input/Input.h"

namespace Controls {

// The text a hint shows for a key.
class DataKeys {
 public:
  // The key's symbol, else its name as the input layer spells it ("W").
  static std::string GetKeyName(engine::Key keyCode);
};

}  // namespace Controls
