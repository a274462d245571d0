#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A button that opens the scheme window.
class ButtonSelectController : public engine::Component {
 public:
  void Awake() override;

 private:
  static void OpenWindow();
};
