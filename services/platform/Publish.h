#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// A share button: hidden when it is made (a screen shows it), and its click shares a picture
// of the finished frame with the game's text. Whether the share started is logged; play goes
// on either way.
class Publish : public engine::Component {
 public:
  static constexpr const char* SHARE_TEXT = "Brackenmoor! My result";

  BM_CLONEABLE(Publish)

  bool paused = false;

  void publish();
  void Awake() override;

 private:
  engine::Routine Share();
};
