#pragma once
#include "engine/core/Component.h"
#include "foundation/Delegates.h"

// A window that opens, closes on the `close` command (unless told not to listen) or on its
// buttons, and runs its closing callback when it closes.
class IWindwow : public engine::Component {
 public:
  BM_CLONEABLE(IWindwow)

  Utils::Delegates::Callback callback;
  bool ignoreCloseListener = false;

  void open(Utils::Delegates::Callback callback);
  void open();
  void close();
  // Whether close() is on the `close` command now.
  bool listeningClose() const { return listening_; }

  void OnDestroy() override;

 protected:
  // At most one subscription per window, however it was shown: one command, one close.
  void listenClose();
  void stopListeningClose();

 private:
  bool listening_ = false;
};
