#pragma once
#include "foundation/Delegates.h"

// A window's hold on the `close` command: at most one subscription, however often it is asked
// for, so one command closes the window once.
class CloseCommandListener {
 public:
  explicit CloseCommandListener(Utils::Delegates::Callback onClose) : onClose_(std::move(onClose)) {}
  CloseCommandListener(const CloseCommandListener&) = delete;
  CloseCommandListener& operator=(const CloseCommandListener&) = delete;
  ~CloseCommandListener() { Listen(false); }

  void Listen(bool on);
  bool listening() const { return listening_; }

 private:
  Utils::Delegates::Callback onClose_;
  bool listening_ = false;
};
