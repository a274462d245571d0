/*
 * Shows and hides a window by activating its object, and holds a subscription to the close command
 * from opening until closing or destruction.
 */
#include "ui/framework/IWindwow.h"

#include "engine/core/GameObject.h"
#include "level/input/ControlManager.h"

using Controls::ControlManager;

void IWindwow::open(Utils::Delegates::Callback cb) {
  callback = std::move(cb);
  open();
}

void IWindwow::open() {
  if (!ignoreCloseListener) listenClose();
  gameObject()->SetActive(true);
}

void IWindwow::close() {
  // Runs while the object is still shown, and may destroy the window, hence the alive() checks
  // before hiding it. The callback stays set, so a later open() without an argument reuses it.
  if (callback) callback();
  if (!ignoreCloseListener) stopListeningClose();
  if (alive() && gameObject() && gameObject()->alive()) gameObject()->SetActive(false);
}

void IWindwow::OnDestroy() { stopListeningClose(); }

void IWindwow::listenClose() {
  if (listening_) return;
  listening_ = true;
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &IWindwow::close});
}

void IWindwow::stopListeningClose() {
  if (!listening_) return;
  listening_ = false;
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &IWindwow::close});
}
