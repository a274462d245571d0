/*
 * Adds or removes one callback on the `close` command; listening_ turns repeated requests away,
 * and the destructor drops a subscription still held.
 */
#include "ui/framework/CloseCommandListener.h"

#include "level/input/ControlManager.h"

void CloseCommandListener::Listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  using Controls::ControlManager;
  if (on)
    ControlManager::AddListener(ControlManager::CommandType::close, onClose_);
  else
    ControlManager::RemoveListener(ControlManager::CommandType::close, onClose_);
}
