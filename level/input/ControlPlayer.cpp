/*
 * Binds keys to commands at Awake, then each frame sends the command of every bound key that went
 * down. The same bindings fill a second table, by command, from which key names for hints are
 * taken. Which of a command's two names is given depends on mainControl_, which is loaded from
 * storage, flips when a key of the other set is pressed, and is then announced by an event and
 * saved.
 */
#include "level/input/ControlPlayer.h"

#include <algorithm>

#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "level/input/DataKeys.h"

namespace Controls {

void ControlPlayer::Awake() {
  // With nothing stored the default of 1 selects the main set.
  mainControl_ = engine::Storage::Current().GetInt(MAIN_CONTROL_KEYBOARD, 1) == 1;
  initKeyboard();
}

void ControlPlayer::initKeyboard() {
  using C = CommandType;
  initCmd(C::up, SDLK_w, true);
  initCmd(C::bottom, SDLK_s, true);
  initCmd(C::left, SDLK_a, true);
  initCmd(C::right, SDLK_d, true);
  initCmd(C::up, SDLK_UP, false);
  initCmd(C::bottom, SDLK_DOWN, false);
  initCmd(C::left, SDLK_LEFT, false);
  initCmd(C::right, SDLK_RIGHT, false);
  initCmd(C::close, SDLK_ESCAPE, true);
  initCmd(C::use, SDLK_RETURN, true);
  initCmd(C::use, SDLK_KP_ENTER, false);
  initCmd(C::useDroneGun, SDLK_COMMA, true);
  initCmd(C::useFreezeTime, SDLK_PERIOD, true);
  initCmd(C::useBomb, SDLK_SLASH, true);
  initCmd(C::useDroneGun, SDLK_z, false);
  initCmd(C::useFreezeTime, SDLK_x, false);
  initCmd(C::useBomb, SDLK_c, false);
  // Both shift keys go into the main slot, so the second call replaces the first and the name
  // given is that of the left one. Both still send the command, since the key list keeps each
  // binding.
  initCmd(C::useBombWithDetonate, SDLK_RSHIFT, true);
  initCmd(C::useBombWithDetonate, SDLK_LSHIFT, true);
  initCmd(C::useForceFieldBlue, SDLK_LALT, true);
  initCmd(C::useForceFieldBlue, SDLK_RALT, true);
  initCmd(C::useAdditionalOpportunityTurfer, SDLK_LCTRL, true);
  initCmd(C::useAdditionalOpportunityTurfer, SDLK_RCTRL, true);
  initCmd(C::useExplosionWave, SDLK_SPACE, true);
}

void ControlPlayer::initCmd(CommandType cmdType, engine::Key defaultKey, bool mainCommand) {
  keyBoardCommands_.emplace_back(defaultKey, cmdType);
  CommandsToKey& rec = commandsToKeyName_[cmdType];
  if (mainCommand) {
    rec.MainKeyCode = defaultKey;
    rec.MainCommand = DataKeys::GetKeyName(defaultKey);
  } else {
    rec.AlternativeKeyCode = defaultKey;
    rec.AlternativeCommand = DataKeys::GetKeyName(defaultKey);
  }
}

const ControlPlayer::CommandsToKey* ControlPlayer::commandsToKey(CommandType cmdType) const {
  auto it = commandsToKeyName_.find(cmdType);
  return it == commandsToKeyName_.end() ? nullptr : &it->second;
}

bool ControlPlayer::isButtonActive(CommandType button) const {
  return std::any_of(keyBoardCommands_.begin(), keyBoardCommands_.end(),
                     [button](const auto& kc) { return kc.second == button && engine::Input::GetKey(kc.first); });
}

// A command with no alternative key keeps its main name in either set: close gives the Escape name
// even while the arrows are in use.
std::string ControlPlayer::getKeyNameToCmd(CommandType cmdType) const {
  const CommandsToKey* rec = commandsToKey(cmdType);
  if (!rec) return std::string();
  if (mainControl_ || rec->AlternativeCommand.empty()) return rec->MainCommand;
  return rec->AlternativeCommand;
}

// Listeners run inside this walk, so they must not call initCmd: growing the vector would
// invalidate the loop.
void ControlPlayer::Update() {
  for (const auto& [key, cmd] : keyBoardCommands_) {
    if (!engine::Input::GetKeyDown(key)) continue;
    if (controlManager_) controlManager_->DispatchCommand(cmd, false);
    KeyUsed(key, cmd);
  }
}

// Pressing a key of the other set switches the hint labels to that set.
void ControlPlayer::KeyUsed(engine::Key key, CommandType cmdType) {
  // These keys never switch the set. Keypad Enter is the alternative key for use, yet pressing it
  // leaves the names on the main set.
  switch (key) {
    case SDLK_KP_ENTER:
    case SDLK_RETURN:
    case SDLK_ESCAPE:
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_SPACE: return;
    default: break;
  }
  const CommandsToKey* rec = commandsToKey(cmdType);
  if (!rec) return;
  if (key == rec->MainKeyCode) {
    if (mainControl_) return;
    mainControl_ = true;
    EventManager::DispatchEvent(CHANGE_TYPE_CONTROL_TO_KEYBOARD);
    engine::Storage::Current().SetInt(MAIN_CONTROL_KEYBOARD, 1);
  } else if (key == rec->AlternativeKeyCode && mainControl_) {
    // The flag changes before the event goes out, because listeners read the names again while
    // handling it. Pressing the Up arrow with the main set active makes them read the arrow names.
    mainControl_ = false;
    EventManager::DispatchEvent(CHANGE_TYPE_CONTROL_TO_KEYBOARD);
    engine::Storage::Current().SetInt(MAIN_CONTROL_KEYBOARD, 0);
  }
}

}  // namespace Controls
