#pragma once
#include "engine/core/Component.h"

class Label;

// The seconds of slow motion left, top centre of the level's display.
class FreezeTimeGUI : public engine::Component {
 public:
  Label* labelProgress = nullptr;

  void updateInfo(int numSec);
  void show();
  void hide();

  // A frosty round panel with big digits on the level's canvas, hidden until a use.
  static FreezeTimeGUI* Build(engine::GameObject* canvas);
};
