/*
 * Refreshes the label and its picture on enable, then again on two events: a change between
 * keyboard and pad, and a change between the two sets of keyboard keys.
 */
#include "level/input/ControlInfoLabel.h"

#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"
#include "foundation/EventManager.h"
#include "level/input/ControlPlayer.h"

namespace Controls {

// Events sent while the label was disabled did not reach it, so it catches up before it listens
// again.
void ControlInfoLabel::OnEnable() {
  changeControllerSkin();
  EventManager::AddEventListener(ControlManager::EVENT_CHANGE_CONTROLLER,
                                 {this, &ControlInfoLabel::changeControllerSkin});
  EventManager::AddEventListener(ControlPlayer::CHANGE_TYPE_CONTROL_TO_KEYBOARD,
                                 {this, &ControlInfoLabel::changeControllerSkin});
}

void ControlInfoLabel::OnDisable() {
  EventManager::RemoveEventListener(ControlManager::EVENT_CHANGE_CONTROLLER,
                                    {this, &ControlInfoLabel::changeControllerSkin});
  EventManager::RemoveEventListener(ControlPlayer::CHANGE_TYPE_CONTROL_TO_KEYBOARD,
                                    {this, &ControlInfoLabel::changeControllerSkin});
}

// The picture is set before the label is checked, so an object without a text still follows the
// input source.
void ControlInfoLabel::changeControllerSkin() {
  if (skin) skin->sprite = ControlManager::CurrentControllerIsGamepad() ? gamepadSkin : keyboardSkin;
  if (!label) return;
  label->setText(isUserInterfaceCommand ? ControlManager::GetKeyNameInterface(command)
                                        : ControlManager::GetKeyName(command));
}

}  // namespace Controls
