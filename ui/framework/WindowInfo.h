#pragma once
#include "ui/framework/IWindwow.h"

// An information window: it hears `close` whenever it is shown, however it was shown.
class WindowInfo : public IWindwow {
 public:
  BM_CLONEABLE(WindowInfo)
  void OnEnable() override { listenClose(); }
  void OnDisable() override { stopListeningClose(); }
};
