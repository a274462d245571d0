#pragma once
#include "engine/core/Component.h"

// Ends the application (the quit scene).
class Autoquit : public engine::Component {
 public:
  void Quit();
  BM_CLONEABLE(Autoquit)
};
