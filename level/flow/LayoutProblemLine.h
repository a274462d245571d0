#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
}  // namespace engine

// A level whose file could not be read says why on a line of text, and any key goes home.
class LayoutProblemLine : public engine::Component {
 public:
  engine::Text* text = nullptr;
  bool shown() const { return shown_; }

  void Start() override;
  void Update() override;

 private:
  bool shown_ = false;
  double shownAt_ = 0;
};
