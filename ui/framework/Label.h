#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// A text wrapper for labels that other components fill.
class Label : public engine::Component {
 public:
  BM_CLONEABLE(Label)
  engine::Text* textUI = nullptr;
  void set(const std::string& text);
};
